#pragma once

class Analysis;

// Registers the parameter table (the start-up set, or with refresh the set of
// the analysis's application in its units). A fault in the built-in table
// shows its message in an error box and ends the program; the result is then
// false. After a refresh the form's unit labels follow the units and the
// currency.
bool registerParameterTable(Analysis& analysis, bool refresh);

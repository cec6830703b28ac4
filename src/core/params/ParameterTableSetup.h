#pragma once

class AnalysisForm;
class Services;
class TranslationTable;

// Registers the parameter table (the start-up set, or with refresh the set of
// the active analysis in its units). A fault in the built-in table shows its
// message in an error box and ends the program; the result is then false.
// After a refresh the form's unit labels follow the units and the currency.
bool registerParameterTable(
    Services& services, const TranslationTable& table, AnalysisForm& form, bool refresh);

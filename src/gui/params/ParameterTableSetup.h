#pragma once

class QWidget;
class Services;
class TranslationTable;

// Registers the parameter table (the start-up set, or with refresh the set of
// the active analysis in its units). A fault in the built-in table shows its
// message in an error box and ends the program; the result is then false.
// After a refresh the window's unit captions follow the currency and power unit.
bool registerParameterTable(
    Services& services, const TranslationTable& table, QWidget* window, bool refresh);

// The currency labels E1..E18, A104Ext and A109Ext show the currency symbol,
// A108Ext the currency per power unit ("$/HP"), and A105Ext, A122Ext and
// A125Ext the power unit.
void refreshParameterUnitCaptions(QWidget* window);

#pragma once

#include <QString>

// The captions of the settings window's power and currency choices, which
// become the power unit text and the currency symbol.
QString powerUnitCaption(int powerUnit); // PW001 "HP" for 0, PW002 "kW" for 1
double powerFactorFor(int powerUnit); // 0.746 kW per HP, 1.0 for kW
QString currencyCaption(int currencyCode); // CUR001 "$", CUR002 "GBP", CUR003 "€"

// The unit choices of the settings window, whose captions are the unit texts
// of the fields, charts and tables.
enum class UnitChoice { FanPressure, FanFlow, PumpPressure, PumpFlow, Power };

// The English caption of a unit code (translated in the main window's
// context, TFANFORM); nullptr for a code outside the group.
const char* unitChoiceCaption(UnitChoice choice, int code);

// A unit caption given in English ("HP", "in wg", ...) in a table language
// (1..10): the main window's entry, which every view of a unit shows, or the
// English caption when the language has none.
QString unitText(const QString& english, int languageNumber);

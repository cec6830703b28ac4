#pragma once

#include <QString>

// Takes the decimal and thousands separators of the system's default locale
// into DecimalChar and ThousandChar.
void ApplySystemSeparators();

// The rule behind it, for any pair of separators read from a locale: an empty
// or unreadable separator leaves the previous character; when the two end up
// equal, "." and "," are used instead.
void applySeparators(const QString& decimalPoint, const QString& groupSeparator);

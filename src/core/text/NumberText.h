#pragma once

#include <QString>

// Field text to number and number to text. The field texts and the formatted
// numbers use the notation's separators, appState().DecimalChar and
// appState().ThousandChar; none of these functions throws.

// A converted field text. errorPosition is 0 when the whole text converted,
// otherwise the position (from 1) of the first character that could not be
// used, one past the end for a text that ends too early. value then holds
// the number the usable start of the text gave, 0 when there is none.
struct RealConversion
{
    double value = 0;
    int errorPosition = 0;
};

struct SingleConversion
{
    float value = 0;
    int errorPosition = 0;
};

struct IntegerConversion
{
    qint32 value = 0;
    int errorPosition = 0;
};

// A field text as a real: blanks, an optional sign, digits with an optional
// decimal separator and an optional exponent ("E" or "e", optional sign,
// digits). Thousands separators are ignored wherever they stand. A number
// beyond the range of the type is an error at its first digit, value 0.
RealConversion TextToReal(const QString& text);

// The same, converted straight to a 32-bit real.
SingleConversion TextToSingle(const QString& text);

// A field text as a 32-bit integer: blanks, an optional sign and decimal
// digits, or hexadecimal digits after "$" or "0x". A decimal number must fit
// a qint32; a hexadecimal one gives the 32-bit pattern, "$FFFFFFFF" is -1.
IntegerConversion TextToInteger(const QString& text);

// x rounded to a whole number, with thousands separators.
QString FormatGrouped(double x);

// x with 0..18 decimals, the notation's decimal separator and thousands
// separators. Halves round away from zero, judged on x taken to 18
// significant digits; "NAN", "INF" and "-INF" stand for the other values.
QString FormatFixed(int decimals, double x);

// FormatFixed of a text that uses a plain "." and no thousands separators.
QString FormatFixedFromText(const QString& text, int decimals);

// x with the decimals, a plain "." and no grouping, then ";", padded with
// spaces to at least width: one field of an analysis file.
QString FieldText(int decimals, int width, double x);

// text padded with spaces on the right to at least width.
QString PadText(const QString& text, int width);

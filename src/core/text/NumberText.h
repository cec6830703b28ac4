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

// True when the thousands separators of a field text stand where the
// notation allows them, so that TextToReal reads the number the user wrote.
// Each thousands separator must follow a digit of the whole part (not a sign,
// not another separator, nothing after the decimal separator, and not a whole
// part that starts with "0") and be followed by exactly three digits and then
// no further digit. Blanks around the text do not count, and the first group
// may be longer than three digits. Texts without thousands separators are
// always valid; "1.5" in the notation "999.999,99" and "1,5" in "999,999.99"
// are not.
bool ValidGrouping(const QString& text);

// The character a key gives in a number field whose text before the cursor is
// `before`. The notation's decimal separator stands for itself. A "." or ","
// that is the notation's thousands separator stands for itself only where a
// group may begin: directly after a digit, with no decimal separator before
// it, in a whole part that does not start with "0". Anywhere else, and where
// it is no separator of the notation at all, a typed "." or "," is meant as
// the decimal separator and gives it. Every other character, a blank
// thousands separator too, stands for itself.
QChar TypedNumberChar(QChar typed, const QString& before);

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

#include "core/text/NumberText.h"

#include "core/app/AppState.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The field text with "." as decimal point and without thousands separators.
using PlainText = QVarLengthArray<QChar, 64>;
PlainText plainText(const QString& text)
{
    const AppState& state = appState();
    PlainText plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (c == state.DecimalChar)
            plain.append(QLatin1Char('.'));
        else if (c != state.ThousandChar)
            plain.append(c);
    }
    return plain;
}

// Reads a plain number text from the front; past the end it sees a null character.
struct Reader
{
    QStringView text;
    qsizetype pos = 0;

    QChar at(qsizetype ahead = 0) const
    {
        return pos + ahead < text.size() ? text[pos + ahead] : QChar();
    }

    bool take(char16_t c)
    {
        if (at() != c)
            return false;
        ++pos;
        return true;
    }

    qsizetype takeDigits()
    {
        const qsizetype start = pos;
        while (at() >= u'0' && at() <= u'9')
            ++pos;
        return pos - start;
    }

    // Skips the leading blanks and an optional sign; true for a minus.
    bool takeBlanksAndSign()
    {
        while (take(u' ')) { }
        if (take(u'-'))
            return true;
        take(u'+');
        return false;
    }

    // 0 when a complete number took the whole text, else the position (from 1) where reading
    // stopped.
    int errorPosition(bool complete) const
    {
        return complete && pos == text.size() ? 0 : int(pos) + 1;
    }
};

// The standard conversion of a plain text to a real of the Conversion's type.
// The usable part of the number, without its sign, goes to from_chars, which
// rounds the decimal digits once, straight to that type.
template<typename Conversion> Conversion toReal(QStringView plain)
{
    using Real = decltype(Conversion::value);
    Reader reader { plain };
    const bool negative = reader.takeBlanksAndSign();
    const qsizetype first = reader.pos;
    qsizetype digits = reader.takeDigits();
    if (reader.take(u'.'))
        digits += reader.takeDigits();
    if (digits == 0)
        return { 0, reader.errorPosition(false) };

    qsizetype end = reader.pos;
    bool complete = true;
    if (reader.take(u'e') || reader.take(u'E')) {
        if (!reader.take(u'+'))
            reader.take(u'-');
        complete = reader.takeDigits() > 0;
        if (complete)
            end = reader.pos;
    }

    // The number is made of digits, ".", "e", "E", "+" and "-" only.
    QVarLengthArray<char, 64> number(end - first);
    for (qsizetype i = first; i < end; ++i)
        number[i - first] = char(plain[i].unicode());
    Real value = 0;
    if (std::from_chars(number.cbegin(), number.cend(), value).ec != std::errc())
        return { 0, int(first) + 1 }; // beyond the range of Real
    return { negative ? -value : value, reader.errorPosition(complete) };
}

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// Writes finite x with 0..18 decimals into `out`: a leading "-" when x is
// negative, `point` as decimal point, and when `thousands` is not null a
// separator before the last three, six and nine integer digits. The sign is
// taken before rounding, so -0.4 gives "-0" with no decimals. `out` has room
// for FixedTextRoom characters; returns the length written.
constexpr qsizetype FixedTextRoom = 400;

qsizetype writeFixed(char16_t* out, int decimals, double x, char16_t point, char16_t thousands)
{
    decimals = std::clamp(decimals, 0, 18);

    // |x| to 18 significant digits, "d.ddddddddddddddddde+xx", independent of the C locale.
    char buffer[32] = {};
    std::to_chars(
        buffer, buffer + sizeof buffer - 1, std::fabs(x), std::chars_format::scientific, 17);
    // Room for the zeros before the first digit of 1e-324 and after the last of 1e308.
    char digits[FixedTextRoom];
    qsizetype count = 0;
    qsizetype integerDigits = std::atoi(buffer + 20) + 1;
    if (integerDigits < 1) {
        count = 1 - integerDigits;
        std::fill_n(digits, count, '0');
        integerDigits = 1;
    }
    digits[count++] = buffer[0];
    count = std::copy_n(buffer + 2, 17, digits + count) - digits;

    // Round half away from zero on the digits: the first dropped digit decides.
    const qsizetype kept = integerDigits + decimals;
    bool carry = false; // a "1" goes before the digits
    if (kept >= count) {
        std::fill(digits + count, digits + kept, '0');
    } else if (digits[kept] >= '5') {
        qsizetype i = kept - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else
            carry = true;
    }
    count = kept;

    char16_t* c = out;
    if (x < 0)
        *c++ = u'-';
    const qsizetype shownIntegerDigits = integerDigits + (carry ? 1 : 0);
    for (qsizetype i = 0; i < shownIntegerDigits; ++i) {
        const qsizetype left = shownIntegerDigits - i; // integer digits from here on
        if (thousands && i > 0 && left % 3 == 0 && left <= 9)
            *c++ = thousands;
        *c++ = carry ? (i == 0 ? u'1' : char16_t(digits[i - 1])) : char16_t(digits[i]);
    }
    if (decimals > 0) {
        *c++ = point;
        for (qsizetype i = integerDigits; i < count; ++i)
            *c++ = char16_t(digits[i]);
    }
    return c - out;
}

// x with 0..18 decimals, "." as decimal point, a leading "-" when x is
// negative and no grouping.
QString plainFixed(int decimals, double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    char16_t text[FixedTextRoom + 16];
    return QString(reinterpret_cast<const QChar*>(text), writeFixed(text, decimals, x, u'.', 0));
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// True when a thousands separator may stand right after `before`: it ends in
// a digit of the whole part, which does not start with "0".
bool groupMayFollow(const QString& before)
{
    const AppState& state = appState();
    if (before.isEmpty() || !isDigit(before.back()) || before.contains(state.DecimalChar))
        return false;
    // The whole part reaches back over digits and separators; a blank
    // thousands separator before its first digit is a leading blank.
    qsizetype start = before.size() - 1;
    while (start > 0 && (isDigit(before[start - 1]) || before[start - 1] == state.ThousandChar))
        --start;
    while (!isDigit(before[start]))
        ++start;
    return before[start] != u'0';
}

} // namespace

RealConversion TextToReal(const QString& text)
{
    const PlainText plain = plainText(text);
    return toReal<RealConversion>(QStringView(plain.data(), plain.size()));
}

SingleConversion TextToSingle(const QString& text)
{
    const PlainText plain = plainText(text);
    return toReal<SingleConversion>(QStringView(plain.data(), plain.size()));
}

IntegerConversion TextToInteger(const QString& text)
{
    const PlainText plain = plainText(text);
    Reader reader { QStringView(plain.data(), plain.size()) };
    const bool negative = reader.takeBlanksAndSign();
    int base = 10;
    if (reader.take(u'$')) {
        base = 16;
    } else if (reader.at() == u'0' && (reader.at(1) == u'x' || reader.at(1) == u'X')) {
        base = 16;
        reader.pos += 2;
    }

    // A digit that would take the number beyond the limit ends it.
    const quint64 limit = base == 16 ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    const qsizetype first = reader.pos;
    quint64 magnitude = 0;
    for (int digit; (digit = digitValue(reader.at(), base)) >= 0; ++reader.pos) {
        if (magnitude * base + digit > limit)
            break;
        magnitude = magnitude * base + digit;
    }

    quint32 bits = quint32(magnitude);
    if (negative)
        bits = 0u - bits;
    return { qint32(bits), reader.errorPosition(reader.pos > first) };
}

QString FormatGrouped(double x)
{
    return FormatFixed(0, x);
}

QString FormatFixed(int decimals, double x)
{
    if (!std::isfinite(x))
        return plainFixed(decimals, x);
    const AppState& state = appState();
    char16_t text[FixedTextRoom + 16];
    const qsizetype length
        = writeFixed(text, decimals, x, state.DecimalChar.unicode(), state.ThousandChar.unicode());
    return QString(reinterpret_cast<const QChar*>(text), length);
}

QString FormatFixedFromText(const QString& text, int decimals)
{
    return FormatFixed(decimals, toReal<RealConversion>(text).value);
}

QString FieldText(int decimals, int width, double x)
{
    return PadText(plainFixed(decimals, x) + QLatin1Char(';'), width);
}

QString PadText(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

bool ValidGrouping(const QString& text)
{
    const AppState& state = appState();
    if (state.ThousandChar == state.DecimalChar)
        return true; // TextToReal reads the character as the decimal separator
    const QString number = text.trimmed();
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (number[i] != state.ThousandChar)
            continue;
        const qsizetype groupEnd = i + 4;
        if (!groupMayFollow(number.left(i)) || groupEnd > number.size())
            return false;
        for (qsizetype digit = i + 1; digit < groupEnd; ++digit)
            if (!isDigit(number[digit]))
                return false;
        if (groupEnd < number.size() && isDigit(number[groupEnd]))
            return false;
    }
    return true;
}

QChar TypedNumberChar(QChar typed, const QString& before)
{
    const AppState& state = appState();
    if (typed == state.DecimalChar)
        return typed;
    const bool pointOrComma = typed == u'.' || typed == u',';
    if (!pointOrComma)
        return typed;
    if (typed == state.ThousandChar && groupMayFollow(before))
        return typed;
    return state.DecimalChar;
}

#include "core/text/NumberText.h"

#include "core/app/AppState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The field text with "." as decimal point and without thousands separators.
QString plainText(const QString& text)
{
    const AppState& state = appState();
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (c == state.DecimalChar)
            plain += QLatin1Char('.');
        else if (c != state.ThousandChar)
            plain += c;
    }
    return plain;
}

// Reads a plain number text from the front; past the end it sees a null character.
struct Reader
{
    const QString& text;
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
template<typename Conversion> Conversion toReal(const QString& plain)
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

    const QByteArray number = plain.sliced(first, end - first).toLatin1();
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

// x with 0..18 decimals, "." as decimal point, a leading "-" when x is
// negative and no grouping. The sign is taken before rounding, so -0.4 gives
// "-0" with no decimals.
QString plainFixed(int decimals, double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    decimals = std::clamp(decimals, 0, 18);

    // |x| to 18 significant digits, "d.ddddddddddddddddde+xx", independent of the C locale.
    char buffer[32] = {};
    std::to_chars(
        buffer, buffer + sizeof buffer - 1, std::fabs(x), std::chars_format::scientific, 17);
    QString digits = QString::fromLatin1(buffer, 1) + QString::fromLatin1(buffer + 2, 17);
    qsizetype integerDigits = std::atoi(buffer + 20) + 1;
    if (integerDigits < 1) {
        digits.prepend(QString(1 - integerDigits, QLatin1Char('0')));
        integerDigits = 1;
    }

    // Round half away from zero on the digits: the first dropped digit decides.
    const qsizetype kept = integerDigits + decimals;
    if (kept >= digits.size()) {
        digits.append(QString(kept - digits.size(), QLatin1Char('0')));
    } else {
        const bool up = digits[kept] >= u'5';
        digits.truncate(kept);
        if (up) {
            qsizetype i = kept - 1;
            while (i >= 0 && digits[i] == u'9')
                digits[i--] = QLatin1Char('0');
            if (i >= 0) {
                digits[i] = QChar(char16_t(digits[i].unicode() + 1));
            } else {
                digits.prepend(QLatin1Char('1'));
                ++integerDigits;
            }
        }
    }

    if (decimals > 0)
        digits.insert(integerDigits, QLatin1Char('.'));
    return x < 0 ? QLatin1Char('-') + digits : digits;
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
    return toReal<RealConversion>(plainText(text));
}

SingleConversion TextToSingle(const QString& text)
{
    return toReal<SingleConversion>(plainText(text));
}

IntegerConversion TextToInteger(const QString& text)
{
    const QString plain = plainText(text);
    Reader reader { plain };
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
    QString text = plainFixed(decimals, x);
    if (!std::isfinite(x))
        return text;

    const AppState& state = appState();
    qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = state.DecimalChar;
    else
        point = text.size();
    // Separators before the last three, six and nine integer digits, no more.
    const qsizetype integerDigits = point - (x < 0 ? 1 : 0);
    for (qsizetype group = 3; group <= 9 && integerDigits > group; group += 3)
        text.insert(point - group, state.ThousandChar);
    return text;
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

#include "cli/JsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

char hexDigit(unsigned digit)
{
    return char(digit < 10 ? '0' + digit : 'a' + digit - 10);
}

void appendEscape(std::string& out, char16_t c)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hexDigit((c >> shift) & 0xf);
}

// The text between the quotes: '"', '\' and control characters escaped,
// everything else as UTF-8; a surrogate without its partner as "\uXXXX".
void appendEscaped(std::string& out, QStringView text)
{
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    while (c != end) {
        const char16_t u = *c++;
        if (u >= 0x20 && u < 0x80 && u != '"' && u != '\\') {
            out += char(u);
            continue;
        }
        switch (u) {
        case '"':
            out += "\\\"";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\b':
            out += "\\b";
            continue;
        case '\f':
            out += "\\f";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (u < 0x20) {
            out += "\\u00";
            out += hexDigit(u >> 4);
            out += hexDigit(u & 0xf);
        } else if (u < 0x800) {
            out += char(0xc0 | (u >> 6));
            out += char(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            out += char(0xe0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3f));
            out += char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && c != end && QChar::isLowSurrogate(*c)) {
            const char32_t point = QChar::surrogateToUcs4(u, *c++);
            out += char(0xf0 | (point >> 18));
            out += char(0x80 | ((point >> 12) & 0x3f));
            out += char(0x80 | ((point >> 6) & 0x3f));
            out += char(0x80 | (point & 0x3f));
        } else {
            appendEscape(out, u);
        }
    }
}

// A finite double as QByteArray::number(value, 'g', QLocale::FloatingPointShortest)
// writes it (std::to_chars writes all digits of a large number in decimal
// form): the shortest digits that read back as the same double, in decimal
// notation unless the exponent form ("d.ddde+XX", two exponent digits at
// least) is shorter. Written into `out`, which has room for 32 characters;
// returns the end of the text.
char* shortest(char* out, double value)
{
    char text[32];
    const char* const end
        = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    const char* c = text;
    if (*c == '-')
        *out++ = *c++;
    char digits[20];
    int count = 0;
    for (; *c != 'e'; ++c) {
        if (*c != '.')
            digits[count++] = *c;
    }
    int exponent = 0;
    std::from_chars(c + (c[1] == '+' ? 2 : 1), end, exponent);
    // The digits stand before the point, or after it when not positive.
    const int point = exponent + 1;
    const int magnitude = std::abs(exponent);
    const int exponentLength = count + (count > 1) + 2 + (magnitude < 100 ? 2 : 3);
    const int decimalLength = point <= 0 ? 2 - point + count : point < count ? count + 1 : point;
    if (decimalLength <= exponentLength) {
        if (point <= 0) {
            *out++ = '0';
            *out++ = '.';
            out = std::fill_n(out, -point, '0');
            return std::copy_n(digits, count, out);
        }
        if (point >= count)
            return std::fill_n(std::copy_n(digits, count, out), point - count, '0');
        out = std::copy_n(digits, point, out);
        *out++ = '.';
        return std::copy_n(digits + point, count - point, out);
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        out = std::copy_n(digits + 1, count - 1, out);
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    if (magnitude < 10)
        *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
}

} // namespace

JsonWriter::JsonWriter(std::string& out, int level)
    : m_out(out)
    , m_level(level)
{
}

void JsonWriter::newLine(std::string_view lead, int level)
{
    m_out += lead;
    m_out.append(4 * size_t(level), ' ');
}

// Inside a container, a value follows a key, or it opens a new element.
void JsonWriter::beginValue()
{
    if (m_afterKey || m_filled.isEmpty()) {
        m_afterKey = false;
        return;
    }
    newLine(m_filled.last() ? ",\n" : "", m_level);
    m_filled.last() = true;
}

void JsonWriter::key(QStringView name)
{
    beginValue();
    m_out += '"';
    appendEscaped(m_out, name);
    m_out += "\": ";
    m_afterKey = true;
}

void JsonWriter::key(QLatin1String name)
{
    beginValue();
    m_out += '"';
    m_out.append(name.data(), size_t(name.size()));
    m_out += "\": ";
    m_afterKey = true;
}

void JsonWriter::begin(char bracket)
{
    beginValue();
    m_out += bracket;
    m_out += '\n';
    m_filled.append(false);
    ++m_level;
}

void JsonWriter::end(char bracket)
{
    const std::string_view lead = m_filled.last() ? "\n" : "";
    m_filled.removeLast();
    --m_level;
    newLine(lead, m_level);
    m_out += bracket;
    // The document ends its outermost value with a line end.
    if (m_filled.isEmpty() && m_level == 0)
        m_out += '\n';
}

void JsonWriter::beginObject()
{
    begin('{');
}

void JsonWriter::endObject()
{
    end('}');
}

void JsonWriter::beginArray()
{
    begin('[');
}

void JsonWriter::endArray()
{
    end(']');
}

void JsonWriter::object(std::initializer_list<Member> members)
{
    QVarLengthArray<const Member*, 16> sorted;
    for (const Member& member : members)
        sorted.append(&member);
    // Latin-1 bytes compared unsigned, as memcmp does, sort as their characters.
    const auto bytes = [](QLatin1String key) { return std::string_view(key.data(), key.size()); };
    std::sort(sorted.begin(), sorted.end(),
        [&bytes](const Member* a, const Member* b) { return bytes(a->first) < bytes(b->first); });
    beginObject();
    for (const Member* member : sorted) {
        key(member->first);
        member->second();
    }
    endObject();
}

void JsonWriter::null()
{
    beginValue();
    m_out += "null";
}

void JsonWriter::boolean(bool value)
{
    beginValue();
    m_out += value ? "true" : "false";
}

void JsonWriter::number(double value)
{
    beginValue();
    // QJsonValue keeps the whole numbers a double holds exactly as integers.
    constexpr double exactLimit = 9007199254740992.0; // 2^53
    if (!std::isfinite(value)) {
        m_out += "null";
        return;
    }
    char text[32];
    const char* end;
    if (std::abs(value) <= exactLimit && value == std::trunc(value))
        end = std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(value)).ptr;
    else if (std::abs(value) < exactLimit)
        // Below 2^53 the shortest digits in decimal or exponent form, the
        // shorter of the two, are QLocale's form too.
        end = std::to_chars(text, text + sizeof text, value).ptr;
    else
        end = shortest(text, value);
    m_out.append(text, size_t(end - text));
}

void JsonWriter::string(QStringView text)
{
    beginValue();
    m_out += '"';
    appendEscaped(m_out, text);
    m_out += '"';
}

void JsonWriter::value(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        boolean(value.toBool());
        break;
    case QJsonValue::Double:
        number(value.toDouble());
        break;
    case QJsonValue::String:
        string(value.toString());
        break;
    case QJsonValue::Array:
        beginArray();
        for (const QJsonValue element : value.toArray())
            this->value(element);
        endArray();
        break;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        beginObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            key(member.key());
            this->value(member.value());
        }
        endObject();
        break;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        null();
        break;
    }
}

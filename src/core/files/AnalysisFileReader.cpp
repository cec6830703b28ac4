#include "core/files/AnalysisFileReader.h"

#include "core/app/AppState.h"
#include "core/files/AnalysisFileDialogs.h"
#include "core/files/AnalysisFileLoading.h"
#include "core/form/AnalysisComponents.h"
#include "core/params/ParameterTable.h"
#include "core/settings/SettingChoices.h"
#include "core/text/NumberText.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

#include <QIODevice>
#include <QStringDecoder>
#include <charconv>
#include <optional>

namespace {

constexpr int CustomerLinesTaken = 14;
constexpr int ValueStart = 12; // position of a parameter value, counted from 1
constexpr int ValueEnd = 30; // the ";" must come by this position
constexpr int ElectricityCost = 4;

QString text(const char* key)
{
    return GetText(sharedStringTable(), QLatin1String(key));
}

// The line without leading and trailing spaces; only the space character
// counts, tabs and other blanks stay.
QStringView trimSpaces(QStringView line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] == QLatin1Char(' '))
        ++first;
    while (last > first && line[last - 1] == QLatin1Char(' '))
        --last;
    return line.sliced(first, last - first);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// What a settings section makes of a line that should carry its code.
struct SettingsCode
{
    enum { Rejected, Taken, Unknown } result;
    int value = 0;
};

// A settings line is taken when its first character is one of the digits
// first..last; its code is the decimal integer the line starts with (the
// program writes the bare number, so characters after the digits are not part
// of it). A line that starts like a code but whose number lies outside
// first..last ("5000" for 1..5) carries a code the program does not know.
SettingsCode settingsCode(QStringView line, char first, char last)
{
    if (line.isEmpty() || line[0] < QLatin1Char(first) || line[0] > QLatin1Char(last))
        return { SettingsCode::Rejected };
    qsizetype end = 0;
    while (end < line.size() && isDigit(line[end]))
        ++end;
    bool ok = false;
    const int value = line.first(end).toInt(&ok);
    if (!ok || value < first - '0' || value > last - '0')
        return { SettingsCode::Unknown };
    return { SettingsCode::Taken, value };
}

// The number that decimal digits, already checked to be digits, stand for.
int digitsValue(QStringView digits)
{
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// The value of a parameter line ("-", "." and digits) as a double. The usual
// form, digits with at most one point between digits, is converted directly
// (correctly rounded, as QString's conversion rounds); any other goes through
// QString's conversion, which decides what it accepts.
std::optional<double> parameterValue(QStringView value)
{
    char digits[ValueEnd];
    qsizetype point = value.size() <= ValueEnd ? -1 : value.size();
    for (qsizetype i = 0; i < value.size() && i < ValueEnd; ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('.') && point < 0)
            point = i;
        else if (!isDigit(c) && !(c == QLatin1Char('-') && i == 0))
            point = value.size(); // not the usual form
        digits[i] = char(c.unicode());
    }
    const qsizetype first = value.startsWith(QLatin1Char('-')) ? 1 : 0;
    const bool usual = value.size() > first
        && (point < 0 || (point > first && point + 1 < value.size()));
    double converted = 0;
    if (usual
        && std::from_chars(digits, digits + value.size(), converted).ptr == digits + value.size())
        return converted;
    bool ok = false;
    converted = value.toDouble(&ok);
    return ok ? std::optional<double>(converted) : std::nullopt;
}

} // namespace

void AnalysisFileReader::reset()
{
    *this = AnalysisFileReader();
}

void AnalysisFileReader::startRead()
{
    m_section = NoSection;
    m_costInfoActive = false;
    m_seenApplication = m_seenSystem = m_seenCurve = m_seenPressure = m_seenFlow = m_seenPower
        = m_seenCurrency = m_seenCurrencySymbol = m_seenFlowLock = m_seenProjectName = false;
    m_projectName.reset();
    m_abort = false;
    m_customerCount = 0;
    m_costCount = 0;
    m_customer.fill(QString());
    // The cost names are cleared as well, so that a file with fewer than ten
    // cost lines does not inherit the names of a file read earlier.
    m_cost.fill(QString());
    m_pressure = m_flow = m_currency = m_power = 0;
    m_currencySymbol.clear();
    m_legacy = false;
    m_linesAsked = m_linesUnasked = 0;
    m_lineNumber = 0;
    m_keyNumber = 0;
    m_value = 0;
    // The application kind, comparison system, curve flag and flow lock stay
    // from the previous file until this one sets them.
}

bool AnalysisFileReader::ReadAnalysisFile(
    const QString& fileName, ParameterTable& table, ReadMode mode, AnalysisFileDialogs& dialogs)
{
    startRead();
    const std::optional<QByteArray> bytes = loadAnalysisFile(fileName, dialogs);
    return bytes && readText(decode(*bytes), table, mode, dialogs);
}

bool AnalysisFileReader::read(
    QIODevice& device, ParameterTable& table, ReadMode mode, AnalysisFileDialogs& dialogs)
{
    startRead();
    const std::optional<QByteArray> bytes = loadAnalysisFile(device, dialogs);
    return bytes && readText(decode(*bytes), table, mode, dialogs);
}

bool AnalysisFileReader::readText(
    const QString& text, ParameterTable& table, ReadMode mode, AnalysisFileDialogs& dialogs)
{
    startRead();
    if (!readLines(text, table, mode, dialogs))
        return false;
    return finishRead(table, mode, dialogs);
}

// One byte is one character in the code page, so the whole file is decoded
// at once and then split into lines.
QString AnalysisFileReader::decode(const QByteArray& bytes)
{
    return QStringDecoder("windows-1251").decode(bytes);
}

bool AnalysisFileReader::readLines(
    const QString& text, ParameterTable& table, ReadMode mode, AnalysisFileDialogs& dialogs)
{
    if (mode == ReadMode::ApplyValues)
        indexRecords(table);
    int lineCount = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        if (m_abort)
            break;
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        // A line ends at LF or at CR LF; a lone CR stays in the line.
        if (end < 0)
            end = text.size();
        else if (end > start && text[end - 1] == QLatin1Char('\r'))
            --end;
        ++lineCount;
        act(ClassifyFileLine(QStringView(text).sliced(start, end - start)), lineCount, table,
            mode, dialogs);
        start = next;
    }
    m_recordsOfKey = {};
    if (!m_abort)
        askAboutUnaskedLines(dialogs);
    // A question answered on the last line stops the read as well.
    return !m_abort;
}

void AnalysisFileReader::askAboutLine(const QString& key, const QString& text, DialogKind kind,
    DialogButtons buttons, int stopAnswer, AnalysisFileDialogs& dialogs)
{
    if (m_linesAsked == LineQuestions) {
        ++m_linesUnasked;
        return;
    }
    ++m_linesAsked;
    if (dialogs.ask(key, text, kind, buttons) == stopAnswer)
        m_abort = true;
}

// One question for all the lines with errors that were not asked about; its
// Cancel fails the read like the Cancel of a line's question.
void AnalysisFileReader::askAboutUnaskedLines(AnalysisFileDialogs& dialogs)
{
    if (m_linesUnasked == 0)
        return;
    const QString key = QStringLiteral("IDS_231");
    const QString message = sharedStringTable()
                                 .countedMessage(key, m_linesUnasked)
                                 .replace(QLatin1String("%n"), QString::number(m_linesUnasked));
    dialogs.beep();
    if (dialogs.ask(key, message, DialogKind::Confirmation, DialogButton::Ok | DialogButton::Cancel)
        == ResultCancel)
        m_abort = true;
}

void AnalysisFileReader::indexRecords(ParameterTable& table)
{
    m_recordsOfKey = {};
    for (int number = 1; number <= ParameterTable::Capacity; ++number) {
        ParameterRecord* record = table.record(number);
        if (record && record->FieldLetter == QLatin1Char('A')
            && record->FieldDigit == QLatin1Char('1') && record->FieldNumber < KeyNumbers)
            m_recordsOfKey[record->FieldNumber].append(record);
    }
}

bool AnalysisFileReader::finishRead(
    ParameterTable& table, ReadMode mode, AnalysisFileDialogs& dialogs)
{
    if (!requiredSectionsPresent(dialogs))
        return false;
    if (mode == ReadMode::SettingsOnly) {
        takeOverSettings();
        return true;
    }
    // Older files keep the electricity cost in hundredths.
    if (m_legacy) {
        if (ParameterRecord* record = table.record(ElectricityCost))
            record->CurrentValue /= 100.0f;
    }
    return true;
}

LineCode AnalysisFileReader::ClassifyFileLine(QStringView raw)
{
    const QStringView line = trimSpaces(raw);
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
        const LineCode code = classifyHeader(line);
        if (code != LineIgnored)
            return code;
    }
    return classifyValue(raw, line);
}

const AnalysisFileReader::Header* AnalysisFileReader::findHeader(QStringView header)
{
    static constexpr Header Headers[] = {
        { "[DATA HEAS]", DataHeas, true },
        { "[APPLICATION]", Application, true },
        { "[SYSTEM]", System, true },
        { "[CURVE]", Curve, true },
        { "[PROJECT NAME]", ProjectName, true },
        { "[COST INFO]", CostInfo, true },
        { "[CUSTOMER INFO]", CustomerInfo, false },
        { "[PRESSURE]", Pressure, false },
        { "[UNITS]", Pressure, false },
        { "[FLOW]", Flow, false },
        { "[POWER]", Power, false },
        { "[CURRENCY]", Currency, false },
        { "[CURRENCY-C1]", CurrencySymbol, false },
        { "[FLOWLOCK]", FlowLock, true },
        { "[FILE INFO]", FileInfo, true },
        { "[INFO]", Info, false },
    };
    for (const Header& entry : Headers)
        if (header == QLatin1String(entry.text))
            return &entry;
    return nullptr;
}

bool AnalysisFileReader::isSectionHeader(QStringView line)
{
    return findHeader(trimSpaces(line)) != nullptr;
}

LineCode AnalysisFileReader::classifyHeader(QStringView header)
{
    const Header* entry = findHeader(header);
    if (!entry)
        return LineIgnored;
    if (entry->endsCostInfo)
        m_costInfoActive = false;
    // [COST INFO] runs on under the sections that do not end it.
    if (entry->section == CostInfo)
        m_costInfoActive = true;
    m_section = entry->section;
    if (header == QLatin1String("[UNITS]"))
        m_legacy = true;
    if (entry->section == FileInfo)
        return LineFileInfo;
    if (entry->section == Info)
        return LineInfo;
    return LineHeader;
}

// The code of a settings line into `target`: `taken` when the line carries
// one of the codes first..last, malformed when it starts like one but carries
// a code the program does not know, ignored when it does not start like one.
LineCode AnalysisFileReader::takeCode(
    QStringView line, char first, char last, int& target, LineCode taken)
{
    const SettingsCode code = settingsCode(line, first, last);
    switch (code.result) {
    case SettingsCode::Taken:
        target = code.value;
        return taken;
    case SettingsCode::Unknown:
        return LineMalformed;
    case SettingsCode::Rejected:
        break;
    }
    return LineIgnored;
}

LineCode AnalysisFileReader::classifyValue(QStringView raw, QStringView line)
{
    // The sections that decide their own value lines, in the order they are
    // tested. An open [COST INFO] decides only when none of them is current.
    switch (m_section) {
    case Application:
        if (line == QLatin1String("FAN"))
            return LineFan;
        if (line == QLatin1String("PUMP"))
            return LinePump;
        if (line == QLatin1String("COOLING TOWER"))
            return LineCoolingTower;
        return LineIgnored;
    case System:
        return takeCode(line, '1', '5', m_system, LineSystem);
    case Curve:
        if (line == QLatin1String("HORIZONTAL") || line == QLatin1String("NON-HORIZONTAL")) {
            m_horizontal = line == QLatin1String("HORIZONTAL");
            return LineCurve;
        }
        return LineIgnored;
    case Pressure:
        if (m_applicationKind != 1 && m_applicationKind != 2)
            return LineIgnored;
        return takeCode(line, '0', m_applicationKind == 1 ? '4' : '5', m_pressure, LinePressure);
    case Flow:
        if (m_applicationKind != 1 && m_applicationKind != 2)
            return LineIgnored;
        return takeCode(line, '0', m_applicationKind == 1 ? '5' : '4', m_flow, LineFlow);
    case Power:
        return takeCode(line, '0', '1', m_power, LinePower);
    case Currency: {
        const LineCode code = takeCode(line, '0', '3', m_currency, LineCurrency);
        // Code 1 is read as the user-defined symbol.
        if (code == LineCurrency && m_currency == 1)
            m_currency = 3;
        return code;
    }
    case CurrencySymbol:
        if (!line.isEmpty()) {
            m_currencySymbol = line.left(4).toString();
            return LineCurrencySymbol;
        }
        return LineIgnored;
    case FlowLock:
        return takeCode(line, '0', '1', m_flowLock, LineFlowLock);
    case ProjectName:
        if (!line.isEmpty()) {
            m_projectName = line.toString();
            return LineProjectName;
        }
        return LineIgnored;
    case DataHeas:
        if (line.isEmpty())
            return LineIgnored;
        return classifyParameter(line);
    case CustomerInfo:
        if (m_customerCount < CustomerLinesTaken) {
            m_customer[std::size_t(m_customerCount)] = raw.left(CustomerTextLength).toString();
            ++m_customerCount;
            return LineCustomer;
        }
        return LineIgnored;
    case CostInfo:
    case Info:
    case NoSection:
        // Where no other section decides, an open [COST INFO] takes the line;
        // [INFO] lines are otherwise ignored.
        if (m_costInfoActive && m_costCount < CostSlots) {
            m_cost[std::size_t(m_costCount)] = raw.left(CostNameLength).toString();
            ++m_costCount;
            return LineCost;
        }
        return LineIgnored;
    case FileInfo:
        return LineIgnored;
    }
    return LineIgnored;
}

LineCode AnalysisFileReader::classifyParameter(QStringView line)
{
    // Positions below count from 1, so line[n - 1] is position n.
    auto at = [&line](int position) {
        return line[position - 1];
    };

    if (line.size() < ValueStart || at(1) != QLatin1Char('P') || at(6) != QLatin1Char('A')
        || at(7) != QLatin1Char('1') || at(8) != QLatin1Char('-') || !isDigit(at(9))
        || !isDigit(at(10)))
        return LineSkipped;

    // Line number: digits in positions 2..5, ended by ",", ":" or "=".
    int position = 2;
    for (;; ++position) {
        if (position > 5)
            return LineMalformed;
        const QChar c = at(position);
        if (c == QLatin1Char(',') || c == QLatin1Char(':') || c == QLatin1Char('='))
            break;
        if (!isDigit(c))
            return LineMalformed;
    }
    const QStringView number = line.sliced(1, position - 2);
    // A separator with no digit before it carries no number.
    if (number.isEmpty())
        return LineMalformed;

    // Value: "-", "." and digits from position 12 up to a ";" by position 30.
    for (position = ValueStart;; ++position) {
        if (position > ValueEnd || position > line.size())
            return LineMalformed;
        const QChar c = at(position);
        if (c == QLatin1Char(';') && position > ValueStart)
            break;
        if (c != QLatin1Char('-') && c != QLatin1Char('.') && !isDigit(c))
            return LineMalformed;
    }
    const QStringView value = line.sliced(ValueStart - 1, position - ValueStart);

    m_lineNumber = digitsValue(number);
    if (m_lineNumber == 0)
        return LineNumberZero;

    // A value made of the allowed characters that is still no number ("1.2.3",
    // "--5", "-") is reported as a malformed line like any other bad value.
    const std::optional<double> converted = parameterValue(value);
    if (!converted)
        return LineMalformed;

    m_keyNumber = digitsValue(line.sliced(8, 2));
    m_value = *converted;
    return LineParameter;
}

void AnalysisFileReader::act(LineCode code, int lineCount, ParameterTable& table, ReadMode mode,
    AnalysisFileDialogs& dialogs)
{
    switch (code) {
    case LineParameter:
        if (mode == ReadMode::ApplyValues)
            ApplyParameterLine(table, dialogs);
        break;
    case LineMalformed:
    case LineNumberZero:
        if (m_linesAsked < LineQuestions)
            dialogs.beep();
        askAboutLine(QStringLiteral("IDS_8"),
            text("IDS_8") + QString::number(lineCount) + QStringLiteral(" !"),
            DialogKind::Confirmation, DialogButton::Ok | DialogButton::Cancel, ResultCancel,
            dialogs);
        break;
    case LineFlowLock:
        m_seenFlowLock = true;
        break;
    case LineCurve:
        m_seenCurve = true;
        break;
    case LineSystem:
        m_seenSystem = true;
        break;
    case LinePressure:
        m_seenPressure = true;
        break;
    case LineFlow:
        m_seenFlow = true;
        break;
    case LinePower:
        m_seenPower = true;
        break;
    case LineCurrency:
        m_seenCurrency = true;
        break;
    case LineCurrencySymbol:
        m_seenCurrencySymbol = true;
        break;
    case LineProjectName:
        m_seenProjectName = true;
        break;
    case LineFan:
    case LinePump:
    case LineCoolingTower:
        m_seenApplication = true;
        m_applicationKind = code - LineFan + 1;
        break;
    case LineSkipped:
    case LineHeader:
    case LineFileInfo:
    case LineInfo:
    case LineCustomer:
    case LineIgnored:
    case LineCost:
        break;
    }
}

void AnalysisFileReader::ApplyParameterLine(ParameterTable& table, AnalysisFileDialogs& dialogs)
{
    const QString carriageReturn = QStringLiteral("\r");
    if (m_lineNumber > table.count()) {
        askAboutLine(QStringLiteral("IDS_6"), text("IDS_6") + carriageReturn + text("IDS_4"),
            DialogKind::Confirmation, DialogButton::Yes | DialogButton::Abort, ResultAbort, dialogs);
        return;
    }

    // The key finds the records; the line number plays no part.
    bool found = false;
    for (ParameterRecord* record : std::as_const(m_recordsOfKey[std::size_t(m_keyNumber)])) {
        if (m_abort)
            break;
        found = true;
        // Compared at the table's precision, so that a limit written out and
        // read back (0.2 as "0.2") is still inside; up to one unit above the
        // maximum is accepted as it is.
        const float value = float(m_value);
        if (value >= record->Minimum && value <= record->Maximum + 1.0f) {
            record->CurrentValue = value;
            continue;
        }
        // The file keeps the English name; the message names the parameter
        // in the language of its other words.
        const QString message = sharedStringTable().text(record->Name.toUtf8().constData()) + text("IDS_1") + carriageReturn + carriageReturn
            + text("IDS_2") + FormatFixed(2, double(record->Minimum)) + carriageReturn
            + text("IDS_3") + FormatFixed(2, double(record->Maximum)) + carriageReturn
            + carriageReturn + text("IDS_4");
        askAboutLine(QStringLiteral("IDS_1"), message, DialogKind::Error,
            DialogButton::Yes | DialogButton::Abort, ResultAbort, dialogs);
    }
    if (!found) {
        askAboutLine(QStringLiteral("IDS_5"), text("IDS_5") + carriageReturn + text("IDS_4"),
            DialogKind::Error, DialogButton::Yes | DialogButton::Abort, ResultAbort, dialogs);
    }
}

bool AnalysisFileReader::requiredSectionsPresent(AnalysisFileDialogs& dialogs) const
{
    struct Requirement
    {
        bool seen;
        const char* key;
        bool legacyToo; // also required in a legacy file
    };
    const Requirement requirements[] = {
        { m_seenFlowLock, "IDS_9", true },
        { m_seenSystem, "IDS_9", true },
        { m_seenCurve, "IDS_10", true },
        { m_seenPressure, "IDS_11", true },
        { m_seenFlow, "IDS_12", false },
        { m_seenPower, "IDS_13", false },
        { m_seenCurrency, "IDS_14", false },
    };
    for (const Requirement& requirement : requirements) {
        if (requirement.seen || (m_legacy && !requirement.legacyToo))
            continue;
        dialogs.ask(QLatin1String(requirement.key), text(requirement.key), DialogKind::Error,
            DialogButton::Ok);
        return false;
    }
    // A missing application fails the read without a message of its own.
    return m_seenApplication;
}

void AnalysisFileReader::takeOverSettings() const
{
    AppState& state = appState();
    if (m_legacy) {
        state.PowerUnit = 0;
        state.CurrencyCode = 0;
        state.CurrencySymbol = currencyCaption(0);
        if (m_applicationKind == 1) {
            state.FanPressureUnit = 0;
            state.FanFlowUnit = 0;
        } else if (m_applicationKind == 2) {
            state.PumpPressureUnit = m_pressure == 1 ? 0 : 1;
            state.PumpFlowUnit = 0;
        }
        return;
    }

    state.PowerUnit = m_power;
    state.PowerUnitText = powerUnitCaption(m_power);
    state.PowerFactor = powerFactorFor(m_power);
    state.CurrencyCode = m_currency;
    // Codes 0..2 are the program's own currencies, 3 the file's symbol; any
    // other code leaves the symbol as it is.
    if (m_currency >= 0 && m_currency <= 2)
        state.CurrencySymbol = currencyCaption(m_currency);
    else if (m_currency == 3)
        state.CurrencySymbol = m_currencySymbol;
    if (m_applicationKind == 1) {
        state.FanPressureUnit = m_pressure;
        state.FanFlowUnit = m_flow;
    } else if (m_applicationKind == 2) {
        state.PumpPressureUnit = m_pressure;
        state.PumpFlowUnit = m_flow;
    }
}


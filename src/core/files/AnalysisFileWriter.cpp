#include "core/files/AnalysisFileWriter.h"

#include "core/app/AppState.h"
#include "core/app/ProgramVersion.h"
#include "core/files/AnalysisFileDialogs.h"
#include "core/files/AnalysisFileReader.h"
#include "core/files/FileSave.h"
#include "core/files/FileSystemCalls.h"
#include "core/params/ParameterTable.h"
#include "core/text/NumberText.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr int ValueWidth = 15; // the value with its ";"
constexpr int UnitWidth = 7;

// Decimals of a written value: a step of 1, 10, 100 or 1000 gives 0..3
// decimals, any other step 4.
int fileDecimals(float step)
{
    if (step == 1.0f)
        return 0;
    if (step == 10.0f)
        return 1;
    if (step == 100.0f)
        return 2;
    if (step == 1000.0f)
        return 3;
    return 4;
}

// Writes the lines one by one in Windows-1251, each followed by CR LF.
class LineWriter
{
public:
    explicit LineWriter(QIODevice& device)
        : m_device(device)
        , m_encoder("windows-1251")
    {
    }

    void line(const QString& text = QString()) { write(encoded(text)); }

    // A text the user typed, which the reader must take back as the same
    // text. A line break would split it, so it becomes a space (the fields
    // hold one line). A text that the reader would take for a section header
    // (in its code-page form) gets a no-break space appended: invisible, and
    // the line is no header any more, since only spaces around a header count.
    void text(const QString& text)
    {
        QString single = text;
        single.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ');
        QByteArray bytes = encoded(single);
        if (AnalysisFileReader::isSectionHeader(QString(m_decoder.decode(bytes))))
            bytes += encoded(QString(NoBreakSpace));
        write(bytes);
    }

    void header(const QString& header)
    {
        line(header);
        line();
    }

    bool ok() const { return m_ok; }

private:
    static constexpr char Substitute = '\x1a';
    static constexpr char16_t NoBreakSpace = u'\u00a0';

    QByteArray encoded(const QString& text)
    {
        QByteArray bytes = m_encoder.encode(text);
        // A character the code page lacks is written as "?", not as the
        // converter's control character SUB.
        if (!text.contains(QLatin1Char(Substitute)))
            bytes.replace(Substitute, '?');
        return bytes;
    }

    void write(QByteArray bytes)
    {
        if (!m_ok)
            return;
        bytes.append("\r\n");
        m_ok = m_encoder.isValid() && m_device.write(bytes) == bytes.size();
    }

    QIODevice& m_device;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder { "windows-1251" };
    bool m_ok = true;
};

} // namespace

QString parameterLine(int slot, const ParameterTable& table)
{
    const ParameterRecord* record = table.record(slot);
    if (!record)
        return QString();
    return QLatin1Char('P') + QStringLiteral("%1").arg(slot, 3, 10, QLatin1Char('0'))
        + QLatin1Char('=') + record->FieldLetter + record->FieldDigit + QLatin1Char('-')
        + QStringLiteral("%1").arg(record->FieldNumber, 2, 10, QLatin1Char('0')) + QLatin1Char('=')
        + FieldText(fileDecimals(record->Step), ValueWidth, double(record->CurrentValue))
        + PadText(record->Unit, UnitWidth) + record->Name;
}

bool writeAnalysis(
    QIODevice& device, const ParameterTable& table, int count, const AnalysisFileSettings& settings)
{
    LineWriter out(device);

    out.header(QStringLiteral("[FILE INFO]"));
    out.line(
        QStringLiteral("FILE TYPE  : ") + appState().FileTypeText + QLatin1Char(' ') + programVersion());
    out.line(QStringLiteral("DATE       : ") + settings.date);
    out.line();

    out.header(QStringLiteral("[APPLICATION]"));
    out.line(settings.applicationType);
    out.line();

    out.header(QStringLiteral("[CURVE]"));
    out.line(
        settings.horizontalCurve ? QStringLiteral("HORIZONTAL") : QStringLiteral("NON-HORIZONTAL"));
    out.line();

    out.header(QStringLiteral("[PRESSURE]"));
    out.line(QString::number(settings.pressureUnit));
    out.line();

    out.header(QStringLiteral("[FLOW]"));
    out.line(QString::number(settings.flowUnit));
    out.line();

    out.header(QStringLiteral("[POWER]"));
    out.line(QString::number(settings.powerUnit));
    out.line();

    out.header(QStringLiteral("[CURRENCY]"));
    out.line(QString::number(settings.currencyCode));
    out.line();

    out.header(QStringLiteral("[CURRENCY-C1]"));
    out.text(settings.currencySymbol);
    out.line();

    // Neither flow-lock button checked, or no comparison system checked:
    // the section keeps its empty lines but has no value line.
    out.header(QStringLiteral("[FLOWLOCK]"));
    if (settings.flowLock)
        out.line(QString::number(*settings.flowLock));
    out.line();

    out.header(QStringLiteral("[SYSTEM]"));
    if (settings.comparisonSystem)
        out.line(QString::number(*settings.comparisonSystem));
    out.line();

    out.header(QStringLiteral("[PROJECT NAME]"));
    out.text(settings.projectName);
    out.line();

    out.line(QStringLiteral("[CUSTOMER INFO]"));
    for (const QString& text : settings.customer)
        out.text(text);

    out.line(QStringLiteral("[COST INFO]"));
    for (const QString& name : settings.costNames)
        out.text(name);
    out.line();

    out.header(QStringLiteral("[DATA HEAS]"));
    for (int slot = 1; slot <= count; ++slot) {
        // Only registered parameters have a line.
        if (table.record(slot))
            out.line(parameterLine(slot, table));
    }
    out.line();

    // The trailer repeats the customer data without the second address line.
    out.line(QStringLiteral("[INFO]"));
    for (std::size_t i = 0; i < settings.customer.size(); ++i) {
        if (i != 4)
            out.text(settings.customer[i]);
    }
    return out.ok();
}

bool WriteAnalysisFile(const ParameterTable& table, const QString& fileName,
    const AnalysisFileSettings& settings, AnalysisFileDialogs& dialogs)
{
    FileSystemCalls calls;
    return WriteAnalysisFile(table, fileName, settings, dialogs, calls);
}

bool WriteAnalysisFile(const ParameterTable& table, const QString& fileName,
    const AnalysisFileSettings& settings, AnalysisFileDialogs& dialogs, FileSystemCalls& calls)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeAnalysis(buffer, table, table.count(), settings)) {
        showFileError(dialogs);
        return false;
    }
    const QString failure = saveFileContents(fileName, buffer.data(), calls);
    if (!failure.isEmpty()) {
        showFileError(dialogs, failure);
        return false;
    }
    return true;
}

// Reads one input as an analysis file, pass by pass as opening a file reads
// it: the settings into the shadow table; for a fan or pump file the
// parameter table of its application and units and a pass applying the
// values; a pass applying the values once more; and the second load with its
// own pass. Each input is opened twice: with every question answered to read
// on, and with the first question answered to stop.

#include "core/app/AppState.h"
#include "core/files/AnalysisFileDialogs.h"
#include "core/files/AnalysisFileReader.h"
#include "core/params/ParameterRegistration.h"
#include "core/params/ParameterTable.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

// Presses OK or Yes, except on question `stopAt` (counted from 1), where it
// presses Cancel or Abort.
class Answers : public AnalysisFileDialogs
{
public:
    explicit Answers(int stopAt)
        : m_stopAt(stopAt)
    {
    }

    int ask(const QString&, const QString&, DialogKind, DialogButtons buttons) override
    {
        if (++m_asked == m_stopAt) {
            if (buttons.testFlag(DialogButton::Cancel))
                return ResultCancel;
            if (buttons.testFlag(DialogButton::Abort))
                return ResultAbort;
        }
        return buttons.testFlag(DialogButton::Yes) ? ResultYes : ResultOk;
    }

    void beep() override { }

private:
    int m_stopAt;
    int m_asked = 0;
};

class Opening
{
public:
    Opening(const QByteArray& bytes, int stopAt)
        : m_bytes(bytes)
        , m_answers(stopAt)
    {
        if (RegisterParameters(m_tables, false))
            std::abort(); // the built-in table is broken
    }

    void run()
    {
        if (!read(m_tables.shadow, ReadMode::SettingsOnly) || !load())
            return;
        if (!read(m_tables.values, ReadMode::ApplyValues))
            return;
        load();
    }

private:
    bool read(ParameterTable& table, ReadMode mode)
    {
        QBuffer buffer;
        buffer.setData(m_bytes);
        buffer.open(QIODevice::ReadOnly);
        return m_reader.read(buffer, table, mode, m_answers);
    }

    // The load of the file's application; false when the user stopped it.
    bool load()
    {
        const int kind = m_reader.applicationKind();
        if (kind != 1 && kind != 2)
            return true;
        AnalysisState analysis;
        analysis.FanActive = kind == 1;
        analysis.PumpActive = kind == 2;
        analysis.AppType = kind == 1 ? QStringLiteral("FAN") : QStringLiteral("PUMP");
        if (RegisterParameters(m_tables, true, analysis))
            std::abort(); // the units read cannot break the table
        read(m_tables.values, ReadMode::ApplyValues);
        return !m_reader.aborted();
    }

    const QByteArray& m_bytes;
    Answers m_answers;
    ParameterTables m_tables;
    AnalysisFileReader m_reader;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const int stopAt : { 0, 1 }) {
        appState() = AppState {};
        Opening(bytes, stopAt).run();
    }
    return 0;
}

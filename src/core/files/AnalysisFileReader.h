#pragma once

#include "core/text/DialogRules.h"

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>
#include <array>
#include <optional>

class AnalysisFileDialogs;
class ParameterTable;
class QIODevice;
struct ParameterRecord;

// How a file is read: the settings only (into the shadow table, nothing
// applied) or with every parameter value applied to the table.
enum class ReadMode { SettingsOnly = 0, ApplyValues = 1 };

// What the line classifier makes of one line.
enum LineCode {
    LineSkipped = 0, // not a parameter line of our letter: skipped silently
    LineHeader = 1, // a section header
    LineFileInfo = 2, // "[FILE INFO]"
    LineInfo = 3, // "[INFO]"
    LineParameter = 4,
    LineCustomer = 5,
    LineIgnored = 6,
    LineCost = 7,
    LineMalformed = 9,
    LineNumberZero = 10,
    LineFlowLock = 51,
    LineCurve = 53,
    LineSystem = 55,
    LineProjectName = 57,
    LineFan = 58,
    LinePump = 59,
    LineCoolingTower = 60,
    LinePressure = 61,
    LineFlow = 62,
    LinePower = 63,
    LineCurrency = 64,
    LineCurrencySymbol = 65,
};

// The reader of analysis files. It keeps its state between files, as one
// reader of the program does: every read starts by resetting the sections,
// "seen" flags, counters, customer slots, unit codes and abort flag, but the
// file's application kind, comparison system, curve flag and flow lock stay
// from the previous read until the file sets them again.
class AnalysisFileReader
{
public:
    static constexpr int CustomerSlots = 20; // 14 are ever filled
    static constexpr int CostSlots = 10;

    // Reads `fileName`. SettingsOnly: `table` is the shadow table, no value is
    // applied, and after the check of the required sections the file's units,
    // power and currency become the program's (appState()). ApplyValues: every
    // parameter line is applied to `table`, and a legacy file's electricity
    // cost is divided by 100. True when the file was read to its end and every
    // required section was there. The analysis then takes the project name
    // and applies the form contents (flow lock, system, customer data, cost
    // names, curve flag) from the accessors below.
    // Only a regular file is read, and only up to MaxAnalysisFileSize.
    bool ReadAnalysisFile(const QString& fileName, ParameterTable& table, ReadMode mode,
        AnalysisFileDialogs& dialogs);
    // The same on an open device.
    bool read(
        QIODevice& device, ParameterTable& table, ReadMode mode, AnalysisFileDialogs& dialogs);
    // The same on the content of a file already read (loadAnalysisFile()) and
    // decoded (decode()), so that the passes of one open all read the same
    // version of the file and decode it once.
    bool readText(
        const QString& text, ParameterTable& table, ReadMode mode, AnalysisFileDialogs& dialogs);
    // A file's content as text: one byte is one character in the code page
    // (Windows-1251).
    static QString decode(const QByteArray& bytes);

    // A read asks about this many lines at most; the lines with errors after
    // them are read on as the default answer would, and one question at the
    // end of the read counts them.
    static constexpr int LineQuestions = 5;

    // Classifies one line and updates the section state (exposed for tests).
    LineCode ClassifyFileLine(QStringView line);

    // True when the reader takes `line` for a section header: one of the
    // headers, exactly, with nothing but spaces around it.
    static bool isSectionHeader(QStringView line);

    // Forgets everything, as at the start of the program.
    void reset();

    // What the last read found.
    int applicationKind() const { return m_applicationKind; } // 1 fan, 2 pump, 3 cooling tower
    int comparisonSystem() const { return m_system; }
    // The text of the last [PROJECT NAME] line of the last read, if it had one.
    const std::optional<QString>& projectName() const { return m_projectName; }
    bool horizontalCurve() const { return m_horizontal; }
    bool flowLockSeen() const { return m_seenFlowLock; }
    int flowLock() const { return m_flowLock; }
    int pressureCode() const { return m_pressure; }
    int flowCode() const { return m_flow; }
    int powerCode() const { return m_power; }
    int currencyCode() const { return m_currency; }
    const QString& currencySymbol() const { return m_currencySymbol; }
    bool LegacyFile() const { return m_legacy; }
    bool aborted() const { return m_abort; }
    // Slot n (1-based) of the customer lines and of the cost-line names.
    const QString& customerSlot(int n) const { return m_customer[n - 1]; }
    const QString& costSlot(int n) const { return m_cost[n - 1]; }

    // The parameter line just classified (LineParameter).
    int lineNumber() const { return m_lineNumber; }
    double lineValue() const { return m_value; }

private:
    enum Section {
        NoSection,
        Application,
        System,
        Curve,
        ProjectName,
        CostInfo,
        CustomerInfo,
        Pressure,
        Flow,
        Power,
        Currency,
        CurrencySymbol,
        FlowLock,
        DataHeas,
        FileInfo,
        Info,
    };

    struct Header
    {
        const char* text;
        Section section;
        bool endsCostInfo;
    };
    static const Header* findHeader(QStringView header);

    void startRead();
    bool readLines(
        const QString& text, ParameterTable& table, ReadMode mode, AnalysisFileDialogs& dialogs);
    void askAboutLine(const QString& key, const QString& text, DialogKind kind,
        DialogButtons buttons, int stopAnswer, AnalysisFileDialogs& dialogs);
    void askAboutUnaskedLines(AnalysisFileDialogs& dialogs);
    bool finishRead(ParameterTable& table, ReadMode mode, AnalysisFileDialogs& dialogs);
    void indexRecords(ParameterTable& table);
    LineCode classifyHeader(QStringView header);
    LineCode classifyValue(QStringView raw, QStringView line);
    LineCode takeCode(QStringView line, char first, char last, int& target, LineCode taken);
    LineCode classifyParameter(QStringView line);
    void act(LineCode code, int lineCount, ParameterTable& table, ReadMode mode,
        AnalysisFileDialogs& dialogs);
    void ApplyParameterLine(ParameterTable& table, AnalysisFileDialogs& dialogs);
    bool requiredSectionsPresent(AnalysisFileDialogs& dialogs) const;
    void takeOverSettings() const;

    // Section state
    Section m_section = NoSection;
    bool m_costInfoActive = false;
    bool m_afterInfo = false;

    // Seen flags
    bool m_seenApplication = false;
    bool m_seenSystem = false;
    bool m_seenCurve = false;
    bool m_seenPressure = false;
    bool m_seenFlow = false;
    bool m_seenPower = false;
    bool m_seenCurrency = false;
    bool m_seenCurrencySymbol = false;
    bool m_seenFlowLock = false;
    bool m_seenProjectName = false;
    std::optional<QString> m_projectName;

    // The file's values
    int m_applicationKind = 0;
    int m_system = 0;
    bool m_horizontal = false;
    int m_flowLock = 0;
    int m_pressure = 0;
    int m_flow = 0;
    int m_power = 0;
    int m_currency = 0;
    QString m_currencySymbol;
    std::array<QString, CustomerSlots> m_customer;
    std::array<QString, CostSlots> m_cost;
    int m_customerCount = 0;
    int m_costCount = 0;
    bool m_legacy = false;
    bool m_abort = false;
    int m_linesAsked = 0; // questions about single lines in this read
    int m_linesUnasked = 0; // lines with errors beyond LineQuestions

    // The last parameter line
    int m_lineNumber = 0;
    int m_keyNumber = 0;
    double m_value = 0;

    // While values are applied: the records of the table under each key
    // "A1-nn" (nn = 0..99, the only keys a parameter line can have), in the
    // order of their slots.
    static constexpr int KeyNumbers = 100;
    std::array<QVarLengthArray<ParameterRecord*, 2>, KeyNumbers> m_recordsOfKey;
};


#pragma once

#include "core/report/TOVRV.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Analysis;
struct ExportFormat;
class QIODevice;
class Services;

// The output types of the report.
enum ReportOutputType {
    PreviewOutput = 0,
    PrintOutput = 1,
    PdfOutput = 2,
    TextOutput = 3,
    RtfOutput = 4,
    NoOutput = 5,
    XlsOutput = 6,
    GifOutput = 7,
    BmpOutput = 8,
    EmfOutput = 9,
    WmfOutput = 10,
    JpgOutput = 11,
};

// Every output of the report goes through here: a fresh report is built,
// then previewed, printed or exported, and dropped. The four "GO!" buttons
// of the report step (preview, print, export, e-mail) start it.
class ReportOutput
{
public:
    // How a report is built; BuildReport unless a test builds its own.
    using Builder = std::function<std::unique_ptr<TOVRV>(const Analysis&)>;

    explicit ReportOutput(Analysis& analysis, Builder build = BuildReport);

    // Gives the report buttons of the form their commands.
    void connectControls();

    // Builds the report and outputs it as the type says (see ReportOutputType;
    // 5 and unknown types output nothing). A failure to build the report
    // reaches the caller (the buttons tell it); every later failure is told
    // here, and ReportInProgress is cleared on every way out. With showOptions
    // an export asks the format's options before it writes.
    void ProduceReport(int type, bool showOptions = false);

    // The files the last export wrote: its file, or one per page for the
    // pictures; empty when it wrote none.
    const QStringList& exportedFiles() const { return m_exported; }

    void BitBtn28Click(); // preview
    void BitBtn25Click(); // print
    void BitBtn27Click(); // export
    void BitBtn33Click(); // e-mail

    // The file name the export's save dialog proposes: the analysis file's
    // name without folder and extension, or "QVRProject".
    static QString proposedExportName(const QString& currentFileName);

    // The name an export writes: the typed name with its extension replaced
    // by the type's; `warn` tells whether the typed extension was neither
    // of the two accepted spellings.
    struct ExportName
    {
        QString name;
        bool warn = false;
    };
    static ExportName exportName(const QString& typed, int type);

private:
    // Runs a button: the report's output, with the button's plain message
    // (from the main window's table) when it fails, the program still usable.
    void runButton(const char* failureKey, const std::function<void()>& output);
    void exportSteps(ReportDocument& report, int type, bool showOptions);
    // Writes the report in the format, its options asked first when
    // showOptions; false when it could not be written.
    bool ExportReport(const ReportDocument& report, const ExportFormat& format,
        const QString& fileName, bool showOptions);

    Analysis& m_analysis;
    Services& m_services;
    Builder m_build;
    QStringList m_exported;
};

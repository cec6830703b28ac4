/*
 * Turns a click on a report button into a report that is previewed, printed or written to a file.
 * The preview, print and export handlers run inside runButton and lead to ProduceReport, which
 * passes exports on to exportSteps and then ExportReport; the e-mail handler only fills in and
 * opens the mail dialog. A table with one row per export type supplies dialog texts, extensions,
 * the writing function and the options. The handlers set LastExportType and ReportWithoutPrinter
 * in the application state before a report is built.
 */
#include "core/report/ReportOutput.h"

#include "core/analysis/Analysis.h"
#include "core/app/AppState.h"
#include "core/mail/MailReport.h"
#include "core/report/export/BmpExport.h"
#include "core/report/export/EmfExport.h"
#include "core/report/export/ExportFile.h"
#include "core/report/export/GifExport.h"
#include "core/report/export/JpegExport.h"
#include "core/report/export/PdfExport.h"
#include "core/report/export/RtfExport.h"
#include "core/report/export/TextExport.h"
#include "core/report/export/WmfExport.h"
#include "core/report/export/XlsExport.h"
#include "core/services/Services.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

// What an export type writes: its dialog's filter and title, the two accepted
// spellings of its extension, the extension written, how, what its options
// dialog offers, and whether it writes one file per page.
struct ExportFormat
{
    int type;
    const char* filter;
    const char* title;
    const char* firstExtension;
    const char* secondExtension;
    const char* written;
    bool (*write)(const ReportDocument&, const QString&, const ExportSettings&);
    ExportOptions options;
    bool filePerPage = false;
};

namespace {

constexpr ExportOptions pages = ExportOption::Pages;
constexpr ExportOptions pictures = ExportOption::Pages | ExportOption::Resolution;

// Rows are found by type, so their order is free, but a second row of the same type would never be
// reached. NoOutput has no row, which is why ProduceReport does nothing for it.
const ExportFormat exportFormats[] = {
    { PdfOutput, "IDS_129", "IDS_130", "IDS_131", "IDS_132", ".pdf", ExportToPdf, pages },
    { TextOutput, "IDS_138", "IDS_139", "IDS_140", "IDS_141", ".txt", ExportToText, pages },
    { RtfOutput, "IDS_147", "IDS_148", "IDS_149", "IDS_150", ".rtf", ExportToRtf, pages },
    { XlsOutput, "IDS_162", "IDS_163", "IDS_164", "IDS_165", ".xls", ExportToXls, {} },
    { GifOutput, "IDS_171", "IDS_172", "IDS_173", "IDS_174", ".GIF", ExportToGif, pictures, true },
    { BmpOutput, "IDS_181", "IDS_182", "IDS_183", "IDS_184", ".BMP", ExportToBmp, pictures, true },
    { EmfOutput, "IDS_191", "IDS_192", "IDS_193", "IDS_194", ".emf", ExportToEmf, pages, true },
    { WmfOutput, "IDS_201", "IDS_202", "IDS_203", "IDS_204", ".wmf", ExportToWmf, pages, true },
    { JpgOutput, "IDS_211", "IDS_212", "IDS_213", "IDS_214", ".jpg", ExportToJpeg,
        pictures | ExportOption::Quality, true },
};

const ExportFormat* exportFormat(int type)
{
    for (const ExportFormat& format : exportFormats)
        if (format.type == type)
            return &format;
    return nullptr;
}

QString shared(const char* key)
{
    return GetText(sharedStringTable(), QLatin1String(key));
}

// Messages on several lines in the plain message box.
void tellLines(Services& services, const char* key, std::initializer_list<const char*> keys)
{
    // The lines are looked up here, while the first key goes to the message box as a key.
    QStringList lines;
    for (const char* one : keys)
        lines << shared(one);
    services.showMessageBox(QLatin1String(key), lines.join(QLatin1Char('\n')));
}

// Clears ReportInProgress however the output ends.
struct ReportInProgressScope
{
    ReportInProgressScope() { appState().ReportInProgress = true; }
    ~ReportInProgressScope() { appState().ReportInProgress = false; }
};

} // namespace

ReportOutput::ReportOutput(Analysis& analysis, Builder build)
    : m_analysis(analysis)
    , m_services(analysis.services())
    , m_build(std::move(build))
{
}

void ReportOutput::connectControls()
{
    // The commands capture this, so the object must live as long as the form can call them.
    AnalysisForm& form = m_analysis.form();
    form.setCommand({ "BitBtn28" }, [this] { BitBtn28Click(); });
    form.setCommand({ "BitBtn25" }, [this] { BitBtn25Click(); });
    form.setCommand({ "BitBtn27" }, [this] { BitBtn27Click(); });
    form.setCommand({ "BitBtn33" }, [this] { BitBtn33Click(); });
}

QString ReportOutput::proposedExportName(const QString& currentFileName)
{
    // With no current file the default name goes through the same cut and gives "QVRProject"; a
    // House.DMC in whatever folder gives "House".
    QString name = currentFileName.isEmpty() ? QStringLiteral("QVRProject.DMC")
                                             : QFileInfo(currentFileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

ReportOutput::ExportName ReportOutput::exportName(const QString& typed, int type)
{
    const ExportFormat* format = exportFormat(type);
    if (!format)
        return { typed, false };
    // The dot is searched for in the file name alone, so one in a folder name is not taken for the
    // start of an extension.
    const QString fileName = QFileInfo(typed).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    // The comparison is case-sensitive, and a name without an extension is accepted with no
    // warning.
    const bool accepted = extension.isEmpty() || extension == shared(format->firstExtension)
        || extension == shared(format->secondExtension);
    const QString stem = typed.left(typed.size() - extension.size());
    return { stem + QLatin1String(format->written), !accepted };
}

void ReportOutput::ProduceReport(int type, bool showOptions)
{
    // Cleared before anything can fail, so exportedFiles never lists the files of an earlier
    // export.
    m_exported.clear();
    if (type > 1)
        appState().LastExportType = type;
    // Stands outside the try: a build that throws reaches runButton, which shows the button's own
    // message, while a std::exception from the output below is told here and goes no further.
    const std::unique_ptr<TOVRV> report = m_build(m_analysis);
    try {
        // Declared inside the try, so the flag is already false again when the catch shows its
        // message; it is not yet set during the build.
        ReportInProgressScope inProgress;
        switch (type) {
        case PreviewOutput:
            m_services.previewReport(report->REP1());
            break;
        case PrintOutput:
            if (!m_services.printReport(report->REP1()))
                tellLines(m_services, "IDS_126", { "IDS_126", "IDS_127", "IDS_128" });
            break;
        default:
            if (exportFormat(type))
                exportSteps(report->REP1(), type, showOptions);
            break;
        }
    } catch (const std::exception&) {
        tellLines(m_services, "IDS_221", { "IDS_221", "IDS_127", "IDS_128" });
    }
}

void ReportOutput::exportSteps(ReportDocument& report, int type, bool showOptions)
{
    // Dereferenced without a test because ProduceReport calls this only for a type that has a row.
    const ExportFormat& format = *exportFormat(type);
    FileDialogRequest request;
    request.fileName = proposedExportName(m_analysis.state().CurrentFileName);
    request.filter = dialogFilter(shared(format.filter));
    request.title = shared(format.title);
    const QString typed = m_services.saveFileName(request);
    if (typed.isEmpty())
        return;

    const ExportName name = exportName(typed, type);
    // The warning only informs: whatever is answered, the export goes on under the name with the
    // written extension.
    if (name.warn)
        askMessage(m_services, sharedStringTable(), QStringLiteral("IDS_133"), DialogKind::Warning,
            DialogButton::Ok);
    bool write = true;
    if (QFileInfo::exists(name.name)) {
        MessageRequest question;
        question.key = QStringLiteral("IDS_135");
        question.text = name.name + shared("IDS_135") + QLatin1Char('\n') + shared("IDS_136");
        question.kind = DialogKind::Warning;
        question.buttons = DialogButton::Yes | DialogButton::No;
        question.table = &sharedStringTable();
        // An answer other than ResultYes ends the export without a further message.
        write = m_services.showMessageDialog(question) == ResultYes;
    }
    if (!write)
        return;
    // Rearranging changes the report in place; other outputs do not see it, since ProduceReport
    // asks m_build for a report each time.
    if (type == XlsOutput) {
        // Texts in the columns of the sheet, and no options asked.
        arrangeForSpreadsheet(report);
        showOptions = false;
    }
    if (!ExportReport(report, format, name.name, showOptions))
        askMessage(m_services, sharedStringTable(), QStringLiteral("IDS_137"), DialogKind::Error,
            DialogButton::Ok);
}

bool ReportOutput::ExportReport(
    const ReportDocument& report, const ExportFormat& format, const QString& fileName, bool showOptions)
{
    const int pageCount = int(layoutPages(report).size());
    // Keeps its defaults when no options are asked, either because showOptions is off or because
    // the format offers none.
    ExportSettings settings;
    if (showOptions && format.options
        && !m_services.chooseExportSettings(format.options, pageCount, settings))
        return true; // cancelled in the format's own options: nothing written, nothing wrong
    if (!format.write(report, fileName, settings))
        return false;
    // Reached only after a successful write, so a cancelled or failed export leaves the list
    // empty. For one file per page the names are derived again from the file name and the chosen
    // pages, and must match those the format's writer uses.
    if (!format.filePerPage)
        m_exported = { fileName };
    else
        for (int page : settings.pages(pageCount))
            m_exported << pageFileName(fileName, page);
    return true;
}

void ReportOutput::runButton(const char* failureKey, const std::function<void()>& output)
{
    // Catches what ProduceReport lets through, such as a failed build, and also failures of the
    // dialogs that the handlers open before it. Exceptions not derived from std::exception still
    // pass.
    try {
        output();
    } catch (const std::exception&) {
        tellMessage(m_services, m_analysis.table(), QLatin1String(failureKey));
    }
}

void ReportOutput::BitBtn28Click()
{
    runButton("IDS_35", [this] {
        // Reset on each click; afterwards only a type above 1 given to ProduceReport changes it.
        appState().LastExportType = 0;
        appState().ReportWithoutPrinter = true;
        ProduceReport(PreviewOutput);
    });
}

void ReportOutput::BitBtn25Click()
{
    runButton("IDS_34", [this] {
        appState().LastExportType = 0;
        // Printing is the one button that sets this to false; the other three set it to true.
        appState().ReportWithoutPrinter = false;
        // Without a chosen printer no report is built at all.
        if (m_services.choosePrinter())
            ProduceReport(PrintOutput);
    });
}

void ReportOutput::BitBtn27Click()
{
    runButton("IDS_36", [this] {
        appState().LastExportType = 0;
        appState().ReportWithoutPrinter = true;
        const ExportChoice choice = m_services.chooseExport();
        // A type of 0 or less builds nothing, so the preview cannot be started from this dialog.
        if (choice.type > 0)
            ProduceReport(choice.type, choice.showOptions);
    });
}

void ReportOutput::BitBtn33Click()
{
    // ProduceReport is not called here, so the list of exported files stays as it was.
    runButton("IDS_37", [this] {
        appState().LastExportType = 0;
        appState().ReportWithoutPrinter = true;
        // The customer's address and the report's title; the message text stays.
        AnalysisForm& mail = MailReport::of(m_analysis).form();
        mail.setText(QStringLiteral("Addr"), m_analysis.form().text(QStringLiteral("EmailFor")));
        mail.setText(
            QStringLiteral("SUBJECT"), GetText(m_analysis.table(), QStringLiteral("IDS_88")));
        m_services.showProgramDialog(ProgramDialogKind::MailReport);
    });
}

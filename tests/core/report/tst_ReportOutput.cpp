/*
 * Drives the report output as a user would: a test loads an analysis, queues the answers for the
 * coming dialogs in ScriptedServices, clicks a button on the form and then checks what the
 * services recorded and what lies in a temporary folder. The answers must be queued before the
 * click, because the whole output runs inside it. Two tests need no form and check only how file
 * names are proposed and completed. The rest cover the formats, preview, print, failed builds, the
 * export dialogs and the chart buttons. appState() is shared by the whole program, so its flags
 * are checked right after the step that sets them.
 */
#include "ReportAnalysis.h"
#include "core/report/ReportOutput.h"
#include "core/report/export/XlsExport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
#include <stdexcept>

// The output driver and the report buttons: what is shown, asked and
// written, and that ReportInProgress never stays set.
class tst_ReportOutput : public QObject
{
    Q_OBJECT

private:
    // A file that cannot be opened gives the same empty result as an empty one; a check for its
    // first bytes then fails in both cases.
    static QByteArray contents(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void proposedName_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("proposed");
        // Without a file name to start from, a fixed name is proposed.
        QTest::newRow("no analysis file") << QString() << u"QVRProject"_s;
        QTest::newRow("an analysis file") << u"/work/Hall A.DMC"_s << u"Hall A"_s;
        // Only the last extension is cut, so earlier dots stay part of the name.
        QTest::newRow("dots in the name") << u"/work/plan.v2.DMC"_s << u"plan.v2"_s;
        QTest::newRow("no extension") << u"/work/plan"_s << u"plan"_s;
    }

    void proposedName()
    {
        QFETCH(QString, current);
        QFETCH(QString, proposed);
        QCOMPARE(ReportOutput::proposedExportName(current), proposed);
    }

    // The extension written is always the format's; a typed extension other
    // than its two spellings (compared case by case) is warned about first.
    void writtenName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("warn");
        QTest::newRow("none") << 2 << u"/out/plan"_s << u"/out/plan.pdf"_s << false;
        QTest::newRow("lower case") << 2 << u"/out/plan.pdf"_s << u"/out/plan.pdf"_s << false;
        QTest::newRow("upper case") << 2 << u"/out/plan.PDF"_s << u"/out/plan.pdf"_s << false;
        // Just .pdf and .PDF pass without a warning; .Pdf is warned about although the written
        // name is the same as theirs.
        QTest::newRow("mixed case") << 2 << u"/out/plan.Pdf"_s << u"/out/plan.pdf"_s << true;
        // A foreign extension is replaced and not added to: plan.doc becomes plan.pdf, not
        // plan.doc.pdf.
        QTest::newRow("another") << 2 << u"/out/plan.doc"_s << u"/out/plan.pdf"_s << true;
        QTest::newRow("two dots") << 2 << u"/out/plan.final.pdf"_s << u"/out/plan.final.pdf"_s
                                  << false;
        // The dot belongs to the folder; taking it for an extension would cut the path to /out.
        QTest::newRow("dot in the folder") << 2 << u"/out.d/plan"_s << u"/out.d/plan.pdf"_s << false;
        // Every format writes its own extension, GIF and BMP in capitals.
        QTest::newRow("text") << 3 << u"/out/p.TXT"_s << u"/out/p.txt"_s << false;
        QTest::newRow("RTF") << 4 << u"/out/p.doc"_s << u"/out/p.rtf"_s << true;
        QTest::newRow("XLS") << 6 << u"/out/p.XLS"_s << u"/out/p.xls"_s << false;
        QTest::newRow("GIF") << 7 << u"/out/p.gif"_s << u"/out/p.GIF"_s << false;
        QTest::newRow("BMP") << 8 << u"/out/p.bmp"_s << u"/out/p.BMP"_s << false;
        QTest::newRow("EMF") << 9 << u"/out/p.EMF"_s << u"/out/p.emf"_s << false;
        QTest::newRow("WMF") << 10 << u"/out/p.Wmf"_s << u"/out/p.wmf"_s << true;
        QTest::newRow("JPG") << 11 << u"/out/p.JPG"_s << u"/out/p.jpg"_s << false;
        // jpeg counts as another extension and is warned about, since the format's own spellings
        // are jpg and JPG.
        QTest::newRow("JPEG") << 11 << u"/out/p.jpeg"_s << u"/out/p.jpg"_s << true;
    }

    void writtenName()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, warn);
        const ReportOutput::ExportName name = ReportOutput::exportName(typed, type);
        QCOMPARE(name.name, written);
        QCOMPARE(name.warn, warn);
    }

    // Each format goes through the same steps to its own files: one file, or
    // one per page for the pictures, with the pages and options chosen.
    void everyFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("files");
        // The first bytes that the written file must have, which tell the format apart whatever
        // its name.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("offered");
        // Text and RTF put all chosen pages in one file. The picture formats below get one file
        // per page, numbered by the page in the report: with page 2 as the first, the names start
        // at _2 and not at _1.
        QTest::newRow("text") << 3 << QStringList { u"r.txt"_s } << "\xEF\xBB\xBF"_ba
                              << int(ExportOption::Pages);
        QTest::newRow("RTF") << 4 << QStringList { u"r.rtf"_s } << "{\\rtf1"_ba
                             << int(ExportOption::Pages);
        QTest::newRow("GIF") << 7 << QStringList { u"r_2.GIF"_s, u"r_3.GIF"_s } << "GIF8"_ba
                             << int(ExportOption::Pages | ExportOption::Resolution);
        QTest::newRow("BMP") << 8 << QStringList { u"r_2.BMP"_s, u"r_3.BMP"_s } << "BM"_ba
                             << int(ExportOption::Pages | ExportOption::Resolution);
        // The length is given because the bytes hold zeros, at which a plain C string would end.
        QTest::newRow("EMF") << 9 << QStringList { u"r_2.emf"_s, u"r_3.emf"_s }
                             << QByteArray("\x01\0\0\0", 4) << int(ExportOption::Pages);
        QTest::newRow("WMF") << 10 << QStringList { u"r_2.wmf"_s, u"r_3.wmf"_s }
                             << "\xD7\xCD\xC6\x9A"_ba << int(ExportOption::Pages);
        QTest::newRow("JPG") << 11 << QStringList { u"r_2.jpg"_s, u"r_3.jpg"_s } << "\xFF\xD8"_ba
                             << int(ExportOption::Pages | ExportOption::Resolution
                                    | ExportOption::Quality);
    }

    void everyFormat()
    {
        QFETCH(int, type);
        QFETCH(QStringList, files);
        QFETCH(QByteArray, head);
        QFETCH(int, offered);
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        ScriptedServices& services = fan.services();
        QTemporaryDir folder;
        ExportSettings settings;
        // The last page is left at its default, which means up to the end: the three-page report
        // gives pages 2 and 3.
        settings.firstPage = 2;
        settings.dotsPerInch = 96;
        // The second value is the tick for the export options; without it the settings queued
        // below would not be asked for.
        services.setNextExportChoice({ type, true });
        services.setNextFileName(folder.filePath(u"r"_s));
        services.setNextExportSettings(settings);
        fan.form().click(QStringLiteral("BitBtn27"));

        // The name "r" has no extension to warn about and the folder is new, so neither that
        // warning nor the question about an existing file may come up.
        QVERIFY2(services.messageKeys().isEmpty(), qPrintable(services.messageKeys().join(u' ')));
        QCOMPARE(services.exportOptionsAsked().size(), 1);
        // Flags are compared as int, because that is the type of the test column.
        QCOMPARE(int(services.exportOptionsAsked().first().offered), offered);
        QStringList written;
        for (const QString& file : files)
            written << folder.filePath(file);
        QCOMPARE(fan.analysis().reportOutput().exportedFiles(), written);
        QDir::Filters filesOnly = QDir::Files;
        // The folder must hold exactly these files: a page 1 or a leftover temporary file would
        // fail here. The list is sorted by name, so the data rows must name their files in that
        // order.
        QCOMPARE(QDir(folder.path()).entryList(filesOnly, QDir::Name), files);
        for (const QString& file : written)
            QVERIFY2(contents(file).startsWith(head), qPrintable(file));
        QCOMPARE(appState().LastExportType, type);
    }

    // The spreadsheet: its layout is arranged for the sheet first (the two
    // footers emptied, among others), and its options are never asked.
    void spreadsheet()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        ScriptedServices& services = fan.services();
        QTemporaryDir folder;
        // The options are ticked on purpose: the sheet must leave them out even then.
        services.setNextExportChoice({ XlsOutput, true });
        services.setNextFileName(folder.filePath(u"r.xls"_s));
        fan.form().click(QStringLiteral("BitBtn27"));
        QVERIFY(services.exportOptionsAsked().isEmpty());
        QCOMPARE(fan.analysis().reportOutput().exportedFiles(),
            QStringList { folder.filePath(u"r.xls"_s) });
        const QByteArray arranged = contents(folder.filePath(u"r.xls"_s));
        // The OLE2 compound file that holds the workbook.
        QVERIFY(arranged.startsWith("\xD0\xCF\x11\xE0"_ba));

        const QString plain = folder.filePath(u"plain.xls"_s);
        // The same report written straight by the exporter, without the arranging step of
        // ReportOutput, serves for comparison.
        QVERIFY(ExportToXls(BuildReport(fan.analysis())->REP1(), plain));
        // The footers' "Ampelon" is in the sheet as written without the arrangement only.
        const auto footers = [](const QByteArray& workbook) {
            // A workbook can store text with one or with two bytes per character, so both forms
            // are counted. The second one has 7 letters of 2 bytes each, hence 14, and needs the
            // length because of its zeros.
            return workbook.count("Ampelon") + workbook.count(QByteArray("A\0m\0p\0e\0l\0o\0n\0", 14));
        };
        // The name may also stand elsewhere in the sheet. Those places count on both sides and
        // cancel out, which is why the difference is checked and not that the count is zero.
        QCOMPARE(footers(arranged) + 2, footers(contents(plain)));
    }

    // Preview and print hand a fresh report to the services; a print that
    // fails says so on three lines; type 5 outputs nothing.
    void previewPrintAndNothing()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        ScriptedServices& services = fan.services();

        QVERIFY(fan.form().click(QStringLiteral("BitBtn28")));
        QCOMPARE(services.previewedReports().size(), 1);
        // The services record a report as a text of NAME=value parts, so this shows that the
        // report took the system name from the form.
        QVERIFY(services.previewedReports().first().contains(
            QStringLiteral("COMPLABEL=") + fan.form().text(QStringLiteral("SystemName"))));
        // Set by a preview and cleared again by a print, as the check after the next click shows.
        QVERIFY(appState().ReportWithoutPrinter);

        services.setNextPrinterAnswer(true);
        QVERIFY(fan.form().click(QStringLiteral("BitBtn25")));
        QCOMPARE(services.printedReports().size(), 1);
        QVERIFY(!appState().ReportWithoutPrinter);

        services.setNextPrinterAnswer(false); // the print dialog cancelled
        fan.form().click(QStringLiteral("BitBtn25"));
        // The count stays at 1 from the print before, and cancelling brings up no message.
        QCOMPARE(services.printedReports().size(), 1);
        QVERIFY(services.messages().isEmpty());

        // A printer is present, but printing on it fails, unlike setPrinter(false), which leaves
        // no printer ready.
        services.setPrinter(true, false);
        services.setNextPrinterAnswer(true);
        fan.form().click(QStringLiteral("BitBtn25"));
        QCOMPARE(services.messageKeys(), QStringList { QStringLiteral("IDS_126") });
        // Two line breaks make the three lines.
        QCOMPARE(services.messages().first().text.count(QLatin1Char('\n')), 2);
        QVERIFY(services.messages().first().plainBox);
        // The flag must be cleared on the failing path too.
        QVERIFY(!appState().ReportInProgress);

        services.clearRecords();
        // Neither NoOutput nor 12, a number past the last format, may show anything or open a
        // dialog.
        fan.analysis().reportOutput().ProduceReport(NoOutput);
        fan.analysis().reportOutput().ProduceReport(12);
        QVERIFY(services.shown().isEmpty());
        QVERIFY(services.fileDialogs().isEmpty());
        // This is still the preview from the start of the test: clearRecords leaves that list as
        // it is.
        QCOMPARE(services.previewedReports().size(), 1);
    }

    // A report that cannot be built is told by the button that asked for
    // it, and the program goes on: a later output works.
    void aFailedBuildIsToldByItsButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("preview") << u"BitBtn28"_s << u"IDS_35"_s;
        QTest::newRow("print") << u"BitBtn25"_s << u"IDS_34"_s;
        QTest::newRow("export") << u"BitBtn27"_s << u"IDS_36"_s;
    }

    void aFailedBuildIsToldByItsButton()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        ScriptedServices& services = fan.services();
        // The builder holds this by reference, so setting it to false later changes what the same
        // ReportOutput does. It is declared before output and therefore outlives it.
        bool failing = true;
        ReportOutput output(fan.analysis(), [&failing](const Analysis& analysis) {
            if (failing)
                throw std::runtime_error("the chart pictures could not be made");
            return BuildReport(analysis);
        });
        // From here on the buttons must lead to this object alone. If the analysis' own output
        // answered as well, the checks for exactly one message and one preview below would fail.
        output.connectControls();
        // Answers for print and export are queued in every row, whichever button is clicked; a row
        // uses just those its button asks for.
        services.setNextPrinterAnswer(true);
        services.setNextExportChoice({ PdfOutput });
        services.setNextFileName(QString()); // the export's save dialog cancelled
        QVERIFY(fan.form().click(button));
        QCOMPARE(services.messageKeys(), QStringList { message });
        QVERIFY(services.messages().first().plainBox);
        // The exception must not leave the flag set.
        QVERIFY(!appState().ReportInProgress);

        failing = false;
        services.clearRecords();
        // Preview is used for the second try in every row, so it also shows that a failed print or
        // export does not block another kind of output.
        fan.form().click(QStringLiteral("BitBtn28"));
        QCOMPARE(services.previewedReports().size(), 1);
        QVERIFY(services.messages().isEmpty());
    }

    // The export: the save dialog proposes the analysis' name, the written
    // name gets the format's extension, an existing file is replaced only on
    // Yes, and a file that cannot be written leaves the old one whole.
    void exportSteps()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        ScriptedServices& services = fan.services();
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("plan.pdf"));

        services.setNextExportChoice({ PdfOutput });
        // The typed .doc brings the warning IDS_133, and the file is then written as plan.pdf, the
        // name in target.
        services.setNextFileName(folder.filePath(QStringLiteral("plan.doc")));
        fan.form().click(QStringLiteral("BitBtn27"));
        QCOMPARE(services.fileDialogs().size(), 1);
        QCOMPARE(
            services.fileDialogs().first().fileName, QStringLiteral("supply-fan-outlet-dampers"));
        // The stored filter's stray ")" is left out of the dialog's filter.
        QVERIFY(services.fileDialogs().first().filter.endsWith(u" (*.PDF *.pdf)"_s));
        QVERIFY(!services.fileDialogs().first().filter.contains(QLatin1Char('|')));
        QCOMPARE(services.messageKeys(), QStringList { QStringLiteral("IDS_133") });
        QVERIFY(contents(target).startsWith("%PDF"));
        QCOMPARE(appState().LastExportType, int(PdfOutput));

        // An existing file: No keeps it, Yes replaces it.
        QFile::resize(target, 4);
        services.clearRecords();
        services.setNextExportChoice({ PdfOutput });
        services.setNextFileName(target);
        services.setNextAnswer(ResultNo);
        fan.form().click(QStringLiteral("BitBtn27"));
        QCOMPARE(services.messageKeys(), QStringList { QStringLiteral("IDS_135") });
        QVERIFY(services.messages().first().text.startsWith(target));
        QCOMPARE(contents(target), QByteArray("%PDF"));

        services.setNextExportChoice({ PdfOutput });
        services.setNextFileName(target);
        services.setNextAnswer(ResultYes);
        fan.form().click(QStringLiteral("BitBtn27"));
        QVERIFY(contents(target).size() > 1000);

        // A target that cannot be written (a folder of that name): the error,
        // and nothing is left behind.
        const QString blocked = folder.filePath(QStringLiteral("blocked.pdf"));
        // The folder counts as an existing target, so IDS_135 is asked first; after Yes the
        // writing fails and IDS_137 follows.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("blocked.pdf")));
        services.clearRecords();
        services.setNextExportChoice({ PdfOutput });
        services.setNextFileName(blocked);
        services.setNextAnswer(ResultYes);
        fan.form().click(QStringLiteral("BitBtn27"));
        QCOMPARE(services.messageKeys(),
            (QStringList { QStringLiteral("IDS_135"), QStringLiteral("IDS_137") }));
        QVERIFY(QFileInfo(blocked).isDir());
        // Lists files only, so the folder is not in it, while a half-written temporary file would
        // be.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { u"plan.pdf"_s });
        QVERIFY(!appState().ReportInProgress);
    }

    // With "Export Options" ticked the format's options are asked after the
    // file name, for the report's pages; cancelling them writes nothing and
    // says nothing, and without the tick nothing is asked.
    void exportOptions()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        ScriptedServices& services = fan.services();
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("plan.pdf"));

        services.setNextExportChoice({ PdfOutput, true });
        services.setNextFileName(target);
        // No settings stands for a cancelled options dialog.
        services.setNextExportSettings(std::nullopt);
        fan.form().click(QStringLiteral("BitBtn27"));
        QCOMPARE(services.exportOptionsAsked().size(), 1);
        QCOMPARE(services.exportOptionsAsked().first().offered, ExportOptions(ExportOption::Pages));
        // The dialog is given the number of pages, so the report has to be built before the
        // options are asked.
        QCOMPARE(services.exportOptionsAsked().first().pageCount, 3);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(services.messageKeys().isEmpty());
        // A cancelled export must not list a file that was never written.
        QVERIFY(fan.analysis().reportOutput().exportedFiles().isEmpty());

        services.clearRecords();
        // This time no settings are queued, and the services' own answer lets the export go on.
        services.setNextExportChoice({ PdfOutput, true });
        services.setNextFileName(target);
        fan.form().click(QStringLiteral("BitBtn27"));
        QCOMPARE(services.exportOptionsAsked().size(), 1);
        QCOMPARE(fan.analysis().reportOutput().exportedFiles(), QStringList { target });

        services.clearRecords();
        // The file from the step before exists, so the question about replacing it comes up, and
        // it must be the only message.
        services.setNextExportChoice({ PdfOutput, false });
        services.setNextFileName(target);
        services.setNextAnswer(ResultYes);
        fan.form().click(QStringLiteral("BitBtn27"));
        QVERIFY(services.exportOptionsAsked().isEmpty());
        QCOMPARE(services.messageKeys(), QStringList { QStringLiteral("IDS_135") });
    }

    // The chart print buttons: the chart of the page shown, or the message
    // of the button when no printer is ready.
    void chartPrintButtons()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        ScriptedServices& services = fan.services();
        AnalysisForm& form = fan.form();
        // The button prints the chart of the page chosen here; page 2 holds PayBackChart1, whose
        // title is expected below.
        form.setIndex(QStringLiteral("GraphControl"), 2);
        services.setNextPrinterAnswer(true);
        QVERIFY(form.click(QStringLiteral("BitBtn15")));
        QCOMPARE(services.printedCharts(),
            QStringList { form.chart(QStringLiteral("PayBackChart1")).title });

        services.setPrinter(false);
        // The buttons fall into two groups with a message each: these four bring IDS_30, the three
        // after them IDS_31. The expected list follows the order of the clicks.
        for (const char* button : { "BitBtn15", "BitBtn18", "BitBtn26", "BitBtn35" })
            QVERIFY(form.click(QLatin1String(button)));
        for (const char* button : { "BitBtn17", "BitBtn19", "BitBtn20" })
            QVERIFY(form.click(QLatin1String(button)));
        QCOMPARE(services.messageKeys(),
            (QStringList { u"IDS_30"_s, u"IDS_30"_s, u"IDS_30"_s, u"IDS_30"_s, u"IDS_31"_s,
                u"IDS_31"_s, u"IDS_31"_s }));
        // Still the one chart from before the printer was taken away.
        QCOMPARE(services.printedCharts().size(), 1);
    }
};

QTEST_MAIN(tst_ReportOutput)
#include "tst_ReportOutput.moc"

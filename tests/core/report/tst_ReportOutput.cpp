#include "ReportAnalysis.h"
#include "core/report/ReportOutput.h"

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
        QTest::newRow("no analysis file") << QString() << u"QVRProject"_s;
        QTest::newRow("an analysis file") << u"/work/Hall A.DMC"_s << u"Hall A"_s;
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
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("warn");
        QTest::newRow("none") << u"/out/plan"_s << u"/out/plan.pdf"_s << false;
        QTest::newRow("lower case") << u"/out/plan.pdf"_s << u"/out/plan.pdf"_s << false;
        QTest::newRow("upper case") << u"/out/plan.PDF"_s << u"/out/plan.pdf"_s << false;
        QTest::newRow("mixed case") << u"/out/plan.Pdf"_s << u"/out/plan.pdf"_s << true;
        QTest::newRow("another") << u"/out/plan.doc"_s << u"/out/plan.pdf"_s << true;
        QTest::newRow("two dots") << u"/out/plan.final.pdf"_s << u"/out/plan.final.pdf"_s << false;
        QTest::newRow("dot in the folder") << u"/out.d/plan"_s << u"/out.d/plan.pdf"_s << false;
    }

    void writtenName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, warn);
        const ReportOutput::ExportName name = ReportOutput::exportName(typed, PdfOutput);
        QCOMPARE(name.name, written);
        QCOMPARE(name.warn, warn);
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
        QVERIFY(services.previewedReports().first().contains(
            QStringLiteral("COMPLABEL=") + fan.form().text(QStringLiteral("SystemName"))));
        QVERIFY(appState().ReportWithoutPrinter);

        services.setNextPrinterAnswer(true);
        QVERIFY(fan.form().click(QStringLiteral("BitBtn25")));
        QCOMPARE(services.printedReports().size(), 1);
        QVERIFY(!appState().ReportWithoutPrinter);

        services.setNextPrinterAnswer(false); // the print dialog cancelled
        fan.form().click(QStringLiteral("BitBtn25"));
        QCOMPARE(services.printedReports().size(), 1);
        QVERIFY(services.messages().isEmpty());

        services.setPrinter(true, false);
        services.setNextPrinterAnswer(true);
        fan.form().click(QStringLiteral("BitBtn25"));
        QCOMPARE(services.messageKeys(), QStringList { QStringLiteral("IDS_126") });
        QCOMPARE(services.messages().first().text.count(QLatin1Char('\n')), 2);
        QVERIFY(services.messages().first().plainBox);
        QVERIFY(!appState().ReportInProgress);

        services.clearRecords();
        fan.analysis().reportOutput().ProduceReport(NoOutput);
        fan.analysis().reportOutput().ProduceReport(12);
        QVERIFY(services.shown().isEmpty());
        QVERIFY(services.fileDialogs().isEmpty());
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
        bool failing = true;
        ReportOutput output(fan.analysis(), [&failing](const Analysis& analysis) {
            if (failing)
                throw std::runtime_error("the chart pictures could not be made");
            return BuildReport(analysis);
        });
        output.connectControls();
        services.setNextPrinterAnswer(true);
        services.setNextExportChoice({ PdfOutput });
        services.setNextFileName(QString()); // the export's save dialog cancelled
        QVERIFY(fan.form().click(button));
        QCOMPARE(services.messageKeys(), QStringList { message });
        QVERIFY(services.messages().first().plainBox);
        QVERIFY(!appState().ReportInProgress);

        failing = false;
        services.clearRecords();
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
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("blocked.pdf")));
        services.clearRecords();
        services.setNextExportChoice({ PdfOutput });
        services.setNextFileName(blocked);
        services.setNextAnswer(ResultYes);
        fan.form().click(QStringLiteral("BitBtn27"));
        QCOMPARE(services.messageKeys(),
            (QStringList { QStringLiteral("IDS_135"), QStringLiteral("IDS_137") }));
        QVERIFY(QFileInfo(blocked).isDir());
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
        services.setNextExportSettings(std::nullopt);
        fan.form().click(QStringLiteral("BitBtn27"));
        QCOMPARE(services.exportOptionsAsked().size(), 1);
        QCOMPARE(services.exportOptionsAsked().first().offered, ExportOptions(ExportOption::Pages));
        QCOMPARE(services.exportOptionsAsked().first().pageCount, 3);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(services.messageKeys().isEmpty());
        QVERIFY(fan.analysis().reportOutput().exportedFiles().isEmpty());

        services.clearRecords();
        services.setNextExportChoice({ PdfOutput, true });
        services.setNextFileName(target);
        fan.form().click(QStringLiteral("BitBtn27"));
        QCOMPARE(services.exportOptionsAsked().size(), 1);
        QCOMPARE(fan.analysis().reportOutput().exportedFiles(), QStringList { target });

        services.clearRecords();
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
        form.setIndex(QStringLiteral("GraphControl"), 2);
        services.setNextPrinterAnswer(true);
        QVERIFY(form.click(QStringLiteral("BitBtn15")));
        QCOMPARE(services.printedCharts(),
            QStringList { form.chart(QStringLiteral("PayBackChart1")).title });

        services.setPrinter(false);
        for (const char* button : { "BitBtn15", "BitBtn18", "BitBtn26", "BitBtn35" })
            QVERIFY(form.click(QLatin1String(button)));
        for (const char* button : { "BitBtn17", "BitBtn19", "BitBtn20" })
            QVERIFY(form.click(QLatin1String(button)));
        QCOMPARE(services.messageKeys(),
            (QStringList { u"IDS_30"_s, u"IDS_30"_s, u"IDS_30"_s, u"IDS_30"_s, u"IDS_31"_s,
                u"IDS_31"_s, u"IDS_31"_s }));
        QCOMPARE(services.printedCharts().size(), 1);
    }
};

QTEST_MAIN(tst_ReportOutput)
#include "tst_ReportOutput.moc"

// The export dialog (its states each time it shows, the output type it
// closes with, its help) and the chart print buttons of the main window,
// which tell when no printer is ready and otherwise print their chart.
// With AMPELON_SCREENSHOT_DIR set, the Russian export dialog is saved there
// as export-dialog.png.
#include "core/app/AppState.h"
#include "core/settings/ProgramSettings.h"
#include "gui/dialogs/TExportForm.h"
#include "support/Component.h"
#include "support/MainWindowFixture.h"
#include "support/WindowLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_ReportButtons : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

    static void show(QDialog& dialog)
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the dialog was not shown");
    }

private slots:
    void init()
    {
        m_program.start();
        appState().Language = 0;
    }
    void cleanup() { m_program.finish(); }

    // Each show starts anew: options unchecked, no status, PDF offered and
    // chosen; RTF and XLS shown but not offered yet; the picture formats out
    // of reach, GIF hidden.
    void exportDialogStartsAnewEachShow()
    {
        TExportForm dialog(m_program.services());
        component<QCheckBox>(&dialog, "ExportOptions")->setChecked(true);
        component<QLabel>(&dialog, "Label2")->setText(u"exported"_s);
        show(dialog);

        QCOMPARE(dialog.windowTitle(), u"Export Report"_s);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!component<QCheckBox>(&dialog, "ExportOptions")->isChecked());
        QVERIFY(!component(&dialog, "ExportOptions")->isVisibleTo(&dialog));
        QVERIFY(component<QLabel>(&dialog, "Label2")->text().isEmpty());
        QVERIFY(component(&dialog, "Label1")->isVisibleTo(&dialog));
        QCOMPARE(
            component<QLabel>(&dialog, "Label1")->text(), u"Select format and press continue."_s);
        QCOMPARE(component<QLabel>(&dialog, "ChartsNote")->text(), u"Includes charts"_s);

        auto* pdf = component<QRadioButton>(&dialog, "PDFFILE");
        QVERIFY(pdf->isEnabled() && pdf->isChecked() && pdf->isVisibleTo(&dialog));
        for (const char* offeredLater : { "RTFFILE", "XLSFILE" }) {
            QVERIFY2(component(&dialog, offeredLater)->isVisibleTo(&dialog), offeredLater);
            QVERIFY2(!component(&dialog, offeredLater)->isEnabled(), offeredLater);
        }
        QVERIFY(component(&dialog, "GIFFILE")->isHidden());
        for (const char* picture : { "BMPFILE", "EMFFILE", "WMFFILE", "JPGFILE" }) {
            QVERIFY2(!component(&dialog, picture)->isEnabled(), picture);
            QVERIFY2(!component(&dialog, picture)->isVisibleTo(&dialog), picture);
        }
        QVERIFY(!component(&dialog, "TEXTFILE")->isVisibleTo(&dialog));
    }

    // Proceed closes with the chosen format's output type, Cancel and Esc with 0.
    void exportDialogReturnsTheChosenType_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("press"); // a button, or Esc
        QTest::addColumn<int>("type");
        QTest::newRow("PDF") << u"PDFFILE"_s << u"GoExport"_s << 2;
        QTest::newRow("text") << u"TEXTFILE"_s << u"GoExport"_s << 3;
        QTest::newRow("RTF") << u"RTFFILE"_s << u"GoExport"_s << 4;
        QTest::newRow("XLS") << u"XLSFILE"_s << u"GoExport"_s << 6;
        QTest::newRow("GIF") << u"GIFFILE"_s << u"GoExport"_s << 7;
        QTest::newRow("BMP") << u"BMPFILE"_s << u"GoExport"_s << 8;
        QTest::newRow("EMF") << u"EMFFILE"_s << u"GoExport"_s << 9;
        QTest::newRow("WMF") << u"WMFFILE"_s << u"GoExport"_s << 10;
        QTest::newRow("JPG") << u"JPGFILE"_s << u"GoExport"_s << 11;
        QTest::newRow("cancelled") << u"PDFFILE"_s << u"ESCCANCEL"_s << 0;
        QTest::newRow("Esc") << u"PDFFILE"_s << u"Esc"_s << 0;
    }

    void exportDialogReturnsTheChosenType()
    {
        QFETCH(QString, choice);
        QFETCH(QString, press);
        QFETCH(int, type);
        TExportForm dialog(m_program.services());
        show(dialog);
        // The choices not offered are set as a future version of the form would.
        component<QRadioButton>(&dialog, qPrintable(choice))->setChecked(true);
        if (press == u"Esc"_s)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(component(&dialog, qPrintable(press)), Qt::LeftButton);
        QVERIFY(dialog.isHidden());
        QCOMPARE(dialog.result(), type);
        // Only one format is ever chosen.
        int chosen = 0;
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
            chosen += button->isChecked();
        QCOMPARE(chosen, 1);
    }

    void exportDialogHelpShowsItsTopic()
    {
        TExportForm dialog(m_program.services());
        show(dialog);
        QTest::mouseClick(component(&dialog, "HelpNow"), Qt::LeftButton);
        QCOMPARE(m_program.services().helpTopics().size(), 1);
        QCOMPARE(m_program.services().helpTopics().front(), helpFilePath() + u"#S7"_s);
        QVERIFY(!dialog.isHidden());
    }

    // In Russian every text fits.
    void exportDialogRussianTextsFit()
    {
        appState().Language = 2;
        TExportForm dialog(m_program.services());
        show(dialog);
        QCOMPARE(dialog.windowTitle(), u"Экспорт отчёта"_s);
        saveScreenshot(&dialog, u"export-dialog"_s);
        const QStringList clipped = clippedTexts(&dialog);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", "_s)));
    }

    // Each print button prints its chart: without a printer ready it says
    // so; with one, the chart goes to the printer once the set-up dialog is
    // confirmed, and nothing is printed when it is cancelled.
    void chartPrintButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QString>("unavailable");
        QTest::newRow("graph panel") << u"BitBtn15"_s << u"PowerChart1"_s << u"IDS_30"_s;
        QTest::newRow("duty cycle") << u"BitBtn18"_s << u"DutyCycleChart"_s << u"IDS_30"_s;
        QTest::newRow("on the step 2 chart") << u"BitBtn19"_s << u"CurveChart"_s << u"IDS_31"_s;
        QTest::newRow("step 2") << u"BitBtn17"_s << u"CurveChart"_s << u"IDS_31"_s;
        QTest::newRow("on the curve data chart") << u"BitBtn20"_s << u"CurveChart"_s << u"IDS_31"_s;
        QTest::newRow("curve data") << u"BitBtn26"_s << u"Chart1"_s << u"IDS_30"_s;
        QTest::newRow("advanced graph") << u"BitBtn35"_s << u"Chart2"_s << u"IDS_30"_s;
    }

    void chartPrintButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, chart);
        QFETCH(QString, unavailable);
        ScriptedServices& services = m_program.services();
        m_program.startAnalysis(Application::Fan);

        services.setPrinter(false);
        m_program.button(button)->click();
        QCOMPARE(services.messageKeys(), QStringList { unavailable });
        QVERIFY(services.messages().front().plainBox);
        QVERIFY(services.printedCharts().isEmpty());

        services.clearRecords();
        services.setPrinter(true);
        m_program.button(button)->click(); // the set-up dialog is cancelled
        QVERIFY(services.printedCharts().isEmpty());
        services.setNextPrinterAnswer(true);
        m_program.button(button)->click();
        QCOMPARE(services.printedCharts(),
            QStringList { m_program.analysis().form().chart(chart).title });
        QVERIFY(services.messages().isEmpty());
    }
};

QTEST_MAIN(tst_ReportButtons)
#include "tst_ReportButtons.moc"

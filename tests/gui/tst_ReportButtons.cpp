// The export dialog (its states each time it shows, the output type it
// closes with, its help) and the chart print buttons of the main window,
// which tell when no printer is ready and otherwise print their chart.
// With AMPELON_SCREENSHOT_DIR set, the Russian export dialog is saved there
// as export-dialog.png.
#include "core/app/AppState.h"
#include "core/settings/ProgramSettings.h"
#include "core/report/export/ExportSettings.h"
#include "gui/dialogs/ExportOptionsDialog.h"
#include "gui/dialogs/TExportForm.h"
#include "support/Component.h"
#include "support/MainWindowFixture.h"
#include "support/WindowLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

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

    // Each show starts anew: options unchecked, no status, PDF, RTF and XLS
    // offered and PDF chosen; the picture formats out of reach, GIF hidden.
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
        QVERIFY(component(&dialog, "ExportOptions")->isVisibleTo(&dialog));
        QVERIFY(component<QLabel>(&dialog, "Label2")->text().isEmpty());
        QVERIFY(component(&dialog, "Label1")->isVisibleTo(&dialog));
        QCOMPARE(
            component<QLabel>(&dialog, "Label1")->text(), u"Select format and press continue."_s);
        QCOMPARE(component<QLabel>(&dialog, "ChartsNote")->text(), u"Includes charts"_s);

        auto* pdf = component<QRadioButton>(&dialog, "PDFFILE");
        QVERIFY(pdf->isEnabled() && pdf->isChecked() && pdf->isVisibleTo(&dialog));
        for (const char* offered : { "RTFFILE", "XLSFILE" }) {
            QVERIFY2(component(&dialog, offered)->isVisibleTo(&dialog), offered);
            QVERIFY2(component(&dialog, offered)->isEnabled(), offered);
        }
        QVERIFY(component(&dialog, "GIFFILE")->isHidden());
        for (const char* picture : { "BMPFILE", "EMFFILE", "WMFFILE", "JPGFILE" }) {
            QVERIFY2(!component(&dialog, picture)->isEnabled(), picture);
            QVERIFY2(!component(&dialog, picture)->isVisibleTo(&dialog), picture);
        }
        QVERIFY(!component(&dialog, "TEXTFILE")->isVisibleTo(&dialog));
    }

    // Proceed closes with the chosen format's output type and whether its
    // options are asked; Cancel and Esc with 0.
    void exportDialogReturnsTheChosenType_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("options");
        QTest::addColumn<QString>("press"); // a button, or Esc
        QTest::addColumn<int>("type");
        QTest::newRow("PDF") << u"PDFFILE"_s << false << u"GoExport"_s << 2;
        QTest::newRow("PDF with options") << u"PDFFILE"_s << true << u"GoExport"_s << 2;
        QTest::newRow("text") << u"TEXTFILE"_s << false << u"GoExport"_s << 3;
        QTest::newRow("RTF") << u"RTFFILE"_s << false << u"GoExport"_s << 4;
        QTest::newRow("XLS") << u"XLSFILE"_s << false << u"GoExport"_s << 6;
        QTest::newRow("GIF") << u"GIFFILE"_s << true << u"GoExport"_s << 7;
        QTest::newRow("BMP") << u"BMPFILE"_s << false << u"GoExport"_s << 8;
        QTest::newRow("EMF") << u"EMFFILE"_s << false << u"GoExport"_s << 9;
        QTest::newRow("WMF") << u"WMFFILE"_s << false << u"GoExport"_s << 10;
        QTest::newRow("JPG") << u"JPGFILE"_s << true << u"GoExport"_s << 11;
        QTest::newRow("cancelled") << u"PDFFILE"_s << true << u"ESCCANCEL"_s << 0;
        QTest::newRow("Esc") << u"PDFFILE"_s << false << u"Esc"_s << 0;
    }

    void exportDialogReturnsTheChosenType()
    {
        QFETCH(QString, choice);
        QFETCH(bool, options);
        QFETCH(QString, press);
        QFETCH(int, type);
        TExportForm dialog(m_program.services());
        int chosen = 0;
        QTimer::singleShot(0, &dialog, [&] {
            // The choices not offered are set as a future version of the form would.
            component<QRadioButton>(&dialog, qPrintable(choice))->setChecked(true);
            component<QCheckBox>(&dialog, "ExportOptions")->setChecked(options);
            // Only one format is ever chosen.
            for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
                chosen += button->isChecked();
            if (press == u"Esc"_s)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(component(&dialog, qPrintable(press)), Qt::LeftButton);
        });
        const ExportChoice answer = dialog.choose();
        QVERIFY(dialog.isHidden());
        QCOMPARE(chosen, 1);
        QCOMPARE(answer.type, type);
        QCOMPARE(answer.showOptions, type != 0 && options);
    }

    // The options dialog shows what the format offers, keeps the first page
    // before the last, and gives what was chosen; cancelled, it changes nothing.
    void exportOptionsDialog()
    {
        appState().Language = 2;
        ExportOptionsDialog dialog;
        ExportSettings settings;
        QStringList clipped;
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(component(&dialog, "FirstPage")->isVisible());
            QVERIFY(component(&dialog, "Resolution")->isVisible());
            QVERIFY(!component(&dialog, "Quality")->isVisible());
            auto* first = component<QSpinBox>(&dialog, "FirstPage");
            auto* last = component<QSpinBox>(&dialog, "LastPage");
            QCOMPARE(first->value(), 1);
            QCOMPARE(last->value(), 3);
            QCOMPARE(last->maximum(), 3);
            last->setValue(2);
            first->setValue(3); // the last page follows
            QCOMPARE(last->value(), 3);
            last->setValue(2); // and the first follows back
            QCOMPARE(first->value(), 2);
            component<QSpinBox>(&dialog, "Resolution")->setValue(300);
            saveScreenshot(&dialog, u"export-options"_s);
            clipped = clippedTexts(&dialog);
            QTest::mouseClick(component(&dialog, "Confirm"), Qt::LeftButton);
        });
        QVERIFY(dialog.ask(ExportOption::Pages | ExportOption::Resolution, 3, settings));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", "_s)));
        QCOMPARE(dialog.windowTitle(), u"Параметры экспорта"_s);
        QCOMPARE(settings.firstPage, 2);
        QCOMPARE(settings.lastPage, 2);
        QCOMPARE(settings.dotsPerInch, 300.0);
        QCOMPARE(settings.jpegQuality, ExportSettings().jpegQuality);

        const ExportSettings chosen = settings;
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(component(&dialog, "Quality")->isVisible());
            component<QSpinBox>(&dialog, "Quality")->setValue(40);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QVERIFY(!dialog.ask(ExportOption::Pages | ExportOption::Quality, 3, settings));
        QCOMPARE(settings, chosen);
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
        QCOMPARE(dialog.windowTitle(), u"Экспорт отчета"_s);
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

/*
 * Checks how the program comes up: its global start values, the loading window, the moment its
 * dialogs are made, the application choice, unusable settings files and a start that has to give
 * up. The tests share appState() and Matrices(), so init() resets both before a test begins. Some
 * tests start the fixture, others build windows themselves on RealServices or ScriptedServices;
 * cleanup() calls finish() after both kinds. Where a real modal dialog opens, a zero timer is
 * queued first, because the call that shows the dialog returns only once it is closed.
 */
#include "core/analysis/Analysis.h"
#include "core/analysis/GlobalState.h"
#include "core/app/AppState.h"
#include "core/app/Matrix.h"
#include "core/files/AnalysisFileCommands.h"
#include "core/files/RecentAnalyses.h"
#include "gui/app/LoadingWindow.h"
#include "gui/app/ProgramWindows.h"
#include "gui/services/RealServices.h"
#include "support/BrokenFiles.h"
#include "support/FilePermissions.h"
#include "support/MainWindowFixture.h"
#include "support/WindowLayout.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class tst_Startup : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

private slots:
    void init() { resetGlobalState(); }
    void cleanup() { m_program.finish(); }

    void startValuesBeforeAnyWindow()
    {
        // Both values are spoiled first, so that the checks below prove a reset and not merely
        // start values that nobody touched.
        Matrices()[3].cell(1, 1) = 5;
        appState().ReportInProgress = true;
        resetGlobalState();
        QCOMPARE(Matrices()[3].cell(1, 1), 0.0);
        // Matrix 2 starts with contents of its own: a reset that merely zeroed the matrices would
        // give a determinant of 0 here, not -4.
        QCOMPARE(Determinant(Matrices()[2]), -4.0);
        QVERIFY(!appState().ReportInProgress);
        QCOMPARE(appState().Language, 2);
    }

    void loadingWindowJoinsTheCommandLine()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("Plant 7 north.DMC"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Splitting at the spaces cuts the path as an unquoted command line would: its last words
        // are "7" and "north.DMC". The window has to join the words after the program name with
        // single spaces to get the path back.
        const QStringList words = (QStringLiteral("ampelon ") + name).split(QLatin1Char(' '));

        TLoadscr loading(words);
        QCOMPARE(loading.size(), QSize(418, 300));
        QVERIFY(loading.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(appState().StartFileName, name);
        QVERIFY(appState().OpenStartFile);
    }

    // The loading window draws its picture, and the version under the name.
    void loadingWindowShowsThePictureAndTheVersion()
    {
        TLoadscr loading({ QStringLiteral("ampelon") });
        const QImage drawn = loading.grab().toImage();
        saveScreenshot(&loading, QStringLiteral("loading"));
        QCOMPARE(drawn.pixelColor(200, 3), QColor(0x3c, 0x6e, 0x9f)); // the top band
        QCOMPARE(drawn.pixelColor(20, 250), QColor(Qt::white));
        // The version is drawn in its colour between the name and the bottom band.
        int versionPixels = 0;
        // The area covers 218 by 25 pixels, 5450 in all. White has a blue part of 255, so a value
        // below 200 marks a pixel of the text. Asking for more than 100 such pixels leaves room
        // for differences in font rendering.
        for (int y = 245; y < 270; ++y) {
            for (int x = 100; x < 318; ++x)
                versionPixels += drawn.pixelColor(x, y).blue() < 200;
        }
        QVERIFY2(versionPixels > 100, qPrintable(QString::number(versionPixels)));
    }

    void missingCommandLineFileIsIgnored()
    {
        TLoadscr loading(
            { QStringLiteral("ampelon"), QStringLiteral("/no/such"), QStringLiteral("file.DMC") });
        // The joined name is kept although no such file exists, so a name in StartFileName does
        // not mean that there is a file to open; OpenStartFile tells that.
        QCOMPARE(appState().StartFileName, QStringLiteral("/no/such file.DMC"));
        QVERIFY(!appState().OpenStartFile);

        resetGlobalState();
        TLoadscr empty({ QStringLiteral("ampelon") });
        QVERIFY(appState().StartFileName.isEmpty());
        QVERIFY(!appState().OpenStartFile);
    }

    // The main window and the shared translations are made at start; a dialog
    // when it is first shown, in the program's language, and kept for the run.
    void dialogsAreMadeWhenFirstShown()
    {
        TemporarySettings settings;
        RealServices services;
        ProgramWindows windows(services);
        windows.installDialogs(services);
        QVERIFY(windows.created());
        // Compares the class names in the meta objects, so the dialogs' headers are not needed
        // here. topLevelWidgets() lists hidden widgets too, therefore an empty result means that a
        // dialog was not made, not just that it is out of sight.
        const auto topLevel = [](const char* className) {
            QList<QWidget*> found;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (QLatin1String(widget->metaObject()->className()) == QLatin1String(className))
                    found << widget;
            return found;
        };
        QCOMPARE(topLevel("TFANFORM").size(), 1);
        QCOMPARE(topLevel("TTranslation_Form").size(), 1);
        for (const char* name : { "TAboutBox", "TEMAILREPORT", "TAPPSEL2", "TEngForm", "TMULTIP",
                 "TCLG", "TExportForm" })
            QVERIFY2(topLevel(name).isEmpty(), name);

        QStringList titles;
        // Showing the dialog twice proves that it can be opened again after a reject(), and the
        // count of 1 afterwards that the second showing left no further TAboutBox behind.
        for (int time = 0; time < 2; ++time) {
            // Fires inside the dialog's own event loop, when the dialog is already the active
            // modal widget. Without this queued reject() the call to showProgramDialog() below
            // would wait for a user.
            QTimer::singleShot(0, [&titles] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                titles << dialog->windowTitle();
                qobject_cast<QDialog*>(dialog)->reject();
            });
            services.showProgramDialog(ProgramDialogKind::About);
        }
        QCOMPARE(titles, QStringList(2, QStringLiteral("О программе Ampelon®")));
        QCOMPARE(topLevel("TAboutBox").size(), 1);
    }

    void newAnalysisFromTheMainMenuAsksForTheApplication()
    {
        m_program.start(StartOptions().withAllWindows().inItsOwnLanguage());
        m_program.services().setNextDialogResult(PumpChosen);
        m_program.click("SpeedButton10");
        QCOMPARE(
            m_program.services().programDialogs(), QList { ProgramDialogKind::ApplicationSelect });
        QVERIFY(m_program.analysis().state().PumpActive);
        QVERIFY(m_program.shown("CalcPanel") || m_program.shown("GUIDEPANEL"));
    }

    // The program's services show its own application select dialog and
    // return the choice made in it.
    void theApplicationSelectDialogAnswersTheRequest()
    {
        TemporarySettings settings;
        RealServices services;
        ProgramWindows windows(services);
        windows.installDialogs(services);
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("AppSelect"));
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
        });
        QCOMPARE(services.showProgramDialog(ProgramDialogKind::ApplicationSelect), int(PumpChosen));
    }

    void brokenSettingsFilesGiveStartValues_data()
    {
        QTest::addColumn<BrokenFile>("broken");
        QTest::newRow("garbage bytes") << BrokenFile::Garbage;
        QTest::newRow("folder") << BrokenFile::Folder;
        // Opening a FIFO for reading normally waits for a writer, so a start that simply opened
        // whatever it found would hang in this row.
        QTest::newRow("FIFO") << BrokenFile::Fifo;
        QTest::newRow("unreadable file") << BrokenFile::Unreadable;
    }

    // Whatever stands in the place of the two settings files, the program
    // starts at once with the settings' defaults and an empty recent list,
    // and the recent list works for the run.
    void brokenSettingsFilesGiveStartValues()
    {
        QFETCH(BrokenFile, broken);
        // A privileged process such as root's can read a file whatever its permission bits say.
        // The row would then test a readable file, so it is skipped.
        if (broken == BrokenFile::Unreadable && !honourFilePermissions())
            QSKIP("file permissions cannot be made to apply to this process");
        TemporarySettings settings;
        for (const char* store : { "/VELMORA/KRV/SETUP.ini", "/VELMORA/AMPEL/SETUP.ini" })
            QVERIFY(makeBrokenFile(settings.path() + QLatin1String(store), broken));

        ScriptedServices services;
        TFANFORM window(services);
        QVERIFY(window.created());
        window.show();
        const AppState& state = appState();
        QCOMPARE(state.CurrencyCode, 3);
        QCOMPARE(state.FanPressureUnit, 0);
        QCOMPARE(state.NumberNotation, 0);
        QVERIFY(state.ShowIntroScreen);
        QCOMPARE(state.RecentFiles, RecentList {});

        const QString saved = settings.path() + QStringLiteral("/plant.DMC");
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        window.analysis().fileCommands().AddRecentAnalysis(saved);
        QCOMPARE(state.RecentFiles[0], saved);
        QVERIFY(window.findChild<QAction*>(QStringLiteral("HIS1"))->isVisible());
    }

    // Makes create() run out of room at its very end: 300 - 59 + 1 gives 242 parameters counted
    // beforehand, and 59 registrations on top of them reach 301. The failure has to show as a
    // false result, one error message and an exit status, with MainFormReady still unset.
    void registrationFaultEndsTheProgram()
    {
        TemporarySettings settings;
        ScriptedServices services;
        Analysis analysis(services);
        // the start-up set's last registration is the 301st
        analysis.parameters().values.setCount(300 - 59 + 1);
        QVERIFY(!analysis.create());
        // The scripted services record the requested exit status instead of ending the process,
        // which lets the test go on and read it.
        QCOMPARE(services.terminationStatus(), std::optional<int>(1));
        QCOMPARE(services.messages().size(), 1);
        QCOMPARE(services.messages().first().text,
            QStringLiteral("Maximum number of parameters exceeded !"));
        QCOMPARE(services.messages().first().kind, DialogKind::Error);
        QCOMPARE(services.messages().first().buttons, DialogButtons(DialogButton::Ok));
        QVERIFY(!appState().MainFormReady);
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"

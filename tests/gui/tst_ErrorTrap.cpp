// The error trap on the real main window, in the program's own application
// object: a failure thrown by a command and caught by no handler is reported,
// ends the program with a failure status and keeps a modified analysis in the
// recovery file, which the next start offers to open.
#include "core/app/AppState.h"
#include "core/files/RecoveryFile.h"
#include "gui/app/ErrorTrap.h"
#include "gui/app/ProgramApplication.h"
#include "gui/dialogs/TAboutBox.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <stdexcept>

using Failure = std::function<void()>;
Q_DECLARE_METATYPE(Failure)

class tst_ErrorTrap : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;
    std::unique_ptr<QTemporaryDir> m_folder;

    TFANFORM& window() const { return m_program.window(); }
    ScriptedServices& services() const { return m_program.services(); }
    AnalysisState& state() const { return window().analysis().state(); }

    // The program as it runs: the about box, created right after the main
    // window, installs the trap. A click on `button` then runs a command that
    // fails and that no handler catches.
    void failOnClick(const char* button, const Failure& failure)
    {
        ErrorTrap trap(services(), window().analysis());
        TAboutBox about(services(), trap);
        window().form().setCommand({ button }, failure);
        QTest::mouseClick(m_program.get<QAbstractButton>(button), Qt::LeftButton);
    }

    static void divisionByZero() { throw std::domain_error("Division by zero"); }

    // A fan analysis saved by the user, then changed in the window.
    QString changedSavedAnalysis()
    {
        window().commands().FanAnalysisClick();
        window().analysis().showWizard();
        m_program.enter("QNUM1", QStringLiteral("North wing"));
        for (const auto& [name, value] :
            { std::pair { "A122", "40" }, { "A105", "50" }, { "A125", "50" }, { "A109", "15000" },
                { "A104", "0.12" }, { "A101", "16" }, { "A102", "5.5" }, { "A126", "1200" } })
            m_program.enter(name, QLatin1String(value));
        const QString fileName = m_folder->filePath(QStringLiteral("north wing.DMC"));
        services().setNextFileName(fileName);
        if (!window().fileCommands().SaveAsClick())
            return {};
        m_program.enter("A126", QStringLiteral("1500"));
        services().clearRecords();
        return fileName;
    }

    static QByteArray contentsOf(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The program starts again; `answer` is given to its first question.
    void startAgain(int answer)
    {
        m_program.stop();
        m_program.start();
        services().setNextAnswer(answer);
        QTRY_VERIFY(!services().messages().isEmpty());
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_program.start();
        // The recovery file goes to the test's own data folder.
        QVERIFY(RecoveryFile::path().startsWith(qEnvironmentVariable("XDG_DATA_HOME") + u'/'));
    }

    void cleanup() { m_program.finish(); }

    void failureIsReportedAndEndsTheProgram_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("text");

        QTest::newRow("with a message")
            << Failure(divisionByZero)
            << QStringLiteral("EXCEPTION ERROR : Division by zero Program Aborted !");
        QTest::newRow("without a message")
            << Failure([] { throw 7; })
            << QStringLiteral("EXCEPTION ERROR : Unknown exception Program Aborted !");
    }

    // No analysis is open: the message, the end, and nothing kept.
    void failureIsReportedAndEndsTheProgram()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, text);

        failOnClick("SpeedButton5", failure);

        QCOMPARE(services().messages().size(), 1);
        const auto& shown = services().messages().first();
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.kind, DialogKind::Error);
        QCOMPARE(shown.buttons, DialogButtons(DialogButton::Ok));
        QCOMPARE(services().terminationStatus(), std::optional<int>(ErrorTrap::AbortStatus));
        QVERIFY(ErrorTrap::AbortStatus != 0);
        QVERIFY(!QFile::exists(RecoveryFile::path()));
    }

    // Without a trap installed, the failure is none of the program's business.
    void trapLeavesWithTheAboutBox()
    {
        {
            ErrorTrap trap(services(), window().analysis());
            TAboutBox about(services(), trap);
            QCOMPARE(ProgramApplication::instance()->errorTrap(), &trap);
        }
        QCOMPARE(ProgramApplication::instance()->errorTrap(), nullptr);
    }

    void unchangedAnalysisLeavesNoRecoveryFile()
    {
        const QString saved = changedSavedAnalysis();
        QVERIFY(!saved.isEmpty());
        QVERIFY(window().fileCommands().SaveFileClick());
        QVERIFY(!state().Modified);

        failOnClick("BitBtn2", divisionByZero);
        QCOMPARE(services().terminationStatus(), std::optional<int>(ErrorTrap::AbortStatus));
        QVERIFY(!QFile::exists(RecoveryFile::path()));

        // and the next start asks nothing
        m_program.stop();
        m_program.start();
        QTest::qWait(50);
        QVERIFY(services().messages().isEmpty());
        QVERIFY(window().analysis().mainMenuShown());
    }

    void changedAnalysisIsOfferedAtTheNextStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("open it") << int(ResultYes);
        QTest::newRow("decline") << int(ResultNo);
    }

    void changedAnalysisIsOfferedAtTheNextStart()
    {
        QFETCH(int, answer);

        const QString saved = changedSavedAnalysis();
        QVERIFY(!saved.isEmpty());
        const QByteArray savedBytes = contentsOf(saved);
        const auto recent = appState().RecentFiles;

        failOnClick("BitBtn2", divisionByZero);

        QCOMPARE(services().messageKeys(), QStringList { QString() });
        QCOMPARE(services().terminationStatus(), std::optional<int>(ErrorTrap::AbortStatus));
        // Kept apart from the user's file, which stays as saved; the analysis
        // stays bound to its file and nothing joins the recent list.
        QVERIFY(QFile::exists(RecoveryFile::path()));
        QCOMPARE(contentsOf(saved), savedBytes);
        QCOMPARE(state().CurrentFileName, saved);
        QCOMPARE(appState().RecentFiles, recent);

        startAgain(answer);
        QCOMPARE(services().messageKeys(), QStringList { QStringLiteral("IDS_94") });
        const auto& question = services().messages().first();
        QCOMPARE(question.text,
            QStringLiteral("The program ended unexpectedly. Open the analysis it saved?"));
        QCOMPARE(question.kind, DialogKind::Confirmation);
        QCOMPARE(question.buttons, DialogButtons(DialogButton::Yes | DialogButton::No));
        QVERIFY(!QFile::exists(RecoveryFile::path()));

        if (answer == ResultNo) {
            QVERIFY(!state().analysisActive());
            QVERIFY(window().analysis().mainMenuShown());
            return;
        }
        // The analysis as it was when the program failed, not yet saved:
        // saving asks for a name, the project's, in the user's folder.
        QVERIFY(state().FanActive);
        QCOMPARE(m_program.text("A126"), QStringLiteral("1,500"));
        QCOMPARE(m_program.text("A122"), QStringLiteral("40.0"));
        QCOMPARE(m_program.text("QNUM1"), QStringLiteral("North wing"));
        QVERIFY(state().Modified);
        QVERIFY(state().CurrentFileName.isEmpty());
        QCOMPARE(window().windowTitle(),
            QStringLiteral("Ampelon® Fan Application > Project: North wing"));

        services().clearRecords();
        QVERIFY(!window().fileCommands().SaveFileClick());
        QCOMPARE(services().fileDialogs().size(), 1);
        QCOMPARE(services().fileDialogs().first().fileName, QStringLiteral("North wing.DMC"));
        QVERIFY(!services().fileDialogs().first().folder.startsWith(
            qEnvironmentVariable("XDG_DATA_HOME")));
        QCOMPARE(appState().RecentFiles, recent);
    }
};

int main(int argc, char* argv[])
{
    ProgramApplication application(argc, argv);
    tst_ErrorTrap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ErrorTrap.moc"

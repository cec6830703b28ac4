/*
 * Checks that an analysis written to a DMC file comes back unchanged, and what saving, opening and
 * reopening do to the current file name, the modified flag, the caption, the recent list and the
 * folder where dialogs start. Round trips record windowContents(), save with saveAs(), restart the
 * program with stop() and start() so that no value can survive in the window, then open the file
 * and compare. Answers and file names are queued before the call that uses them; a save dialog
 * without a name counts as cancelled. The temporary folder stays through such restarts.
 */
#include "core/app/AppState.h"
#include "core/files/AnalysisFileCommands.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Opening, saving and the recent analyses, on the real main window: files
// are written and read in a temporary folder, dialogs are answered by the
// scripted services.
class tst_AnalysisFiles : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;
    // Held by pointer so that init can give each test a new, empty folder.
    std::unique_ptr<QTemporaryDir> m_folder;

    // Asks the fixture for the window on each call, so tests can go on using files() after a
    // restart without holding on to a reference from before it.
    AnalysisFileCommands& files() const { return m_program.window().fileCommands(); }
    ScriptedServices& services() const { return m_program.services(); }
    QString path(const QString& name) const { return m_folder->filePath(name); }

    // A fan analysis with every kind of content: step-2 data, customer data,
    // a named cost line, outlet dampers, a curve not horizontal at point 1
    // and the flow lock on the efficiency.
    void startFanAnalysis()
    {
        m_program.startAnalysis(Application::Fan);
        m_program.enter("QNUM1", QStringLiteral("North wing"));
        // Naming std::pair in the first element fixes the type of the list; the braces after it
        // are converted to that type.
        for (const auto& [name, value] :
            { std::pair { "A122", "40" }, { "A105", "50" }, { "A125", "50" }, { "A109", "15000" },
                { "A104", "0.12" }, { "A101", "16" }, { "A102", "5.5" }, { "A126", "1200" } })
            m_program.enter(name, QLatin1String(value));
        m_program.setText("PREPFOR", QStringLiteral("Anna Petrova"));
        m_program.setText("EmailFor", QStringLiteral("anna@example.org"));
        m_program.setText("AddressFor2", QStringLiteral("Building 2"));
        m_program.setText("OTHER1_INI_C", QStringLiteral("Crane hire"));
        // R5 and HORIZ are checked when a fan analysis starts, so the choice of R4 and the cleared
        // HORIZ differ from the start values. A file that lost them would show up in the round
        // trip.
        m_program.button("R4")->click();
        m_program.button("HORIZ")->setChecked(false);
        m_program.button("LOCKA144")->setChecked(true);
        // Tests that expect a save to clear the flag, or a failed one to keep it, build on its
        // being set here.
        QVERIFY(m_program.analysis().state().Modified);
        // Drops what was recorded while filling in, so that later counts of messages and dialogs
        // start from zero.
        services().clearRecords();
    }

    // Everything the window shows of an analysis that a file keeps.
    QStringList windowContents() const
    {
        QStringList contents;
        // Numbers in this range that have no field are skipped.
        for (int number = 101; number <= 159; ++number)
            if (auto* field
                = m_program.window().findChild<QLineEdit*>(QStringLiteral("A%1").arg(number)))
                contents << field->objectName() + QLatin1Char('=') + field->text();
        for (const char* name : { "QNUM", "QNUM1", "PREPFOR", "Titlefor", "Companyfor",
                 "AddressFor", "AddressFor2", "ZipFor", "CountryFor", "Telfor", "Faxfor",
                 "EmailFor", "OTHER1_INI_C", "OTHER2_INI_C", "OTHER1_INI_D", "OTHER3_ANU_D" })
            contents << QLatin1String(name) + QLatin1Char('=') + m_program.text(name);
        for (const char* name : { "HORIZ", "LOCKA144", "LOCKA149", "R1", "R2", "R4", "R5" })
            contents << QLatin1String(name) + QLatin1Char('=')
                    + QString::number(m_program.checked(name));
        contents << QStringLiteral("fan=%1 pump=%2")
                        .arg(m_program.analysis().state().FanActive)
                        .arg(m_program.analysis().state().PumpActive);
        return contents;
    }

    // Queues the name for the dialog and runs Save As; false means that nothing was saved, be it
    // cancelled, refused or failed.
    bool saveAs(const QString& name)
    {
        services().setNextFileName(name);
        return files().SaveAsClick();
    }

    // A file that cannot be opened gives the same empty result as an empty file.
    QByteArray contentsOf(const QString& fileName) const
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Gives entries such as "HIS1 /plans/a.DMC". With the slot number in the text, a comparison
    // also catches a path shown in the wrong slot.
    QStringList visibleRecentEntries() const
    {
        QStringList entries;
        for (int i = 1; i <= 4; ++i) {
            auto* entry = m_program.get<QAction>(QStringLiteral("HIS%1").arg(i));
            if (entry->isVisible())
                entries << QStringLiteral("HIS%1 %2").arg(i).arg(entry->text());
        }
        return entries;
    }

    // A saved fan analysis with one line changed by `edit`.
    QString savedFileWith(const QByteArray& from, const QByteArray& to)
    {
        startFanAnalysis();
        const QString fileName = path(QStringLiteral("edited.DMC"));
        if (!saveAs(fileName))
            return {};
        QByteArray bytes = contentsOf(fileName);
        bytes.replace(from, to);
        QFile file(fileName);
        // Opening for writing empties the file first. The QFile is closed when the function
        // returns, so the caller finds the bytes on disk.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return fileName;
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_program.start();
    }

    void cleanup()
    {
        // The program ends before the folder with its files is removed.
        m_program.finish();
        m_folder.reset();
    }

    void fanAndPumpAnalysesComeBackAsSaved_data()
    {
        QTest::addColumn<bool>("pump");
        QTest::newRow("fan, Pa and l/s, kW, euro") << false;
        QTest::newRow("pump, m wg and m3/h") << true;
    }

    void fanAndPumpAnalysesComeBackAsSaved()
    {
        QFETCH(bool, pump);
        AppState& state = appState();
        // Units, power and currency are set by hand, so that the file has settings of its own to
        // bring back after the restart.
        state.FanPressureUnit = 2;
        state.FanFlowUnit = 3;
        state.PumpPressureUnit = 2;
        state.PumpFlowUnit = 2;
        state.PowerUnit = 1;
        state.PowerUnitText = QStringLiteral("kW");
        state.PowerFactor = 1.0;
        state.CurrencyCode = 2;
        state.CurrencySymbol = QStringLiteral("€");
        if (pump) {
            m_program.startAnalysis(Application::Pump);
            m_program.enter("QNUM1", QStringLiteral("Chiller loop"));
            for (const auto& [name, value] :
                { std::pair { "A120", "30" }, { "A121", "10" }, { "A123", "5" }, { "A122", "30" },
                    { "A105", "30" }, { "A125", "30" }, { "A109", "9000" }, { "A104", "0.15" } })
                m_program.enter(name, QLatin1String(value));
            m_program.button("R1")->click();
            // Cyrillic letters and guillemets check that text outside Latin-1 survives the file.
            m_program.setText("Companyfor", QStringLiteral("ООО «Тепло»"));
        } else {
            startFanAnalysis();
        }
        // Taken before saving, so the comparison after reopening also covers a value that saving
        // itself would change.
        const QStringList saved = windowContents();

        const QString fileName = path(QStringLiteral("analysis"));
        QVERIFY2(saveAs(fileName), qPrintable(services().messageKeys().join(QLatin1Char(' '))));
        QVERIFY(QFile::exists(fileName + QStringLiteral(".DMC")));
        QVERIFY(!m_program.analysis().state().Modified);

        // A freshly started program with other settings opens the file.
        m_program.stop();
        m_program.start();
        // Shows that the restart took the power unit back to 0; the 1 found after opening can then
        // come just from the file.
        QCOMPARE(appState().PowerUnit, 0);
        QVERIFY(files().OpenAnalysis(fileName + QStringLiteral(".DMC")));
        QCOMPARE(services().messageKeys(), QStringList());
        QCOMPARE(windowContents(), saved);
        QCOMPARE(appState().PowerUnit, 1);
        QCOMPARE(appState().PowerUnitText, QStringLiteral("kW"));
        QCOMPARE(appState().CurrencyCode, 2);
        QCOMPARE(appState().CurrencySymbol, QStringLiteral("€"));
        // Pressure is 2 for both applications, but flow is 3 for the fan and 2 for the pump, so
        // mixed-up flow units would be noticed.
        QCOMPARE(pump ? appState().PumpPressureUnit : appState().FanPressureUnit, 2);
        QCOMPARE(pump ? appState().PumpFlowUnit : appState().FanFlowUnit, pump ? 2 : 3);
        QCOMPARE(m_program.analysis().state().CurrentFileName, fileName + QStringLiteral(".DMC"));
        QVERIFY(!m_program.analysis().state().Modified);
        QCOMPARE(m_program.window().windowTitle(),
            QStringLiteral("Ampelon®") + QLatin1String(pump ? " Pump" : " Fan")
                + QStringLiteral(" Application > Project: ") + m_program.text("QNUM"));
        // The first wizard step is shown, with the step-2 view on top.
        QCOMPARE(m_program.wizardPage(), 0);
        QVERIFY(m_program.shown("CalcPanel"));
        QVERIFY(m_program.shown("Step2"));
        // Saving it again writes the same file, apart from the date line.
        const QByteArray first = contentsOf(fileName + QStringLiteral(".DMC"));
        // No name is queued: opening made this file the current one, so Save writes to it without
        // a dialog.
        QVERIFY(files().SaveFileClick());
        QCOMPARE(contentsOf(fileName + QStringLiteral(".DMC")), first);
    }

    void saveAsProposesAName_data()
    {
        QTest::addColumn<QString>("currentFile");
        QTest::addColumn<QString>("projectName");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("project name") << QString() << "North wing"
                                      << "North wing.DMC";
        // With neither a file nor a project name the dialog proposes a fixed default.
        QTest::newRow("no project name") << QString() << QString() << "QVRProject.DMC";
        // The current file wins over the project name and is proposed with its whole path.
        QTest::newRow("current file") << "/plans/a.DMC"
                                      << "North wing"
                                      << "/plans/a.DMC";
    }

    void saveAsProposesAName()
    {
        QFETCH(QString, currentFile);
        QFETCH(QString, projectName);
        QFETCH(QString, proposed);
        startFanAnalysis();
        m_program.setText("QNUM1", projectName);
        // Set directly; the path need not exist, because the cancelled dialog keeps it from being
        // written.
        m_program.analysis().state().CurrentFileName = currentFile;
        // The dialog is cancelled: nothing is written, the caption loses the project.
        QVERIFY(!files().SaveAsClick());
        QCOMPARE(services().fileDialogs().size(), 1);
        QCOMPARE(services().fileDialogs().front().fileName, proposed);
        QVERIFY(services().fileDialogs().front().filter.contains(QLatin1String("*.DMC")));
        QCOMPARE(m_program.window().windowTitle(), QStringLiteral("Ampelon®"));
        QVERIFY(m_program.analysis().state().Modified);
    }

    void saveOfAnUnsavedAnalysisAsksForAName()
    {
        startFanAnalysis();
        // Without a current file Save turns to the file dialog; no name is queued, so it is
        // cancelled and the result is false.
        QVERIFY(!files().SaveFileClick());
        QCOMPARE(services().fileDialogs().front().fileName, QStringLiteral("North wing.DMC"));
        // Nothing opened or saved yet: the documents, or home when there are none.
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(services().fileDialogs().front().folder,
            QFileInfo(documents).isDir() ? documents : QDir::homePath());
        // Save Analysis shows the project caption again after a cancelled dialog.
        QCOMPARE(m_program.window().windowTitle(),
            QStringLiteral("Ampelon® Fan Application > Project: North wing"));
        QVERIFY(m_program.analysis().state().Modified);
    }

    // Open and Save As start in one folder: the one of the analysis opened or
    // saved last, kept for the next start of the program.
    void openAndSaveStartInTheFolderUsedLast()
    {
        QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("opened")));
        QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("saved")));
        startFanAnalysis();
        QVERIFY(saveAs(path(QStringLiteral("saved/plant"))));
        // An empty name cancels the dialog, but the request is still recorded, so the folder it
        // started in can be read.
        services().setNextFileName(QString());
        files().OpenFileClick();
        QCOMPARE(services().fileDialogs().last().folder, path(QStringLiteral("saved")));
        QVERIFY(services().fileDialogs().last().fileName.isEmpty());

        // Copied behind the program's back, so the program can learn of the folder "opened" just
        // by opening the copy.
        QVERIFY(QFile::copy(path(QStringLiteral("saved/plant.DMC")),
            path(QStringLiteral("opened/copy.DMC"))));
        services().setNextFileName(path(QStringLiteral("opened/copy.DMC")));
        files().OpenFileClick();
        QVERIFY(m_program.analysis().state().FanActive);
        services().setNextFileName(QString());
        // Save As must now start where the last analysis was opened, even though the last save
        // went to the folder "saved".
        QVERIFY(!files().SaveAsClick());
        QCOMPARE(services().fileDialogs().last().folder, path(QStringLiteral("opened")));

        // Across the restart the folder can come back just from the stored settings.
        m_program.stop();
        m_program.start();
        services().setNextFileName(QString());
        m_program.window().fileCommands().OpenFileClick();
        QCOMPARE(services().fileDialogs().last().folder, path(QStringLiteral("opened")));
        // The folder has gone by the next start: the dialogs fall back.
        QVERIFY(QDir(path(QStringLiteral("opened"))).removeRecursively());
        m_program.stop();
        m_program.start();
        services().setNextFileName(QString());
        m_program.window().fileCommands().OpenFileClick();
        // Which folder the dialogs fall back to is left open; it has to be one that exists.
        QVERIFY(QFileInfo(services().fileDialogs().last().folder).isDir());
    }

    void everyAnalysisIsSavedAsDMC_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // A foreign extension is replaced, not kept in front of the new one: report.DMC and not
        // report.txt.DMC.
        QTest::newRow("report.txt") << "report.txt"
                                    << "report.DMC";
        QTest::newRow("plant") << "plant"
                               << "plant.DMC";
        QTest::newRow("lower-case dmc") << "plant.dmc"
                                        << "plant.DMC";
        // The dot belongs to the folder. Cutting the whole path at its last dot would turn
        // "v1.2/plant" into "v1.DMC", outside the folder.
        QTest::newRow("dot in the folder") << "v1.2/plant"
                                           << "v1.2/plant.DMC";
    }

    void everyAnalysisIsSavedAsDMC()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        // Made for every row, though just the last one saves into it.
        QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("v1.2")));
        startFanAnalysis();
        QVERIFY(saveAs(path(chosen)));
        QVERIFY(QFile::exists(path(written)));
        QVERIFY(chosen == written || !QFile::exists(path(chosen)));
        // The current file and the recent list must hold the name as written, not as chosen, or a
        // later open would look for a file that does not exist.
        QCOMPARE(m_program.analysis().state().CurrentFileName, path(written));
        QCOMPARE(appState().RecentFiles[0], path(written));
    }

    void replacingAFileAsksFirst()
    {
        const QString fileName = path(QStringLiteral("plant.DMC"));
        QFile old(fileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier analysis\r\n");
        // Closing flushes the text to disk before the program meets the file.
        old.close();
        startFanAnalysis();

        // No keeps the old contents to the byte and leaves the analysis modified; Yes further down
        // replaces the file and clears the flag.
        services().setNextAnswer(ResultNo);
        QVERIFY(!saveAs(fileName));
        QCOMPARE(services().messages().size(), 1);
        QCOMPARE(services().messages().front().key, QStringLiteral("IDS_46"));
        // The path stands directly in front of the sentence, in the form of the platform, with
        // backslashes on Windows.
        QCOMPARE(services().messages().front().text,
            QDir::toNativeSeparators(fileName)
                + QStringLiteral("File already exists! Do you want to replace it?"));
        QCOMPARE(services().messages().front().kind, DialogKind::Warning);
        QCOMPARE(contentsOf(fileName), QByteArray("earlier analysis\r\n"));
        QVERIFY(m_program.analysis().state().Modified);
        // The caption is updated even so.
        QCOMPARE(m_program.window().windowTitle(),
            QStringLiteral("Ampelon® Fan Application > Project: North wing"));

        services().setNextAnswer(ResultYes);
        QVERIFY(saveAs(fileName));
        QVERIFY(contentsOf(fileName).startsWith("[FILE INFO]\r\n"));
        QVERIFY(!m_program.analysis().state().Modified);
    }

    // A write that fails leaves the earlier file, the modified flag and the
    // recent list as they were, and says so.
    void aFailedWriteKeepsTheWork()
    {
        startFanAnalysis();
        // The folder "gone" is not created, so the dialog yields a name that cannot be written.
        const QString missingFolder = path(QStringLiteral("gone/plant.DMC"));
        QVERIFY(!saveAs(missingFolder));
        QCOMPARE(services().messages().size(), 1);
        // What failed is told in the language of the shared messages, Russian.
        QCOMPARE(services().messages().front().text,
            QStringLiteral("FILE ERROR !\n\nПапка %1 не существует.")
                .arg(QDir::toNativeSeparators(path(QStringLiteral("gone")))));
        QVERIFY(m_program.analysis().state().Modified);
        QCOMPARE(appState().RecentFiles[0], QString());
        // The name is taken over just after a successful write; otherwise the next Save would go
        // to the bad path without asking.
        QCOMPARE(m_program.analysis().state().CurrentFileName, QString());

        // Save Analysis to a bound name that cannot be written (a folder).
        const QString folder = path(QStringLiteral("plant.DMC"));
        // A folder with the name of the file makes the write fail on any platform and needs no
        // change of access rights.
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("plant.DMC")));
        // Bound by hand so that Save goes straight to writing, without a dialog that could offer
        // another name.
        m_program.analysis().state().CurrentFileName = folder;
        services().clearRecords();
        QVERIFY(!files().SaveFileClick());
        QCOMPARE(services().messages().back().text,
            QStringLiteral("FILE ERROR !\n\n%1 — это папка, а не файл.")
                .arg(QDir::toNativeSeparators(folder)));
        QVERIFY(m_program.analysis().state().Modified);
        QCOMPARE(appState().RecentFiles[0], QString());
    }

    void recentListKeepsEachNameOnce()
    {
        startFanAnalysis();
        const QString fileName = path(QStringLiteral("plant.DMC"));
        QVERIFY(saveAs(fileName));
        QVERIFY(saveAs(fileName));
        // The second save pushed it again; the refresh emptied the copy.
        QCOMPARE(appState().RecentFiles[0], fileName);
        QCOMPARE(appState().RecentFiles[1], QString());
        QCOMPARE(visibleRecentEntries(), QStringList { QStringLiteral("HIS1 ") + fileName });
        // The submenu itself is shown, since it has an entry to offer.
        QVERIFY(m_program.get<QMenu>("REOPEN1")->menuAction()->isVisible());
        // The store holds both until the next addition cleans it.
        QCOMPARE(m_program.mainWindowStore().value(QStringLiteral("FHIS/H2")).toString(), fileName);
    }

    void reopeningKeepsTheOrderOpeningMovesToTheTop()
    {
        startFanAnalysis();
        const QString first = path(QStringLiteral("first.DMC"));
        const QString second = path(QStringLiteral("second.DMC"));
        QVERIFY(saveAs(first));
        QVERIFY(saveAs(second));
        // The newest name comes first, so the second save pushed the first one down to HIS2.
        QCOMPARE(visibleRecentEntries(),
            QStringList({ QStringLiteral("HIS1 ") + second, QStringLiteral("HIS2 ") + first }));

        // Opens the file from the list. It becomes the current file, yet stays second in the list,
        // unlike the same file opened through the dialog below.
        m_program.trigger("HIS2");
        QCOMPARE(m_program.analysis().state().CurrentFileName, first);
        QCOMPARE(appState().RecentFiles[0], second);

        services().setNextFileName(first);
        m_program.trigger("btnOpen");
        QCOMPARE(m_program.analysis().state().CurrentFileName, first);
        QCOMPARE(appState().RecentFiles[0], first);
        QCOMPARE(services().fileDialogs().last().title, QStringLiteral("Open Analysis"));
        QCOMPARE(services().fileDialogs().last().filter,
            QStringLiteral("Ampelon Files (*.DMC *.HEA *.dmc *.hea)"));

        // An entry whose file is gone is not shown; choosing it anyway says so.
        QVERIFY(QFile::remove(second));
        // Removing a file does not reach the menu by itself, so the refresh is called by hand.
        files().RefreshRecentMenu();
        QCOMPARE(visibleRecentEntries(), QStringList { QStringLiteral("HIS1 ") + first });
        services().clearRecords();
        // The hidden entry cannot be chosen in the menu, so its handler is called directly. Slots
        // count from 1: HIS2 stands for RecentFiles[1].
        files().HISClick(2);
        QCOMPARE(services().messageKeys(), QStringList { QStringLiteral("IDS_13") });
        QCOMPARE(services().messages().front().kind, DialogKind::Error);
    }

    // A range problem is asked once per pass that applies values; a line that
    // cannot be read is reported in every pass, the settings pass included.
    void questionsPerReadingPass_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("times");
        // 1001.5 is well formed but out of range, so the three passes that apply values ask about
        // it and the settings pass does not.
        QTest::newRow("out of range")
            << QByteArray("P004=A1-04=0.120;") << QByteArray("P004=A1-04=1001.5;") << "IDS_1" << 3;
        // The line lost its closing semicolon. It cannot be read at all, so the settings pass
        // reports it as well: 3 + 1 = 4.
        QTest::newRow("malformed")
            << QByteArray("P004=A1-04=0.120;") << QByteArray("P004=A1-04=0.120") << "IDS_8" << 4;
    }

    void questionsPerReadingPass()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, key);
        QFETCH(int, times);
        const QString fileName = savedFileWith(from, to);
        QVERIFY(!fileName.isEmpty());
        m_program.stop();
        m_program.start();
        QVERIFY(files().OpenAnalysis(fileName));
        // Builds a list with `times` copies of the key, which checks both the number of messages
        // and that no other kind came up.
        QCOMPARE(services().messageKeys(), QStringList(times, key));
        // The answers were the default ones: the reading went on.
        QCOMPARE(m_program.text("A122"), QStringLiteral("40.0"));
    }

    // One open reads one version of the file: replaced while the first
    // reading pass asks about a line, the file still opens as it was.
    void oneOpenReadsOneVersion()
    {
        // The missing semicolon makes the first pass ask, and that question is the moment when the
        // file is swapped.
        const QString fileName
            = savedFileWith(QByteArray("P004=A1-04=0.120;"), QByteArray("P004=A1-04=0.120"));
        QVERIFY(!fileName.isEmpty());
        QByteArray replacement = contentsOf(fileName);
        // Replacing text that is not there does nothing, so the old value is checked for first;
        // otherwise the test could pass without a different version on disk.
        QVERIFY(replacement.contains("P022=A1-22=40.0;"));
        replacement.replace("P022=A1-22=40.0;", "P022=A1-22=55.0;");
        m_program.stop();
        m_program.start();
        bool replaced = false;
        services().whileShowingMessage([&] {
            // std::exchange sets the flag and returns its old value, so the file is replaced at
            // the first message and left alone at the following ones.
            if (std::exchange(replaced, true))
                return;
            QFile file(fileName);
            if (file.open(QIODevice::WriteOnly))
                file.write(replacement);
        });
        QVERIFY(files().OpenAnalysis(fileName));
        // The callback refers to local variables of this test, so it is taken out before they go.
        services().whileShowingMessage({});
        QVERIFY(replaced);
        // The disk now holds 55.0 while the window shows 40.0, which proves that the later passes
        // did not read the file again.
        QCOMPARE(contentsOf(fileName), replacement);
        QCOMPARE(m_program.text("A122"), QStringLiteral("40.0"));
        // Every pass asked about the line of the version it read.
        QCOMPARE(services().messageKeys(), QStringList(4, QStringLiteral("IDS_8")));
    }

    // Texts typed into the window come back as typed: each field takes what
    // the file keeps, and a text that reads like a section header changes
    // neither the units nor any value (it comes back with an invisible
    // no-break space).
    void typedTextsComeBackAsTyped()
    {
        startFanAnalysis();
        // Sends key strokes to the field, so its length limit acts as it does on a user's typing.
        const auto type = [this](const char* name, const QString& text) {
            auto* edit = m_program.window().findChild<QLineEdit*>(QLatin1String(name));
            QVERIFY2(edit, name);
            edit->clear();
            QTest::keyClicks(edit, text);
        };
        // A bare number is typed after each text that looks like a header. Were the text taken for
        // a section, the number could be read as a setting of that section.
        type("Companyfor", QStringLiteral("[PRESSURE]"));
        type("AddressFor", QStringLiteral("2"));
        type("ZipFor", QStringLiteral("[SYSTEM]"));
        type("CountryFor", QStringLiteral("5"));
        type("PREPFOR", QString(70, u'x'));
        type("OTHER1_INI_C", QStringLiteral("Crane hire and rigging"));
        // The name field takes 60 of the 70 letters.
        QCOMPARE(m_program.text("PREPFOR"), QString(60, u'x'));
        // This field takes 15 characters; the last one kept is the space after "and", which must
        // survive the file too.
        QCOMPARE(m_program.text("OTHER1_INI_C"), QStringLiteral("Crane hire and "));
        // Recorded after the cuts, so the comparison expects what the fields hold and not what was
        // typed. The list is not const because the two header texts are adjusted below.
        QStringList saved = windowContents();
        const QString fileName = path(QStringLiteral("texts.DMC"));
        QVERIFY(saveAs(fileName));

        m_program.stop();
        m_program.start();
        QVERIFY(files().OpenAnalysis(fileName));
        QCOMPARE(services().messageKeys(), QStringList());
        // The no-break space is expected as part of the text after opening, so it is added to the
        // recorded lines before the comparison.
        saved.replaceInStrings(QStringLiteral("=[PRESSURE]"), QStringLiteral("=[PRESSURE]\u00a0"));
        saved.replaceInStrings(QStringLiteral("=[SYSTEM]"), QStringLiteral("=[SYSTEM]\u00a0"));
        QCOMPARE(windowContents(), saved);
    }

    void abortingAReadStopsTheOpening()
    {
        const QString fileName
            = savedFileWith(QByteArray("P004=A1-04=0.120;"), QByteArray("P004=A1-04=1001.5;"));
        m_program.stop();
        m_program.start();
        // The same line raises three questions when answered by default; after Abort there is just
        // the first, and the file does not become the current one.
        services().setNextAnswer(ResultAbort);
        QVERIFY(!files().OpenAnalysis(fileName));
        QCOMPARE(services().messageKeys(), QStringList { QStringLiteral("IDS_1") });
        QCOMPARE(m_program.analysis().state().CurrentFileName, QString());
    }

    void unsavedPumpWorkIsOfferedForSaving()
    {
        m_program.window().commands().PumpAnalysisClick();
        m_program.enter("A105", QStringLiteral("30"));
        QVERIFY(m_program.analysis().state().Modified);
        const QStringList before = windowContents();
        // Drops what starting and typing may have recorded, so the save question must stand alone
        // in the list.
        services().clearRecords();

        services().setNextAnswer(ResultCancel);
        files().OpenFileClick();
        QCOMPARE(services().messageKeys(), QStringList { QStringLiteral("IDS_38") });
        // Cancel has to stop the command before the file dialog, not after a file was chosen.
        QVERIFY(services().fileDialogs().isEmpty());
        QCOMPARE(windowContents(), before);
        QVERIFY(m_program.analysis().state().Modified);
    }

    // Yes to "save first?" goes on only when the analysis was saved.
    void saveFirstGoesOnOnlyWhenSaved_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("question");
        // An open fan analysis gets IDS_39 here; the same command asks IDS_38 when a pump analysis
        // is open.
        QTest::newRow("open") << "open"
                              << "IDS_39";
        QTest::newRow("reopen") << "reopen"
                                << "IDS_12";
        QTest::newRow("close analysis") << "close"
                                        << "IDS_21";
        QTest::newRow("new pump analysis") << "pump"
                                           << "IDS_51";
        // Leaving the program closes the open analysis first, so it asks the same question as the
        // close command.
        QTest::newRow("exit") << "exit"
                              << "IDS_21";
    }

    void saveFirstGoesOnOnlyWhenSaved()
    {
        QFETCH(QString, command);
        QFETCH(QString, question);
        startFanAnalysis();
        const QStringList before = windowContents();
        services().setNextAnswer(ResultYes); // save first; the save dialog is then cancelled
        TFANFORM& window = m_program.window();
        if (command == QLatin1String("open"))
            files().OpenFileClick();
        else if (command == QLatin1String("reopen"))
            files().OpenAnalysis(path(QStringLiteral("any.DMC")));
        else if (command == QLatin1String("close"))
            window.commands().CloseAnalysisClick();
        else if (command == QLatin1String("pump"))
            window.commands().PumpAnalysisClick();
        else
            QVERIFY(!window.close());
        // value(0) gives an empty string when no message came, so the comparison fails cleanly
        // where an index would be out of range.
        QCOMPARE(services().messageKeys().value(0), question);
        QVERIFY(m_program.analysis().state().FanActive);
        QVERIFY(m_program.analysis().state().Modified);
        QCOMPARE(windowContents(), before);
        // Only the save dialog was asked for, and no second question followed.
        QCOMPARE(services().fileDialogs().size(), 1);
        QCOMPARE(services().messageKeys().size(), 1);
    }

    void savingNeedsAnOpenCompleteAnalysis()
    {
        QVERIFY(!files().SaveFileClick());
        QVERIFY(!files().SaveAsClick());
        // Starts an analysis without filling its required fields, for the second pair of messages:
        // IDS_41 from Save and IDS_45 from Save As.
        m_program.window().commands().FanAnalysisClick();
        QVERIFY(!files().SaveFileClick());
        QVERIFY(!files().SaveAsClick());
        QCOMPARE(services().messageKeys(),
            QStringList({ QStringLiteral("IDS_40"), QStringLiteral("IDS_44"),
                QStringLiteral("IDS_41"), QStringLiteral("IDS_45") }));
        // Index 0 is Save with no analysis open, index 3 is Save As with incomplete data; they
        // differ in the kind of box as well as in the text.
        QVERIFY(services().messages()[0].plainBox);
        QVERIFY(!services().messages()[3].plainBox);
        QVERIFY(services().fileDialogs().isEmpty());
    }

    void theCommandLineFileOpensAtTheFirstShow()
    {
        startFanAnalysis();
        const QString fileName = path(QStringLiteral("start.DMC"));
        QVERIFY(saveAs(fileName));
        const QStringList saved = windowContents();
        m_program.stop();
        m_program.start(StartOptions().withFile(fileName));
        // The file is opened from the event loop after start() has returned, so this comparison is
        // repeated until it holds or the time runs out.
        QTRY_COMPARE(m_program.analysis().state().CurrentFileName, fileName);
        QCOMPARE(windowContents(), saved);
        // It was opened, not added to the recent list a second time.
        QCOMPARE(appState().RecentFiles[1], QString());
    }
};

QTEST_MAIN(tst_AnalysisFiles)
#include "tst_AnalysisFiles.moc"

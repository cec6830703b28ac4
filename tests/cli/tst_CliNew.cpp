/*
 * Runs ampelon-cli new as a child process with options that type values, tick boxes, choose a
 * system and save, then checks the resulting status, JSON and files. The option lists are built by
 * args and supplyFan and joined in a deliberate order, since the program carries the options out
 * one after another and later ones can undo earlier ones. analysisOf and the small readers beside
 * it take the JSON apart. One slot repeats the same input by hand in a window of this process, and
 * the saving slots write into a temporary folder and read the result back with analyze in another
 * process.
 */
#include "CliProcess.h"
#include "WindowComparison.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// ampelon-cli new, run as a process: a new analysis typed in, held against
// the same values typed into a window here, and saved and read back.
class tst_CliNew : public QObject
{
    Q_OBJECT

private:
    // Saved files go here. Slots share the folder, so they use different file names to stay
    // independent of each other.
    QTemporaryDir m_folder;

    // Turns plain literals into a list that can be joined to others with +, which keeps the order
    // of the options visible where a run is started.
    static QStringList args(std::initializer_list<const char*> words)
    {
        QStringList list;
        for (const char* word : words)
            list << QString::fromUtf8(word);
        return list;
    }

    // A supply fan with its step-2 data, costs and the outlet dampers.
    static QStringList supplyFan()
    {
        // Options and values strictly alternate, and the window test below relies on this to walk
        // the list in pairs. Slots that append a further --set for the same field replace the
        // value given here, because it is typed later.
        return args({ "--set", "A120=3.5", "--set", "A121=1.2", "--set", "A123=0.4", "--set",
            "A122=42", "--set", "A105=50", "--set", "A125=50", "--set", "A104=0.11", "--set",
            "A109=14800", "--set", "A108=40", "--set", "A140=900", "--set", "A136=300", "--set",
            "QNUM1=AHU-1", "--set", "PREPFOR=Maria Keller", "--system", "4" });
    }

    // Gives an empty object when the output is no JSON object, so the checks that follow fail on
    // missing values.
    static QJsonObject analysisOf(const CliRun& run) { return jsonOf(run).object(); }

    static QString fieldText(const QJsonObject& analysis, const char* name)
    {
        return analysis.value(QStringLiteral("fields"))
            .toObject()
            .value(QLatin1String(name))
            .toString();
    }

    // Keeps the order of the messages, so a comparison with a list of keys checks the sequence
    // too.
    static QStringList messageKeys(const QJsonObject& analysis)
    {
        QStringList keys;
        for (const QJsonValue& message : analysis.value(QStringLiteral("messages")).toArray())
            keys << message.toObject().value(QStringLiteral("key")).toString();
        return keys;
    }

    // Typed key by key and left with Tab, as a person does in the window.
    static void typeAndLeave(TFANFORM& window, const QString& name, const QString& text)
    {
        // The object name of the field in the window is the same name that --set takes on the
        // command line.
        auto* field = window.findChild<QLineEdit*>(name);
        QVERIFY2(field, qPrintable(name));
        // Emptied first, because the typed keys would otherwise be added to the text already
        // there.
        field->clear();
        // Sends a key event for each character, so the field can refuse one as it would for a
        // person. Setting the text directly would bypass that.
        QTest::keyClicks(field, text);
        // The leave event is sent straight to the field, so its exit handling runs even though the
        // window may be neither shown nor active.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &leave);
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    // A design flow that implies more than the peak efficiency: the window
    // shows its notes beside the curve data, and the JSON lists them among
    // the messages, in order, marked as notes.
    void theCurveNotesAreListedAsNotes()
    {
        // The lock and the design flow come after the supply fan's data, because new system data
        // resets the curve data and would take both away.
        const CliRun run = runCli(args({ "new", "fan", "--language", "en" }) + supplyFan()
            + args({ "--check", "LOCKA149=1", "--set", "A149=71381.64" }));
        const QJsonObject analysis = analysisOf(run);
        QCOMPARE(messageKeys(analysis), QStringList({ QStringLiteral("IDS_71"), QStringLiteral("IDS_26") }));
        const QJsonArray messages = analysis.value(QStringLiteral("messages")).toArray();
        for (const QJsonValue& message : messages)
            QCOMPARE(message.toObject().value(QStringLiteral("note")), QJsonValue(true));
        const QString shown = messages.last().toObject().value(QStringLiteral("text")).toString();
        QCOMPARE(shown, QStringLiteral("Design Point Efficiency has been limited to the Peak Efficiency!"));
        // The last message and the caption beside the curve must carry the same text, which ties
        // the JSON list to what the window displays.
        QCOMPARE(analysis.value(QStringLiteral("captions")).toObject().value(QStringLiteral("NOTE2")).toString(), shown);
        // A dialog carries no note mark.
        const CliRun missing = runCli(args({ "analyze", "--language", "en" })
            + QStringList { m_folder.filePath(QStringLiteral("nothing.DMC")) });
        const QJsonObject failed = analysisOf(missing);
        QCOMPARE(messageKeys(failed), QStringList { QStringLiteral("IDS_13") });
        // The member must be absent altogether, not present with the value false.
        QVERIFY(!failed.value(QStringLiteral("messages")).toArray().at(0).toObject().contains(QStringLiteral("note")));
    }

    void theFiguresAreThoseOfTheSameValuesTypedInTheWindow()
    {
        const CliRun run = runCli(args({ "new", "fan", "--language", "en" }) + supplyFan());
        QCOMPARE(run.status, 0);
        const QJsonObject analysis = analysisOf(run);
        QCOMPARE(analysis.value(QStringLiteral("ok")).toBool(), true);
        // Nothing was saved, so there is no path to report and the member is null instead of an
        // empty string.
        QCOMPARE(analysis.value(QStringLiteral("file")), QJsonValue(QJsonValue::Null));
        QCOMPARE(analysis.value(QStringLiteral("messages")).toArray(), QJsonArray {});

        EnglishWindow program;
        TFANFORM& window = *program.window;
        // Starts a fan analysis in the window, the counterpart of "new fan" on the command line.
        window.commands().FanAnalysisClick();
        const QStringList steps = supplyFan();
        // Steps through the list in pairs: at i = 0 the option is "--set" and the value
        // "A120=3.5". The last pair, "--system" and "4", is passed over here and carried out by
        // the click on R4 below.
        for (qsizetype i = 0; i + 1 < steps.size(); i += 2) {
            if (steps.at(i) != QLatin1String("--set"))
                continue;
            // "A120=3.5" becomes the field name A120 and the text 3.5. This works for values that
            // contain no equals sign themselves.
            const QStringList assignment = steps.at(i + 1).split(QLatin1Char('='));
            typeAndLeave(window, assignment.at(0), assignment.at(1));
        }
        // Clicked after the fields are filled, matching the place of --system at the end of the
        // option list.
        window.findChild<QAbstractButton*>(QStringLiteral("R4"))->click();
        program.wizard()->setCurrentIndex(4);
        // Read back to make sure that the page was really reached before its figures are compared.
        QCOMPARE(program.wizard()->currentIndex(), 4);

        const QString differences = WindowComparison::differences(analysis, window);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        // Typed as 14800 and shown with a thousands separator after the field was left.
        QCOMPARE(fieldText(analysis, "A109"), QStringLiteral("14,800"));
        QCOMPARE(analysis.value(QStringLiteral("captions"))
                     .toObject()
                     .value(QStringLiteral("SystemCompareLabel2"))
                     .toString(),
            QStringLiteral("Outlet Damper System"));
    }

    void aPumpComparesWithTheSystemChosen()
    {
        const CliRun run = runCli(args({ "new", "pump", "--language", "en", "--set", "A120=35",
            "--set", "A121=10", "--set", "A123=5", "--set", "A122=22", "--set", "A105=25", "--set",
            "A125=25", "--set", "A104=0.13", "--set", "A109=6500", "--system", "1" }));
        QCOMPARE(run.status, 0);
        const QJsonObject analysis = analysisOf(run);
        QCOMPARE(analysis.value(QStringLiteral("application")).toString(), QStringLiteral("pump"));
        const QJsonObject checks = analysis.value(QStringLiteral("checks")).toObject();
        // Choosing system 1 must also switch the others off, including R4, which the fan analyses
        // of this file select.
        QCOMPARE(checks.value(QStringLiteral("R1")).toBool(), true);
        QCOMPARE(checks.value(QStringLiteral("R4")).toBool(), false);
        QCOMPARE(checks.value(QStringLiteral("R5")).toBool(), false);
        QVERIFY(!analysis.value(QStringLiteral("profiles"))
                     .toObject()
                     .contains(QStringLiteral("guideVane")));
        const QJsonObject captions = analysis.value(QStringLiteral("captions")).toObject();
        QCOMPARE(captions.value(QStringLiteral("SystemCompareLabel2")).toString(),
            QStringLiteral("Constant Volume System"));
        // Constant volume: the same power at every flow.
        const QJsonArray power = analysis.value(QStringLiteral("profiles"))
                                     .toObject()
                                     .value(QStringLiteral("constantVolume"))
                                     .toObject()
                                     .value(QStringLiteral("inputPower"))
                                     .toArray();
        // Compares the array at indexes 10 and 100, and the two captions after it must agree in
        // the same way, so both the raw figures and the displayed ones are covered.
        QCOMPARE(power.at(10).toDouble(), power.at(100).toDouble());
        QCOMPARE(captions.value(QStringLiteral("POWER10")).toString(),
            captions.value(QStringLiteral("POWER100")).toString());
    }

    // Each typed text passes the field's key filter and its exit check.
    void typedTextIsFilteredAndCheckedOnLeaving_data()
    {
        // The shown column is what remains after filtering and formatting. With "12a34" the letter
        // is dropped while typing, 1234 is left, and leaving the field turns it into "1,234".
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above the maximum")
            << QStringLiteral("A106") << QStringLiteral("150") << QStringLiteral("100.0");
        QTest::newRow("letters are not typed")
            << QStringLiteral("A109") << QStringLiteral("12a34") << QStringLiteral("1,234");
        QTest::newRow("grouped on leaving")
            << QStringLiteral("A126") << QStringLiteral("2500") << QStringLiteral("2,500");
        QTest::newRow("a project name loses what no file name holds")
            << QStringLiteral("QNUM1") << QStringLiteral("AHU:1?") << QStringLiteral("AHU1");
    }

    void typedTextIsFilteredAndCheckedOnLeaving()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The row's own value comes last, so for A109 it replaces the 14800 that supplyFan typed
        // before.
        const CliRun run = runCli(args({ "new", "fan", "--language", "en" }) + supplyFan()
            + QStringList { QStringLiteral("--set"), field + QLatin1Char('=') + typed });
        // Both outcomes are accepted, since this slot is about the text in the field and not about
        // whether the analysis can be completed with it.
        QVERIFY(run.status == 0 || run.status == 1);
        const QJsonObject analysis = analysisOf(run);
        // Names beginning with A are read from the fields of the JSON. The project name takes the
        // other branch and is checked in a saved file.
        if (field.startsWith(QLatin1Char('A'))) {
            QCOMPARE(
                analysis.value(QStringLiteral("fields")).toObject().value(field).toString(), shown);
        } else {
            // The project name is no numbered field; the window caption follows it.
            CliRun saved = runCli(args({ "new", "fan" }) + supplyFan()
                + QStringList { QStringLiteral("--set"), field + QLatin1Char('=') + typed,
                    QStringLiteral("--save"), m_folder.filePath(QStringLiteral("named")) });
            QCOMPARE(saved.status, 0);
            QFile file(m_folder.filePath(QStringLiteral("named.DMC")));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Matches the section header, an empty line and the value with their CRLF line ends,
            // so the filtered name must fill its line completely.
            QVERIFY(file.readAll().contains("[PROJECT NAME]\r\n\r\n" + shown.toLatin1() + "\r\n"));
        }
    }

    void checkBoxesAreClickedInTheOrderGiven()
    {
        // The flow lock: design flow typed once LOCKA149 frees its field. New
        // system data resets the curve data, so the lock comes after it.
        const CliRun flow = runCli(args({ "new", "fan" }) + supplyFan()
            + args({ "--check", "LOCKA149=1", "--set", "A149=20000" }));
        QCOMPARE(flow.status, 0);
        const QJsonObject locked = analysisOf(flow);
        QCOMPARE(locked.value(QStringLiteral("checks"))
                     .toObject()
                     .value(QStringLiteral("LOCKA149"))
                     .toBool(),
            true);
        // LOCKA144 has to be off while LOCKA149 is on, although the command line mentions LOCKA149
        // alone.
        QCOMPARE(locked.value(QStringLiteral("checks"))
                     .toObject()
                     .value(QStringLiteral("LOCKA144"))
                     .toBool(),
            false);
        QCOMPARE(locked.value(QStringLiteral("curve"))
                     .toObject()
                     .value(QStringLiteral("DesignFlow"))
                     .toDouble(),
            20000.0);
        // The curve holds the plain number 20000, while the field shows it grouped and with two
        // decimals.
        QCOMPARE(fieldText(locked, "A149"), QStringLiteral("20,000.00"));
        // The same options in the opposite order: the lock is set first, and the system data typed
        // after it switches it off again.
        const CliRun reset = runCli(
            args({ "new", "fan", "--check", "LOCKA149=1", "--set", "A149=20000" }) + supplyFan());
        QCOMPARE(analysisOf(reset)
                     .value(QStringLiteral("checks"))
                     .toObject()
                     .value(QStringLiteral("LOCKA149"))
                     .toBool(),
            false);

        // The curve shape: not horizontal at point 1 makes the fan curve a parabola.
        const CliRun curved = runCli(args({ "new", "fan", "--check", "HORIZ=0" }) + supplyFan());
        // HORIZ is set before the system data here, unlike the lock above. The check below shows
        // that this box keeps its state when the data is typed.
        const CliRun horizontal
            = runCli(args({ "new", "fan", "--check", "HORIZ=1" }) + supplyFan());
        QCOMPARE(curved.status, 0);
        QCOMPARE(horizontal.status, 0);
        const auto coefficients = [](const CliRun& run) {
            return analysisOf(run)
                .value(QStringLiteral("curve"))
                .toObject()
                .value(QStringLiteral("CurveCoefficients"))
                .toArray();
        };
        QCOMPARE(analysisOf(curved)
                     .value(QStringLiteral("checks"))
                     .toObject()
                     .value(QStringLiteral("HORIZ"))
                     .toBool(),
            false);
        // The coefficient at index 3 tells the two shapes apart: it is zero for the parabola and
        // must not be zero for the horizontal start.
        QCOMPARE(coefficients(curved).at(3).toDouble(), 0.0);
        QVERIFY(coefficients(horizontal).at(3).toDouble() != 0.0);
        QVERIFY(coefficients(curved) != coefficients(horizontal));
    }

    void anIncompleteStepTwoStopsBeforeEnergySavings()
    {
        // With A122 as the sole value given, the analysis cannot leave step two. It therefore ends
        // with status 1 on page index 1 and not on index 4.
        const CliRun run = runCli(args({ "new", "fan", "--set", "A122=42" }));
        QCOMPARE(run.status, 1);
        const QJsonObject analysis = analysisOf(run);
        QCOMPARE(analysis.value(QStringLiteral("ok")).toBool(), false);
        QCOMPARE(analysis.value(QStringLiteral("page")).toInt(), 1);
        // Asks whether the key is among the messages, so further ones may accompany it.
        QVERIFY(messageKeys(analysis).contains(QStringLiteral("IDS_22")));
    }

    void aSavedAnalysisReadsBackWithTheSameFigures_data()
    {
        // The values are a whole option list, so a row can use options other than --set. The pump
        // row also types CountryFor, whose name does not follow the numbered pattern.
        QTest::addColumn<QString>("application");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("fan") << QStringLiteral("fan") << supplyFan();
        QTest::newRow("pump") << QStringLiteral("pump")
                              << args({ "--set", "A120=35", "--set", "A121=10", "--set", "A123=5",
                                     "--set", "A122=22", "--set", "A105=25", "--set", "A125=25",
                                     "--set", "A104=0.13", "--set", "A109=6500", "--set", "A110=10",
                                     "--set", "A117=0", "--set", "A126=1800", "--set",
                                     "CountryFor=USA", "--system", "2" });
    }

    void aSavedAnalysisReadsBackWithTheSameFigures()
    {
        QFETCH(QString, application);
        QFETCH(QStringList, values);
        // The extension becomes .DMC whatever was given.
        const QString given = m_folder.filePath(application + QStringLiteral("-plant.txt"));
        // The name expected on disk: for the fan, "fan-plant.txt" is requested and "fan-plant.DMC"
        // must appear.
        const QString saved = m_folder.filePath(application + QStringLiteral("-plant.DMC"));
        const CliRun made = runCli(QStringList { QStringLiteral("new"), application } + values
            + QStringList { QStringLiteral("--save"), given });
        QCOMPARE(made.status, 0);
        QVERIFY(QFileInfo::exists(saved));
        QJsonObject created = analysisOf(made);
        // The JSON names the file that was actually written, not the path that was asked for.
        QCOMPARE(created.value(QStringLiteral("file")).toString(), saved);
        QCOMPARE(created.value(QStringLiteral("messages")).toArray(), QJsonArray {});

        // A different process reads the file, so whatever matches below must have come through the
        // saved content.
        const CliRun read = runCli({ QStringLiteral("analyze"), saved });
        QCOMPARE(read.status, 0);
        QJsonObject reopened = analysisOf(read);
        QCOMPARE(reopened.value(QStringLiteral("messages")).toArray(), QJsonArray {});
        // Compared one by one so that a failure names the part that differs. Both runs use the
        // default language, which makes the captions comparable as text. The file path and the
        // messages have their own checks above.
        for (const char* key : { "captions", "fields", "checks", "profiles", "savings", "curve",
                 "operatingHours", "dutyPercent", "application", "page", "ok" })
            QVERIFY2(created.value(QLatin1String(key)) == reopened.value(QLatin1String(key)), key);
    }

    void savingOverAFileAsksAndReplacesIt()
    {
        const QString target = m_folder.filePath(QStringLiteral("twice.DMC"));
        // Creates the file that the second run finds in its way. It must succeed, or no question
        // about replacing would come up.
        QCOMPARE(runCli(args({ "new", "fan" }) + supplyFan()
                     + QStringList { QStringLiteral("--save"), target })
                     .status,
            0);
        // A109 is typed a second time with another value, which makes the new content
        // distinguishable from the old.
        const CliRun again = runCli(args({ "new", "fan" }) + supplyFan()
            + QStringList { QStringLiteral("--set"), QStringLiteral("A109=12000"),
                QStringLiteral("--save"), target });
        QCOMPARE(again.status, 0);
        // The question is listed as a message, but the run answers it and finishes with status 0.
        QCOMPARE(messageKeys(analysisOf(again)), QStringList { QStringLiteral("IDS_46") });
        const CliRun read = runCli({ QStringLiteral("analyze"), target });
        // Reading 12,000 and not 14,800 proves that the file was replaced and not merely asked
        // about.
        QCOMPARE(fieldText(analysisOf(read), "A109"), QStringLiteral("12,000"));
    }

    void aSaveThatFailsEndsWithStatus1()
    {
        // The folder is not created anywhere in these tests, so the save has no place to write to.
        const QString target = m_folder.filePath(QStringLiteral("no-such-folder/plant"));
        const CliRun run = runCli(args({ "new", "fan" }) + supplyFan()
            + QStringList { QStringLiteral("--save"), target });
        QCOMPARE(run.status, 1);
        const QJsonObject analysis = analysisOf(run);
        // The analysis itself is complete, so ok stays true. Status 1 comes from the failed save,
        // and a caller has to look at both.
        QCOMPARE(analysis.value(QStringLiteral("ok")).toBool(), true);
        const QJsonArray messages = analysis.value(QStringLiteral("messages")).toArray();
        QCOMPARE(messages.size(), 1);
        // The sentence is Russian because no language was given. Its placeholder is filled with
        // the folder, not the file, written with the separators of the platform.
        QCOMPARE(messages.at(0).toObject().value(QStringLiteral("text")).toString(),
            QStringLiteral("FILE ERROR !\n\nПапка %1 не существует.")
                .arg(QDir::toNativeSeparators(m_folder.filePath(QStringLiteral("no-such-folder")))));
        // The save adds the extension, so this is the name under which a file would have appeared.
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".DMC")));
    }
};

// Provides main() and the application object for the window and its event delivery. The generated
// .moc file is included because the test class is declared in this source file and not in a
// header.
QTEST_MAIN(tst_CliNew)
#include "tst_CliNew.moc"

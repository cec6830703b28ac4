/*
 * Runs ampelon-cli analyze as a child process and judges it by exit status, the JSON or table on
 * its output, and the messages on stderr. A run goes through runCli, jsonOf turns its output into
 * a document, and the slots compare that with literal values, with a second run, or with a window
 * opened in this process. The data slots supply file paths, which come from the bundled examples
 * or from damaged copies in a temporary folder shared by the slots. Qt Test calls initTestCase
 * first, so the folder and the examples are proven before a row is built on them.
 */
#include "CliProcess.h"
#include "WindowComparison.h"
#include "core/text/TranslationTable.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

// ampelon-cli analyze, run as a process on the bundled examples and on broken
// files, held against a main window that opens the same files here.
class tst_CliAnalyze : public QObject
{
    Q_OBJECT

private:
    // Holds the damaged copies and also provides a path at which no file is created. QTemporaryDir
    // removes the folder with its contents when the test object is destroyed.
    QTemporaryDir m_folder;

    // A copy of an example with some bytes of it replaced.
    QString brokenCopy(const QString& example, const QByteArray& from, const QByteArray& to,
        const QString& name) const
    {
        // An empty string means failure at whichever step, so a caller needs one isEmpty() check.
        QFile source(example);
        if (!source.open(QIODevice::ReadOnly))
            return {};
        QByteArray content = source.readAll();
        // Without this test a pattern that is not in the example would leave the bytes unchanged,
        // and the caller would get an intact file under the name of a broken one.
        if (!content.contains(from))
            return {};
        // Replaces every occurrence of the pattern, not just the first, so the pattern must be
        // specific enough to hit the intended place alone.
        content.replace(from, to);
        const QString path = m_folder.filePath(name);
        QFile target(path);
        // A failed write returns -1 and a partial one a smaller count, so comparing with the
        // content size catches both. The file is closed when target goes out of scope, before a
        // child process is given the path.
        if (!target.open(QIODevice::WriteOnly) || target.write(content) != content.size())
            return {};
        return path;
    }

    // An example without its [CURVE] header: its value line then belongs to
    // no section, and the file lacks a required section.
    QString fileWithoutCurve() const
    {
        // The pattern includes the CRLF, so the header line disappears entirely instead of leaving
        // a blank line. Calling this again rewrites the same path with the same bytes, which lets
        // several slots use it independently.
        return brokenCopy(
            example("supply-fan-outlet-dampers"), "[CURVE]\r\n", "", QStringLiteral("NOCURVE.DMC"));
    }

    // Finds an example by its file name without folder and last extension, with case respected.
    // The result is empty when there is no match, which lets a data slot ask whether an example is
    // present.
    QString example(const char* name) const
    {
        for (const QString& file : exampleFiles())
            if (QFileInfo(file).completeBaseName() == QLatin1String(name))
                return file;
        return {};
    }

    static QJsonObject withoutFile(QJsonObject analysis)
    {
        analysis.remove(QStringLiteral("file"));
        return analysis;
    }

private slots:
    // Qt Test skips the remaining slots when this one fails, so a missing folder or example shows
    // up here and not as a series of puzzling failures later.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The supply fan, return fan and pump rows below are added unconditionally, so fewer than
        // three examples could not serve them.
        QVERIFY(exampleFiles().size() >= 3);
        // Makes one broken copy early, which proves that the example still contains the header
        // that fileWithoutCurve cuts out.
        QVERIFY(!fileWithoutCurve().isEmpty());
    }

    // The system column holds the name of the one button expected to be checked, for example R5
    // for the inlet guide vanes and R4 for the outlet dampers.
    void everyExampleGivesTheWholeAnalysis_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("system");
        QTest::newRow("supply fan") << example("supply-fan-outlet-dampers") << QStringLiteral("fan")
                                    << QStringLiteral("R4");
        QTest::newRow("return fan") << example("return-fan-inlet-guide-vanes")
                                    << QStringLiteral("fan") << QStringLiteral("R5");
        QTest::newRow("pump") << example("chilled-water-pump-throttling-valve")
                              << QStringLiteral("pump") << QStringLiteral("R4");
        // This row depends on the example being present. Without the check, a missing file would
        // add a row with an empty path and fail the test.
        if (!example("exhaust-fan-si-units").isEmpty())
            QTest::newRow("SI units")
                << example("exhaust-fan-si-units") << QStringLiteral("fan") << QStringLiteral("R4");
    }

    void everyExampleGivesTheWholeAnalysis()
    {
        QFETCH(QString, file);
        QFETCH(QString, application);
        QFETCH(QString, system);
        // No language is given, so the checks below keep to keys, numbers and texts that do not
        // depend on the default language.
        const CliRun run = runCli({ QStringLiteral("analyze"), file });
        QCOMPARE(run.status, 0);
        QString problem;
        // The second argument receives the reason when no document could be read, and the next
        // check prints it.
        const QJsonDocument document = jsonOf(run, &problem);
        QVERIFY2(document.isObject(), qPrintable(problem));
        const QJsonObject analysis = document.object();

        // QJsonObject::keys() returns sorted names, so this list must stay in alphabetical order.
        // Adding a member to the analysis, or dropping one, fails the comparison until the list is
        // changed too.
        const QStringList keys { QStringLiteral("application"), QStringLiteral("captions"),
            QStringLiteral("checks"), QStringLiteral("curve"), QStringLiteral("dutyPercent"),
            QStringLiteral("fields"), QStringLiteral("file"), QStringLiteral("messages"),
            QStringLiteral("ok"), QStringLiteral("operatingHours"), QStringLiteral("page"),
            QStringLiteral("profiles"), QStringLiteral("savings"),
            QStringLiteral("systemDataInvalid") };
        QCOMPARE(analysis.keys(), keys);
        QCOMPARE(analysis.value(QStringLiteral("file")).toString(), file);
        QCOMPARE(analysis.value(QStringLiteral("ok")).toBool(), true);
        QCOMPARE(analysis.value(QStringLiteral("page")).toInt(), 4);
        QCOMPARE(analysis.value(QStringLiteral("application")).toString(), application);
        QCOMPARE(analysis.value(QStringLiteral("systemDataInvalid")).toBool(), false);
        QCOMPARE(analysis.value(QStringLiteral("messages")).toArray(), QJsonArray {});
        // Messages are echoed on stderr with their key in front, as in "IDS_13: ...", so the
        // absence of the prefix shows that a good file was read without one.
        QVERIFY2(!run.err.contains(QStringLiteral("IDS_")), qPrintable(run.err));

        const QJsonObject checks = analysis.value(QStringLiteral("checks")).toObject();
        // Demands that one button is on and the other three are off: with R4 expected, R1, R2 and
        // R5 must be false.
        for (const char* button : { "R1", "R2", "R4", "R5" })
            QCOMPARE(checks.value(QLatin1String(button)).toBool(), system == QLatin1String(button));

        const QJsonObject fields = analysis.value(QStringLiteral("fields")).toObject();
        for (const char* field : { "A101", "A104", "A109", "A120", "A122", "A159" })
            QVERIFY2(!fields.value(QLatin1String(field)).toString().isEmpty(), field);

        const QJsonObject captions = analysis.value(QStringLiteral("captions")).toObject();
        // A caption may be empty but must be present as a string, hence isString() and not a test
        // for text.
        for (const QString& name : requiredCaptions())
            QVERIFY2(captions.value(name).isString(), qPrintable(name));
        QCOMPARE(captions.value(QStringLiteral("DUTYTOTAL")).toString(), QStringLiteral("100 %"));

        // Kept in alphabetical order for the comparison with keys(). The guide vane profile exists
        // for fans but not for pumps, and its name sorts after "drive", so appending it keeps the
        // order.
        QStringList profileNames { QStringLiteral("constantVolume"), QStringLiteral("cycling"),
            QStringLiteral("damper"), QStringLiteral("drive") };
        if (application == QLatin1String("fan"))
            profileNames.append(QStringLiteral("guideVane"));
        const QJsonObject profiles = analysis.value(QStringLiteral("profiles")).toObject();
        QCOMPARE(profiles.keys(), profileNames);
        for (const QString& name : profileNames) {
            const QJsonObject profile = profiles.value(name).toObject();
            QCOMPARE(profile.keys(),
                QStringList({ QStringLiteral("annualEnergy"), QStringLiteral("energyCost"),
                    QStringLiteral("inputPower"), QStringLiteral("limitFlag"),
                    QStringLiteral("totalEnergy") }));
            // The index runs from 0 to 100, which takes 101 entries. Both series must have the
            // same length for an index to mean the same point in each.
            QCOMPARE(profile.value(QStringLiteral("inputPower")).toArray().size(), 101);
            QCOMPARE(profile.value(QStringLiteral("limitFlag")).toArray().size(), 101);
            const QJsonArray energy = profile.value(QStringLiteral("annualEnergy")).toArray();
            QCOMPARE(energy.size(), 10);
            // Adds up the ten steps and allows a relative rounding error of one millionth: a sum
            // of 50000 may differ from totalEnergy by less than 0.05. The comparison is strict, so
            // a sum of zero fails as well.
            double total = 0;
            for (const QJsonValue& step : energy)
                total += step.toDouble();
            QVERIFY(qAbs(total - profile.value(QStringLiteral("totalEnergy")).toDouble())
                < 1e-6 * total);
            QVERIFY(profile.value(QStringLiteral("totalEnergy")).toDouble() > 0);
        }
        // The drive saves energy against every system it replaces.
        const double drive = profiles.value(QStringLiteral("drive"))
                                 .toObject()
                                 .value(QStringLiteral("totalEnergy"))
                                 .toDouble();
        // The damper profile is in the list for fans and pumps alike, so this comparison needs no
        // branch on the application.
        QVERIFY(profiles.value(QStringLiteral("damper"))
                    .toObject()
                    .value(QStringLiteral("totalEnergy"))
                    .toDouble()
            > drive);

        const QJsonObject savings = analysis.value(QStringLiteral("savings")).toObject();
        // Sorted like the other key lists, because keys() returns them that way.
        QCOMPARE(savings.keys(),
            QStringList({ QStringLiteral("annualCostSavings"), QStringLiteral("energyCostSavings"),
                QStringLiteral("initialCostDifference"), QStringLiteral("paybackSeries"),
                QStringLiteral("paybackYears"), QStringLiteral("utilityIncentive") }));
        QCOMPARE(savings.value(QStringLiteral("paybackSeries")).toArray().size(), 6);
        QVERIFY(savings.value(QStringLiteral("energyCostSavings")).toDouble() > 0);

        const QJsonArray duty = analysis.value(QStringLiteral("dutyPercent")).toArray();
        QCOMPARE(duty.size(), 10);
        // The shares are whole percentages and must add up to exactly 100. toInt() yields 0 for a
        // number with a fraction, so a share of 12.5 would leave the sum short and be noticed.
        int dutyTotal = 0;
        for (const QJsonValue& share : duty)
            dutyTotal += share.toInt();
        QCOMPARE(dutyTotal, 100);
        QVERIFY(analysis.value(QStringLiteral("operatingHours")).toInt() > 0);

        const QJsonObject curve = analysis.value(QStringLiteral("curve")).toObject();
        // The count covers members that are not named here, so a change to what the curve object
        // contains has to be reflected in this number.
        QCOMPARE(curve.size(), 15);
        QCOMPARE(curve.value(QStringLiteral("CurveCoefficients")).toArray().size(), 4);
    }

    // Builds the rows from the folder of examples, so a newly bundled file is compared with the
    // window without a change here. The file's base name labels its row in the test output.
    void theFiguresAreThoseTheWindowShows_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : exampleFiles())
            QTest::newRow(qPrintable(QFileInfo(file).completeBaseName())) << file;
    }

    void theFiguresAreThoseTheWindowShows()
    {
        QFETCH(QString, file);
        // English is requested because the captions are compared as text with a window that is in
        // English too.
        const CliRun run = runCli({ QStringLiteral("analyze"), QStringLiteral("--language"),
            QStringLiteral("en"), file });
        QCOMPARE(run.status, 0);
        const QJsonObject analysis = jsonOf(run).object();

        // A new window for each row, so nothing from the previous file can influence the
        // comparison.
        EnglishWindow program;
        QVERIFY(program.openAndChooseEnergySavings(file));
        // The comparison needs the window on the page that a complete analysis reports, which is
        // index 4.
        QCOMPARE(program.wizard()->currentIndex(), 4);
        // Returns an empty string when JSON and window agree, and otherwise a description that the
        // failed check prints.
        const QString differences = WindowComparison::differences(analysis, *program.window);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        // English texts, as the window shows them in English.
        QVERIFY(analysis.value(QStringLiteral("captions"))
                    .toObject()
                    .value(QStringLiteral("PAYBACKLABEL"))
                    .toString()
                    .contains(QRegularExpression(QStringLiteral("Years|Immediate|More than"))));
    }

    void theProgramsLanguageIsRussianUnlessAskedOtherwise()
    {
        const QString file = example("supply-fan-outlet-dampers");
        const QString english = QStringLiteral("Outlet Damper System");
        // The expected text is looked up in the translation table instead of being written out
        // here, so rewording the translation does not break the test. It must not be empty, or a
        // caption missing from the JSON would compare equal to it.
        const QString russian
            = translatedEntry(RussianLanguage, "TFANFORM", "Outlet Damper System");
        QVERIFY(!russian.isEmpty());
        // Runs the same file with the given options between command and path, and picks the one
        // caption that names the comparison system.
        const auto comparedSystem = [&file](const QStringList& options) {
            const CliRun run = runCli(
                QStringList { QStringLiteral("analyze") } + options + QStringList { file });
            return jsonOf(run)
                .object()
                .value(QStringLiteral("captions"))
                .toObject()
                .value(QStringLiteral("SystemCompareLabel2"))
                .toString();
        };
        // Covers no option at all, the value as a separate argument, and the value joined with an
        // equals sign.
        QCOMPARE(comparedSystem({}), russian);
        QCOMPARE(comparedSystem({ QStringLiteral("--language"), QStringLiteral("ru") }), russian);
        QCOMPARE(comparedSystem({ QStringLiteral("--language=en") }), english);
    }

    void noEnglishIsLeftInTheOtherLanguages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("payback");
        for (const QString& file : exampleFiles()) {
            const QString name = QFileInfo(file).completeBaseName();
            // The pattern is anchored at both ends, so the whole caption must match. "2.35 года"
            // passes, whereas "2,35 года", "2.3 года" or the same number followed by another word
            // form does not.
            QTest::addRow("ru %s", qPrintable(name))
                << file << QStringLiteral("ru")
                << QStringLiteral("^(\\d+\\.\\d\\d года|Сразу|Более 5 лет)$");
            QTest::addRow("de %s", qPrintable(name))
                << file << QStringLiteral("de")
                << QStringLiteral("^(\\d+\\.\\d\\d Jahre|Sofort|Mehr als 5 Jahre)$");
        }
    }

    // Every caption and message of an analysis in Russian or German: the
    // Russian ones hold no Latin letter, the German ones no English word (a
    // text with a word of four letters or more that reads as the English
    // one), and the payback time takes the word a fractional number takes.
    void noEnglishIsLeftInTheOtherLanguages()
    {
        QFETCH(QString, file);
        QFETCH(QString, code);
        QFETCH(QString, payback);
        // A run that fails gives an empty object, so one check afterwards covers both the status
        // and the content of the two runs.
        const auto analysed = [&file](const QString& language) {
            const CliRun run = runCli({ QStringLiteral("analyze"), QStringLiteral("--language"),
                language, file });
            return run.status == 0 ? jsonOf(run).object() : QJsonObject();
        };
        // The English analysis is the yardstick for German. For Russian the alphabet alone
        // decides.
        const QJsonObject english = analysed(QStringLiteral("en"));
        const QJsonObject other = analysed(code);
        QVERIFY(!english.isEmpty() && !other.isEmpty());

        const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        // Four ASCII letters in a row count as a word, so a text that is rightly the same in both
        // languages, such as a bare "kW", is accepted in German.
        const QRegularExpression word(QStringLiteral("[A-Za-z]{4}"));
        QStringList left;
        const QJsonObject captions = other.value(QStringLiteral("captions")).toObject();
        const QJsonObject englishCaptions = english.value(QStringLiteral("captions")).toObject();
        // Captions are paired by key. In German, "System" in both analyses is reported because it
        // is equal and has four letters, while a translated text differs and passes. In Russian a
        // single Latin letter is enough to be reported.
        for (auto it = captions.begin(); it != captions.end(); ++it) {
            const QString text = it.value().toString();
            const QString englishText = englishCaptions.value(it.key()).toString();
            if (code == u"ru" ? text.contains(latin)
                              : text == englishText && englishText.contains(word))
                left << it.key() + QStringLiteral(": ") + text;
        }
        const QJsonArray messages = other.value(QStringLiteral("messages")).toArray();
        const QJsonArray englishMessages = english.value(QStringLiteral("messages")).toArray();
        // Messages have no unique name to pair them by, so they are matched by position. Should
        // the English list be shorter, at() gives an undefined value whose text is empty, which
        // does not match a real message.
        for (qsizetype i = 0; i < messages.size(); ++i) {
            const auto textOf = [](const QJsonValue& message) {
                return message.toObject().value(QStringLiteral("text")).toString();
            };
            const QString text = textOf(messages.at(i));
            if (code == u"ru" ? text.contains(latin)
                              : text == textOf(englishMessages.at(i)) && text.contains(word))
                left << text;
        }
        // The texts are gathered before the check so that one failed run lists all the leftovers
        // together.
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("; "))));
        QVERIFY(captions.value(QStringLiteral("PAYBACKLABEL"))
                    .toString()
                    .contains(QRegularExpression(payback)));
    }

    void severalFilesGiveAnArrayInTheirOrder()
    {
        // The two files belong to different applications, so swapped results would show in the
        // application as well as in the path.
        const QStringList files { example("chilled-water-pump-throttling-valve"),
            example("supply-fan-outlet-dampers") };
        const CliRun run = runCli(QStringList { QStringLiteral("analyze") } + files);
        QCOMPARE(run.status, 0);
        const QJsonDocument document = jsonOf(run);
        // Several files give an array, whereas one file gives a bare object.
        QVERIFY(document.isArray());
        const QJsonArray analyses = document.array();
        QCOMPARE(analyses.size(), 2);
        QCOMPARE(analyses.at(0).toObject().value(QStringLiteral("file")).toString(), files.at(0));
        QCOMPARE(analyses.at(0).toObject().value(QStringLiteral("application")).toString(),
            QStringLiteral("pump"));
        QCOMPARE(analyses.at(1).toObject().value(QStringLiteral("file")).toString(), files.at(1));
        QCOMPARE(analyses.at(1).toObject().value(QStringLiteral("application")).toString(),
            QStringLiteral("fan"));
    }

    // An empty text column means that the wording is not compared and the key alone identifies the
    // message.
    void aFileThatFailsReportsItsMessage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text"); // English, with --language en
        QTest::newRow("no [CURVE]") << fileWithoutCurve() << QStringLiteral("IDS_10") << QString();
        QTest::newRow("missing file")
            << m_folder.filePath(QStringLiteral("nothing.DMC")) << QStringLiteral("IDS_13")
            << QStringLiteral("File does not exist!");
    }

    void aFileThatFailsReportsItsMessage()
    {
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const QString good = example("supply-fan-outlet-dampers");
        // The good file comes first. The run must still deliver its analysis and yet end with
        // status 1, because one failure among the files decides the status.
        const CliRun run = runCli({ QStringLiteral("analyze"), QStringLiteral("--language"),
            QStringLiteral("en"), good, file });
        QCOMPARE(run.status, 1);
        const QJsonArray analyses = jsonOf(run).array();
        QCOMPARE(analyses.size(), 2);
        QCOMPARE(analyses.at(0).toObject().value(QStringLiteral("ok")).toBool(), true);
        const QJsonObject failed = analyses.at(1).toObject();
        QCOMPARE(failed.value(QStringLiteral("ok")).toBool(), false);
        // Page 4 is where a complete analysis ends, so a failed file must not claim to have got
        // there.
        QVERIFY(failed.value(QStringLiteral("page")).toInt(-1) != 4);
        const QJsonArray messages = failed.value(QStringLiteral("messages")).toArray();
        // Exactly one message is expected, so a single cause must not be reported twice or bring
        // further messages with it.
        QCOMPARE(messages.size(), 1);
        const QJsonObject message = messages.at(0).toObject();
        QCOMPARE(message.value(QStringLiteral("key")).toString(), key);
        const QString shown = message.value(QStringLiteral("text")).toString();
        QVERIFY(!shown.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(shown, text);
        // The message is echoed on stderr as well.
        QVERIFY2(run.err.contains(key + QStringLiteral(": ") + shown), qPrintable(run.err));
    }

    void aSingleFailingFileEndsWithStatus1()
    {
        const CliRun run = runCli({ QStringLiteral("analyze"), fileWithoutCurve() });
        QCOMPARE(run.status, 1);
        // One file gives an object even when it fails, so a reader of the output does not have to
        // expect an array in that case.
        QVERIFY(jsonOf(run).isObject());
        QCOMPARE(jsonOf(run).object().value(QStringLiteral("ok")).toBool(), false);
    }

    // Each file starts from a freshly started program: what one file set
    // (another application, system, duty cycle, customer, a failed read)
    // shows nowhere in the next.
    void nothingLeaksFromOneFileIntoTheNext()
    {
        // The order puts the failing file straight after a good one and another good one straight
        // after the failure, so leftovers in either direction would show. Neighbours also differ
        // in application or comparison system.
        const QStringList files { example("return-fan-inlet-guide-vanes"), fileWithoutCurve(),
            example("chilled-water-pump-throttling-valve"), example("supply-fan-outlet-dampers") };
        const CliRun together = runCli(QStringList { QStringLiteral("analyze") } + files);
        QCOMPARE(together.status, 1);
        const QJsonArray analyses = jsonOf(together).array();
        QCOMPARE(analyses.size(), files.size());
        for (qsizetype i = 0; i < files.size(); ++i) {
            // A process started for this one file has no earlier file to inherit from, so its
            // analysis is the expected result, compared member for member.
            const CliRun alone = runCli({ QStringLiteral("analyze"), files.at(i) });
            const QJsonObject expected = jsonOf(alone).object();
            // Without this, a run that printed nothing would compare equal to an empty entry in
            // the array.
            QVERIFY(!expected.isEmpty());
            QCOMPARE(analyses.at(i).toObject(), expected);
        }
        // The failed file shows the fresh program's window, not the return fan's
        // that came before it: the comparison above would see a leak.
        const auto field = [&analyses](qsizetype i, const char* name) {
            return analyses.at(i)
                .toObject()
                .value(QStringLiteral("fields"))
                .toObject()
                .value(QLatin1String(name));
        };
        // These fields must differ between the return fan and the failed file. If they were equal,
        // a value carried over from the first file could not be told from a fresh one.
        for (const char* name : { "A110", "A120", "A122", "A104" })
            QVERIFY2(field(0, name) != field(1, name), name);
    }

    void theTableShowsOneLinePerFile()
    {
        const QStringList files { example("supply-fan-outlet-dampers"), fileWithoutCurve() };
        const CliRun run
            = runCli(QStringList { QStringLiteral("analyze"), QStringLiteral("--table"),
                         QStringLiteral("--language"), QStringLiteral("en") }
                + files);
        QCOMPARE(run.status, 1);
        // The table replaces the JSON, so the output must not parse as a document.
        QVERIFY(jsonOf(run).isNull());
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One heading line and two file lines. Empty parts are skipped so that the final line
        // break does not count as a fourth line.
        QCOMPARE(lines.size(), 3);
        for (const char* heading : { "File", "Application", "Comparison system", "Drive kWh/yr",
                 "Comparison kWh/yr", "Savings/yr", "Payback" })
            QVERIFY2(lines.at(0).contains(QLatin1String(heading)), heading);

        // The figures are the window's captions, as the JSON has them.
        const CliRun json = runCli({ QStringLiteral("analyze"), QStringLiteral("--language"),
            QStringLiteral("en"), files.at(0) });
        // Taken from a separate run in the same language, since the table cells are compared with
        // these captions as text.
        const QJsonObject captions
            = jsonOf(json).object().value(QStringLiteral("captions")).toObject();
        QVERIFY(lines.at(1).startsWith(files.at(0)));
        for (const char* name : { "SystemCompareLabel2", "DRIVETOTALKWHR", "COMPARETOTALKWHR",
                 "ENERGYCOSTSAVINGS", "PAYBACKLABEL" }) {
            // Blanks around a caption are ignored. The test for emptiness matters because
            // contains() is true for an empty string.
            const QString caption = captions.value(QLatin1String(name)).toString().trimmed();
            QVERIFY2(!caption.isEmpty() && lines.at(1).contains(caption), name);
        }
        QVERIFY(lines.at(2).startsWith(files.at(1)));
        // A file that failed still gets its line, in the place its argument had, with these words
        // where the figures would be.
        QVERIFY(lines.at(2).contains(QStringLiteral("not analysed")));
    }
};

QTEST_MAIN(tst_CliAnalyze)
#include "tst_CliAnalyze.moc"

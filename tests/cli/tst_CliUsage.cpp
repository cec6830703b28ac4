/*
 * Starts ampelon-cli with good and bad command lines and checks what it prints and returns. Help
 * goes to standard output with status 0; every error here gives status 2, leaves standard output
 * empty and puts the usage on standard error. The errors come in two groups: those visible in the
 * words alone, and those that show only when a well-formed step is applied to the window of a new
 * analysis. Each group has a table of arguments with the complaint expected for them.
 */
#include "CliProcess.h"

#include <QTest>

// The command line of ampelon-cli: help, and every way to get it wrong.
class tst_CliUsage : public QObject
{
    Q_OBJECT

private slots:
    // Help can be asked for as a command or as an option, and all three words must give the same
    // result.
    void helpPrintsTheUsage_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("help") << QStringLiteral("help");
        QTest::newRow("--help") << QStringLiteral("--help");
        QTest::newRow("-h") << QStringLiteral("-h");
    }

    void helpPrintsTheUsage()
    {
        QFETCH(QString, word);
        const CliRun result = runCli({ word });
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith(QStringLiteral("Usage: ampelon-cli")));
        // These phrases tie the usage text to the options the other tests use. The phrase is also
        // the failure message, so a missing one is named in the log.
        for (const char* documented :
            { "analyze", "new fan|pump", "--set FIELD=TEXT", "--check NAME=0|1", "--system 1|2|4|5",
                "--save FILE", "--language en|de|ru", "--table", "Exit status" })
            QVERIFY2(result.out.contains(QLatin1String(documented)), documented);
    }

    // Errors found in the command line itself, before any window exists.
    void commandLineErrorsAreUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("complaint"); // empty: only the usage is printed
        // Turns plain words into the argument list, one element per word, so the rows read like a
        // command line and need no shell quoting.
        const auto args = [](std::initializer_list<const char*> words) {
            QStringList list;
            for (const char* word : words)
                list << QString::fromUtf8(word);
            return list;
        };
        // The only row without a complaint: with no arguments there is nothing to name, just the
        // usage to show.
        QTest::newRow("nothing") << QStringList {} << QString();
        QTest::newRow("unknown command")
            << args({ "frobnicate" }) << QStringLiteral("unknown command \"frobnicate\"");
        QTest::newRow("analyze without a file")
            << args({ "analyze" }) << QStringLiteral("at least one analysis file");
        // "en" is consumed as the value of --language and must not be taken for an analysis file.
        QTest::newRow("analyze with options only")
            << args({ "analyze", "--table", "--language", "en" })
            << QStringLiteral("at least one analysis file");
        QTest::newRow("analyze, unknown option")
            << args({ "analyze", "--fast", "a.DMC" }) << QStringLiteral("unknown option --fast");
        QTest::newRow("analyze, unknown language")
            << args({ "analyze", "--language", "fr", "a.DMC" })
            << QStringLiteral("unknown language \"fr\"");
        // The form with "=" has to reach the same check of the value as the form with two words.
        QTest::newRow("analyze, language with =") << args({ "analyze", "--language=xx", "a.DMC" })
                                                  << QStringLiteral("unknown language \"xx\"");
        // The option stands last, so there is no following word to take; the file before it does
        // not make up for that.
        QTest::newRow("analyze, language without its value") << args(
            { "analyze", "a.DMC", "--language" }) << QStringLiteral("--language needs a value");
        QTest::newRow("new without an application")
            << args({ "new" }) << QStringLiteral("fan or pump");
        QTest::newRow("new, unknown application")
            << args({ "new", "tower" }) << QStringLiteral("unknown application \"tower\"");
        // An assignment counts only after --set; on its own it is a stray word, even if its form
        // is right.
        QTest::newRow("new, stray argument")
            << args({ "new", "fan", "A120=4" }) << QStringLiteral("unexpected argument");
        QTest::newRow("new, unknown option")
            << args({ "new", "pump", "--open", "x" }) << QStringLiteral("unknown option --open");
        QTest::newRow("new, --set without =")
            << args({ "new", "fan", "--set", "A120" }) << QStringLiteral("--set needs FIELD=TEXT");
        // An equals sign alone is not enough: in "=4" the part before it, the field name, is
        // empty.
        QTest::newRow("new, --set without a name")
            << args({ "new", "fan", "--set", "=4" }) << QStringLiteral("--set needs FIELD=TEXT");
        QTest::newRow("new, --check with 2") << args({ "new", "fan", "--check", "HORIZ=2" })
                                             << QStringLiteral("--check needs NAME=0 or NAME=1");
        // The usage offers 1, 2, 4 and 5, so 3 is a gap inside the range and a simple check of the
        // bounds would let it through.
        QTest::newRow("new, --system 3") << args({ "new", "fan", "--system", "3" })
                                         << QStringLiteral("unknown comparison system \"3\"");
        QTest::newRow("new, --save without a name")
            << args({ "new", "fan", "--save" }) << QStringLiteral("--save needs a value");
    }

    void commandLineErrorsAreUsageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        const CliRun result = runCli(arguments);
        QCOMPARE(result.status, 2);
        // Scripts that read standard output get nothing to mistake for a result.
        QVERIFY(result.out.isEmpty());
        QVERIFY(result.err.contains(QStringLiteral("Usage: ampelon-cli")));
        if (complaint.isEmpty())
            return;
        // The complaint has to stand on the first line, ahead of the usage, and begin with the
        // program's name. The section from 0 to 0 is just that line.
        const QString firstLine = result.err.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(firstLine.startsWith(QStringLiteral("ampelon-cli: ")), qPrintable(firstLine));
        QVERIFY2(firstLine.contains(complaint), qPrintable(firstLine));
    }

    // Errors only the window can tell: a step of a new analysis it cannot take.
    void stepsTheWindowRefusesAreUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("complaint");
        const auto args = [](std::initializer_list<const char*> words) {
            QStringList list;
            for (const char* word : words)
                list << QString::fromUtf8(word);
            return list;
        };
        // All rows from here on are well formed, with a known command and complete options, so
        // only the window's answer can make them fail.
        QTest::newRow("unknown field") << args({ "new", "fan", "--set", "A199=4" })
                                       << QStringLiteral("there is no field A199");
        // The name alone does not decide: a label is refused with the same words as a name that
        // does not exist.
        QTest::newRow("a label is no field") << args({ "new", "fan", "--set", "PAYBACKLABEL=4" })
                                             << QStringLiteral("there is no field PAYBACKLABEL");
        QTest::newRow("unknown check box")
            << args({ "new", "fan", "--check", "NOSUCH=1" })
            << QStringLiteral("there is no check box or button NOSUCH");
        // The same rule for --check: a push button cannot be set to a state, so it is reported as
        // not there.
        QTest::newRow("a push button is no check box")
            << args({ "new", "fan", "--check", "BitBtn7=1" })
            << QStringLiteral("there is no check box or button BitBtn7");
        // This field exists; it is refused because of the state a new fan analysis starts in.
        QTest::newRow("design flow while the efficiency is locked") << args(
            { "new", "fan", "--set", "A149=5000" }) << QStringLiteral("the field A149 is disabled");
        // Only the 0 is wrong here, since a radio button is left by choosing another one.
        QTest::newRow("a radio button is not unchecked by a click")
            << args({ "new", "fan", "--check", "R5=0" }) << QStringLiteral("does not uncheck R5");
        // 5 is a valid system number on the command line, so the refusal depends on the
        // application chosen.
        QTest::newRow("no guide vanes on a pump")
            << args({ "new", "pump", "--system", "5" })
            << QStringLiteral("comparison system 5 (R5) is not offered");
    }

    void stepsTheWindowRefusesAreUsageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        const CliRun result = runCli(arguments);
        QCOMPARE(result.status, 2);
        QVERIFY(result.out.isEmpty());
        QVERIFY(result.err.contains(QStringLiteral("Usage: ampelon-cli")));
        // Searched in the whole of standard error, without tying the complaint to the first line
        // as the test above does.
        QVERIFY2(result.err.contains(complaint), qPrintable(result.err));
    }
};

// The windows these steps act on belong to the started ampelon-cli, so this process needs no GUI.
QTEST_GUILESS_MAIN(tst_CliUsage)
#include "tst_CliUsage.moc"

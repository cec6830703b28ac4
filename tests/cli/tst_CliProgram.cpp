/*
 * Builds CliProgram objects inside the test process and checks the state they start from, both
 * their own and the global one. Each test first sets up a TemporarySettings object, then creates
 * the program and reads its services and analysis, with appState(), sharedStringTable() or the
 * stored settings beside them. The lifetimes are part of what is tested: one program is ended
 * before the store is read, one before its successor starts, and two are kept alive together to
 * show that they do not share parameters.
 */
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"
#include "core/app/AppState.h"
#include "core/engine/CurveModel.h"
#include "core/engine/SystemProfile.h"
#include "core/files/AnalysisFileReader.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"
#include "support/TemporarySettings.h"

#include <QSettings>
#include <QTest>

// The freshly started program each command of ampelon-cli works in.
class tst_CliProgram : public QObject
{
    Q_OBJECT

private:
    // Each call builds its own QSettings, returned without a copy since QSettings cannot be
    // copied. The temporary ends with the statement that uses it and writes its changes out then,
    // so a value set here is stored before a program starts.
    static QSettings mainWindowStore()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
            QStringLiteral("SETUP"));
    }

private slots:
    // A run without a person is not the desktop program's first start: the
    // prompt is not waiting and the stored flag stays as it was.
    void theFirstStartIsLeftToTheDesktopProgram_data()
    {
        QTest::addColumn<QString>("stored"); // empty: nothing stored yet
        QTest::addColumn<bool>("firstStartAfter");
        QTest::newRow("never started") << QString() << true;
        QTest::newRow("started before") << QStringLiteral("0") << false;
        QTest::newRow("flag set") << QStringLiteral("1") << true;
    }

    void theFirstStartIsLeftToTheDesktopProgram()
    {
        QFETCH(QString, stored);
        QFETCH(bool, firstStartAfter);
        TemporarySettings settings;
        if (!stored.isEmpty())
            mainWindowStore().setValue(QStringLiteral("PRG/MC"), stored);
        {
            // The inner block ends the program before the store is read again, so the checks below
            // also see whatever is written while it shuts down.
            CliProgram program;
            QVERIFY(program.created());
            QVERIFY(program.services().shown().isEmpty());
        }
        const QString after = mainWindowStore().value(QStringLiteral("PRG/MC")).toString();
        // A missing flag counts like a leading 1: both leave the first start still to come. With
        // "0" stored, neither half holds as long as the flag is untouched, which gives the
        // expected false.
        QCOMPARE(after.startsWith(QLatin1Char('1')) || after.isEmpty(), firstStartAfter);
        // The start still wrote what it writes at every start.
        QCOMPARE(mainWindowStore().value(QStringLiteral("PROGRAM/PROGRAMVERSION")).toString(),
            QStringLiteral("V1.21 BETA 07"));
    }

    void theLanguageFollowsTheOption_data()
    {
        QTest::addColumn<int>("option"); // -1: none
        // The program's language number and the string table's enumerator are compared separately,
        // so the test does not rely on the two numberings being equal.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("tableLanguage");
        QTest::addColumn<QString>("helpFile");
        QTest::newRow("the program's")
            << -1 << 2 << int(RussianLanguage) << QStringLiteral("AMPEL32R.HLP");
        QTest::newRow("en") << 0 << 0 << int(EnglishLanguage) << QStringLiteral("AMPEL32.HLP");
        QTest::newRow("de") << 1 << 1 << int(GermanLanguage) << QStringLiteral("AMPEL32G.HLP");
        QTest::newRow("ru") << 2 << 2 << int(RussianLanguage) << QStringLiteral("AMPEL32R.HLP");
    }

    void theLanguageFollowsTheOption()
    {
        QFETCH(int, option);
        QFETCH(int, language);
        QFETCH(int, tableLanguage);
        QFETCH(QString, helpFile);
        TemporarySettings settings;
        // -1 has to become std::nullopt and not a number, because 0 is already taken by English.
        CliProgram program(option < 0 ? std::nullopt : std::optional<int>(option));
        QCOMPARE(appState().Language, language);
        QCOMPARE(appState().HelpFileName, helpFile);
        QCOMPARE(sharedStringTable().language(), tableLanguage);
        QCOMPARE(program.analysis().table().language(), tableLanguage);

        // A caption of the analysis in that language (English where it has no entry).
        const QString entry = translatedEntry(tableLanguage, "TFANFORM", "Simple Payback Time:");
        // The form shows the source text when the table has no entry, so an empty entry must not
        // be compared with the caption directly.
        QCOMPARE(program.analysis().form().text(QStringLiteral("Simple01")),
            entry.isEmpty() ? QStringLiteral("Simple Payback Time:") : entry);
    }

    // Whatever one program left in the global state, the next starts from
    // the start values: the analysis state, the engine's values, the reader.
    void eachProgramStartsFromTheStartValues()
    {
        TemporarySettings settings;
        const QString example = qEnvironmentVariable("AMPELON_SOURCE_DIR")
            + QStringLiteral("/resources/examples/return-fan-inlet-guide-vanes.DMC");
        {
            CliProgram first(0);
            QVERIFY(first.analysis().fileCommands().OpenAnalysis(example));
            first.chooseEnergySavings();
            // These checks are the premise of the test: they show that the first program really
            // moved away from the values 0 and false that are expected of the second. Without them
            // the second half could pass with nothing to reset.
            QVERIFY(first.analysis().state().FanActive);
            QVERIFY(first.analysis().engine().energy().profiles().Drive.TotalEnergy > 0);
            QCOMPARE(first.analysis().fileCommands().reader().applicationKind(), 1);
            QCOMPARE(first.analysis().fileCommands().reader().comparisonSystem(), 5);
        }
        CliProgram second(0);
        const AnalysisState& state = second.analysis().state();
        QVERIFY(!state.FanActive && !state.PumpActive);
        QVERIFY(!state.Modified);
        QVERIFY(state.CurrentFileName.isEmpty());
        QVERIFY(state.ProjectName.isEmpty());
        // Against 0.0 the tolerance of QCOMPARE shrinks to nothing, so even a tiny leftover of the
        // first program's energy fails here.
        QCOMPARE(second.analysis().engine().energy().profiles().Drive.TotalEnergy, 0.0);
        QCOMPARE(second.analysis().engine().energy().profiles().GuideVane.InputPower[50], 0.0);
        // Compared with a newly made CurveModel, so the test follows a changed default by itself.
        QCOMPARE(second.analysis().engine().curveModel().DesignHead, CurveModel {}.DesignHead);
        QCOMPARE(second.analysis().fileCommands().reader().applicationKind(), 0);
        QCOMPARE(second.analysis().fileCommands().reader().comparisonSystem(), 0);
        QVERIFY(second.services().shown().isEmpty());
    }

    // Two analyses in one process keep their own parameters: opening a file
    // in one leaves the other at its defaults.
    void analysesAliveAtOnceKeepTheirOwnParameters()
    {
        TemporarySettings settings;
        const QString example = qEnvironmentVariable("AMPELON_SOURCE_DIR")
            + QStringLiteral("/resources/examples/return-fan-inlet-guide-vanes.DMC");
        CliProgram first(0);
        CliProgram second(0);
        QVERIFY(first.analysis().fileCommands().OpenAnalysis(example));

        const ParameterTable& opened = first.analysis().parameters().values;
        const ParameterTable& untouched = second.analysis().parameters().values;
        // The loop below uses one record number for both tables, which needs them to be equally
        // long.
        QCOMPARE(untouched.count(), opened.count());
        int changed = 0;
        // Records are numbered from 1, so the last valid number is count() itself.
        for (int n = 1; n <= untouched.count(); ++n) {
            QCOMPARE(untouched.record(n)->CurrentValue, untouched.record(n)->DefaultValue);
            // The comparison adds 1 for each parameter the file moved off its default.
            changed += opened.record(n)->CurrentValue != opened.record(n)->DefaultValue;
        }
        // At least one parameter must differ, or the untouched table would prove nothing about
        // separate storage.
        QVERIFY(changed > 0);
    }
};

// These programs live in the test's own process, windows included, so a GUI application object is
// needed here.
QTEST_MAIN(tst_CliProgram)
#include "tst_CliProgram.moc"

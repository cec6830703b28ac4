/*
 * Checks how stored settings turn into program state and how the settings window writes them back.
 * Most tests write a row of stored values through a RegistryStore, reset the process-wide
 * AppState, call LoadSettings and compare the fields it filled in. Two later tests go the other
 * way: they change the state or the window inside it, save, and load again as a new start would.
 * Because the state is shared by the whole process, it is reset before defaults are relied on, and
 * a TemporarySettings object is declared before the first store is built.
 */
#include "core/app/AppState.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/RegistryStore.h"
#include "support/TemporarySettings.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The program's units, currency, notation and language as the settings store
// gives them, with the items derived from them.
class tst_ProgramSettings : public QObject
{
    Q_OBJECT

private:
    // Stores "NAME=value" entries under PROGRAM and loads the settings.
    static void load(const QString& entries)
    {
        // Spaces separate the entries, so a value given here cannot hold one; texts with spaces or
        // other sections need the longer form in optionsAndReportTexts(). An empty text gives no
        // entries: the call then writes nothing and acts as a plain restart over what is already
        // stored.
        RegistryStore store(RegistryStore::SettingsKey);
        for (const QString& entry : entries.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            store.writeString(QStringLiteral("PROGRAM"), entry.left(equals), entry.mid(equals + 1));
        }
        // The reset comes before loading, or a field that LoadSettings left alone would still show
        // the value of an earlier row.
        resetAppState();
        LoadSettings(store);
    }

    // The expected texts list the codes in this order: fan pressure, fan flow, pump pressure, pump
    // flow, power.
    static QString units()
    {
        const AppState& state = appState();
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(state.FanPressureUnit)
            .arg(state.FanFlowUnit)
            .arg(state.PumpPressureUnit)
            .arg(state.PumpFlowUnit)
            .arg(state.PowerUnit);
    }

private slots:
    void unitCodes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("powerText");
        QTest::newRow("nothing stored") << ""
                                        << "0 0 0 0 0"
                                        << "HP";
        QTest::newRow("SI") << "FPU=2 FFU=2 PPU=2 PFU=2 PWU=1"
                            << "2 2 2 2 1"
                            << "kW";
        // These are the highest codes accepted, and they differ: 4 for FPU and PFU, 5 for FFU and
        // PPU, 1 for PWU.
        QTest::newRow("the last of each") << "FPU=4 FFU=5 PPU=5 PFU=4 PWU=1"
                                          << "4 5 5 4 1"
                                          << "kW";
        // One step past the upper limits, and one below zero for PPU. A bad code falls back to 0
        // and is not clamped: FPU=5 gives 0, not 4.
        QTest::newRow("outside the ranges") << "FPU=5 FFU=6 PPU=-1 PFU=5 PWU=2"
                                            << "0 0 0 0 0"
                                            << "HP";
        // The whole text has to be a number, so "2x" gives 0 and not 2.
        QTest::newRow("not a number") << "FPU=Pa FFU=2x"
                                      << "0 0 0 0 0"
                                      << "HP";
    }

    void unitCodes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, units);
        QFETCH(QString, powerText);
        TemporarySettings settings;
        load(stored);
        // The class name is needed because the fetched variable units hides the function of the
        // same name.
        QCOMPARE(tst_ProgramSettings::units(), units);
        QCOMPARE(appState().PowerUnitText, powerText);
        QCOMPARE(appState().PowerFactor, powerText == QLatin1String("kW") ? 1.0 : 0.746);
    }

    void currency_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("symbol");
        // A missing CRU and a bad one end differently: nothing stored gives code 3 with its
        // default text, while CRU=7 in the last row gives 0, the dollar.
        QTest::newRow("nothing stored: the user's own, roubles") << "" << 3 << "руб";
        QTest::newRow("dollar") << "CRU=0" << 0 << "$";
        // Code 1 is still accepted on reading but is turned into 2 on its way to the state.
        QTest::newRow("pound becomes euro") << "CRU=1" << 2 << "€";
        QTest::newRow("euro") << "CRU=2" << 2 << "€";
        QTest::newRow("own, four characters used") << "CRU=3 CCT=CHFxx" << 3 << "CHFx";
        QTest::newRow("outside the range") << "CRU=7" << 0 << "$";
    }

    void currency()
    {
        QFETCH(QString, stored);
        QFETCH(int, code);
        QFETCH(QString, symbol);
        TemporarySettings settings;
        load(stored);
        QCOMPARE(appState().CurrencyCode, code);
        QCOMPARE(appState().CurrencySymbol, symbol);
        // The user's own text waits in the window whichever currency is chosen.
        QCOMPARE(appState().SettingsWindow.CURRCUSTOM,
            stored.contains(QLatin1String("CCT")) ? QStringLiteral("CHFx") : QStringLiteral("руб"));
    }

    void notationAndLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("separators");
        QTest::newRow("points for decimals") << "NTU=1 LANGUAGE=0"
                                             << ".,";
        QTest::newRow("commas for decimals") << "NTU=2 LANGUAGE=1"
                                             << ",.";
        // NTU=9 is replaced by what the system locale uses, so the expected text holds only under
        // a locale with a point for decimals and a comma for thousands.
        QTest::newRow("outside the range: the system's (C locale)") << "NTU=9 LANGUAGE=5"
                                                                    << ".,";
    }

    void notationAndLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, separators);
        TemporarySettings settings;
        // The string table is shared between tests. Setting English first means that the Russian
        // found at the end must come from the load, not from an earlier test.
        sharedStringTable().setLanguage(EnglishLanguage);
        load(stored);
        QCOMPARE(QString(appState().DecimalChar) + appState().ThousandChar, separators);
        // This edition runs in Russian whatever is stored.
        QCOMPARE(appState().Language, 2);
        QCOMPARE(appState().HelpFileName, QStringLiteral("AMPEL32R.HLP"));
        QCOMPARE(sharedStringTable().language(), int(RussianLanguage));
    }

    // The options and the report texts: the stored values, the defaults when
    // nothing is stored, and the older places of the report texts.
    void optionsAndReportTexts_data()
    {
        QTest::addColumn<QStringList>("stored"); // "SECTION/NAME=value"
        QTest::addColumn<QString>("options"); // intro, overview, export, thumbnails, outlook
        QTest::addColumn<QString>("hidden"); // L1..L7
        QTest::addColumn<QString>("preparedBy");
        QTest::addColumn<QString>("companyInfo");
        QTest::addColumn<QString>("logo");
        QTest::newRow("nothing stored") << QStringList() << "11000"
                                        << "1100010" << QString() << QString() << QString();
        // Five entries reverse the five options, turning 11000 into 00111. L1=0 and L3=1 change
        // the first and third hidden flags, 1100010 to 0110010; the other hidden flags have no
        // entry and keep their defaults.
        QTest::newRow("every option turned") << QStringList { u"PROGRAM/L8=0"_s, u"PROGRAM/L9=0"_s,
            u"PROGRAM/LE1=1"_s, u"PROGRAM/RE1=1"_s, u"EM/OTLK=1"_s, u"PROGRAM/L1=0"_s, u"PROGRAM/L3=1"_s }
                                             << "00111"
                                             << "0110010" << QString() << QString() << QString();
        // USER wins over CUSTOMREP: the PREP value "old" is passed over because USER has one. The
        // logo is read from CUSTOMREP itself. The stored \r\n comes back as \n.
        QTest::newRow("texts in their places")
            << QStringList { u"USER/PREP=Ivanov\r\nEngineer"_s, u"USER/CPINFO=Velmora"_s,
                   u"CUSTOMREP/PREP=old"_s, u"CUSTOMREP/LOGOFN=/tmp/logo.png"_s }
            << "11000"
            << "1100010" << u"Ivanov\nEngineer"_s << u"Velmora"_s << u"/tmp/logo.png"_s;
        QTest::newRow("only the older places")
            << QStringList { u"CUSTOMREP/PREP=Petrov"_s, u"CUSTOMREP/CPINFO=Old firm"_s } << "11000"
            << "1100010" << u"Petrov"_s << u"Old firm"_s << QString();
    }

    void optionsAndReportTexts()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, options);
        QFETCH(QString, hidden);
        QFETCH(QString, preparedBy);
        QFETCH(QString, companyInfo);
        QFETCH(QString, logo);
        TemporarySettings settings;
        RegistryStore store(RegistryStore::SettingsKey);
        for (const QString& entry : std::as_const(stored)) {
            // Only the part before the first equals sign is split at the slash.
            // "CUSTOMREP/LOGOFN=/tmp/logo.png" gives CUSTOMREP, LOGOFN and "/tmp/logo.png" with
            // its slashes kept. An entry without a slash would leave no place[1] to read.
            const QStringList place = entry.section(QLatin1Char('='), 0, 0).split(QLatin1Char('/'));
            store.writeString(place[0], place[1], entry.section(QLatin1Char('='), 1));
        }
        resetAppState();
        LoadSettings(store);

        const AppState& state = appState();
        const SettingsWindowState& window = state.SettingsWindow;
        const auto flags = [](std::initializer_list<bool> values) {
            QString text;
            for (bool value : values)
                text += value ? QLatin1Char('1') : QLatin1Char('0');
            return text;
        };
        QCOMPARE(flags({ state.ShowIntroScreen, state.ShowSetupOverview, state.ShowExportOptions,
                     state.ShowPreviewThumbnails, state.UseOutlook }),
            options);
        // LoadSettings fills the window's copies too, without a call to PrepareSettingsWindow. The
        // array counts from zero while the stored names count from one: L8 is L[7] and L9 is L[8].
        QCOMPARE(flags({ window.L[7], window.L[8], window.LE1, window.RE1, window.OutlookActive }),
            options);
        QCOMPARE(flags({ window.L[0], window.L[1], window.L[2], window.L[3], window.L[4],
                     window.L[5], window.L[6] }),
            hidden);
        QCOMPARE(window.PRBY, preparedBy);
        QCOMPARE(window.CompanyInfo, companyInfo);
        QCOMPARE(state.LogoFileName, logo);
        QCOMPARE(window.LOGOFILEN, logo);
    }

    // Showing the window takes the choices from the program's state and locks
    // them while an analysis is active; saving stores what it shows, and the
    // program follows at once.
    void showAndSave()
    {
        TemporarySettings settings;
        load(QStringLiteral("FPU=7 FFU=5 PPU=2 PFU=3 PWU=1 CRU=3 CCT=CHFxxx NTU=1"));
        RegistryStore store(RegistryStore::SettingsKey);
        // A reference into the global state, not a copy: SaveSettings receives only the store and
        // takes the edits from that state.
        SettingsWindowState& window = appState().SettingsWindow;

        // True stands for an active analysis. It locks the custom currency field as well, although
        // CRU=3 would otherwise open it, as the second call shows.
        PrepareSettingsWindow(store, true);
        QVERIFY(!window.choicesEnabled);
        QVERIFY(!window.customCurrencyEnabled);
        PrepareSettingsWindow(store, false);
        QVERIFY(window.choicesEnabled);
        QVERIFY(window.customCurrencyEnabled);
        QCOMPARE(window.FP, 0); // FPU 7 is "in wg"
        QCOMPARE(window.FF, 5); // m3/s
        QCOMPARE(window.CUR, 3);
        QCOMPARE(window.CURRCUSTOM, QStringLiteral("CHFx")); // the symbol, four characters

        // Saved untouched: every code stays, the symbol is stored as shown.
        SaveSettings(store);
        const auto stored = [&store](const char* name) {
            return store.readString(QStringLiteral("PROGRAM"), QLatin1String(name));
        };
        QCOMPARE(stored("FFU"), QStringLiteral("5"));
        // The stored 7 was read as 0, and saving writes that 0 back over it.
        QCOMPARE(stored("FPU"), QStringLiteral("0"));
        QCOMPARE(stored("CCT"), QStringLiteral("CHFx"));
        QCOMPARE(appState().CurrencySymbol, QStringLiteral("CHFx"));

        // Commas for decimals, the euro, kW off, no introduction, long memos.
        window.U = 2;
        // This does more than set the code: it also closes the custom currency field, which the
        // next line checks.
        ChooseCurrency(2);
        QVERIFY(!window.customCurrencyEnabled);
        window.PW = 0;
        window.L[7] = false;
        // Of these 300 characters 240 are stored, as the size check further down expects.
        window.PRBY = QString(300, QLatin1Char('x'));
        window.CompanyInfo = QStringLiteral("Velmora\nMoscow");
        SaveSettings(store);
        QCOMPARE(appState().DecimalChar, QLatin1Char(','));
        QCOMPARE(appState().ThousandChar, QLatin1Char('.'));
        QCOMPARE(appState().CurrencyCode, 2);
        QCOMPARE(appState().CurrencySymbol, QStringLiteral("€"));
        QCOMPARE(appState().PowerUnitText, QStringLiteral("HP"));
        QCOMPARE(appState().PowerFactor, 0.746);
        QVERIFY(!appState().ShowIntroScreen);
        QCOMPARE(stored("NTU"), QStringLiteral("2"));
        QCOMPARE(stored("CRU"), QStringLiteral("2"));
        QCOMPARE(stored("L8"), QStringLiteral("0"));
        QCOMPARE(store.readString(QStringLiteral("USER"), QStringLiteral("PREP")).size(), 240);
        // Line breaks are \n in the window and \r\n in the store, so saving converts one way and
        // loading the other.
        QCOMPARE(store.readString(QStringLiteral("USER"), QStringLiteral("CPINFO")),
            QStringLiteral("Velmora\r\nMoscow"));

        // A later start reads back what was saved.
        resetAppState();
        LoadSettings(store);
        QCOMPARE(appState().SettingsWindow.CompanyInfo, QStringLiteral("Velmora\nMoscow"));
        QCOMPARE(appState().FanFlowUnit, 5);
        QCOMPARE(appState().NumberNotation, 2);
    }

    // The page buttons run round: from the last page to the first and back.
    void pagesWrap()
    {
        resetAppState();
        // A step of -1 from page 0 gives 4, so there are five pages numbered from 0. In C++ -1 % 5
        // is -1, so stepping back needs more than a plain remainder.
        TurnSettingsPage(-1);
        QCOMPARE(appState().SettingsWindow.page, 4);
        TurnSettingsPage(1);
        QCOMPARE(appState().SettingsWindow.page, 0);
        TurnSettingsPage(1);
        QCOMPARE(appState().SettingsWindow.page, 1);
    }

    // The setup overview's check box keeps it away, also at the next start,
    // until the settings window turns it on again.
    void setupOverviewStaysAway()
    {
        TemporarySettings settings;
        load(QString());
        QVERIFY(appState().ShowSetupOverview);
        RegistryStore store(RegistryStore::SettingsKey);
        // The answer has to reach both the state, checked next, and the store, which the following
        // load() proves by resetting the state and reading afresh.
        CloseSetupOverview(store, false);
        QVERIFY(!appState().ShowSetupOverview);
        load(QString());
        QVERIFY(!appState().ShowSetupOverview);

        PrepareSettingsWindow(store, false);
        QVERIFY(!appState().SettingsWindow.L[8]);
        // Set after PrepareSettingsWindow, which takes the choices from the state, and before
        // SaveSettings, which stores them; an edit made earlier could be overwritten.
        appState().SettingsWindow.L[8] = true;
        SaveSettings(store);
        load(QString());
        QVERIFY(appState().ShowSetupOverview);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc output is included after it.
QTEST_GUILESS_MAIN(tst_ProgramSettings)
#include "tst_ProgramSettings.moc"

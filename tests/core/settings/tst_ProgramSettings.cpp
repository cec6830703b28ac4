#include "core/app/AppState.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/RegistryStore.h"
#include "support/TemporarySettings.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

#include <QTest>

// The program's units, currency, notation and language as the settings store
// gives them, with the items derived from them.
class tst_ProgramSettings : public QObject
{
    Q_OBJECT

private:
    // Stores "NAME=value" entries under PROGRAM and loads the settings.
    static void load(const QString& entries)
    {
        RegistryStore store(RegistryStore::SettingsKey);
        for (const QString& entry : entries.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            store.writeString(QStringLiteral("PROGRAM"), entry.left(equals), entry.mid(equals + 1));
        }
        resetAppState();
        LoadSettings(store);
    }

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
        QTest::newRow("the last of each") << "FPU=4 FFU=5 PPU=5 PFU=4 PWU=1"
                                          << "4 5 5 4 1"
                                          << "kW";
        QTest::newRow("outside the ranges") << "FPU=5 FFU=6 PPU=-1 PFU=5 PWU=2"
                                            << "0 0 0 0 0"
                                            << "HP";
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
        QCOMPARE(tst_ProgramSettings::units(), units);
        QCOMPARE(appState().PowerUnitText, powerText);
        QCOMPARE(appState().PowerFactor, powerText == QLatin1String("kW") ? 1.0 : 0.746);
    }

    void currency_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("nothing stored: the user's own, roubles") << "" << 3 << "руб";
        QTest::newRow("dollar") << "CRU=0" << 0 << "$";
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
    }

    void notationAndLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("separators");
        QTest::newRow("points for decimals") << "NTU=1 LANGUAGE=0"
                                             << ".,";
        QTest::newRow("commas for decimals") << "NTU=2 LANGUAGE=1"
                                             << ",.";
        QTest::newRow("outside the range: the system's (C locale)") << "NTU=9 LANGUAGE=5"
                                                                    << ".,";
    }

    void notationAndLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, separators);
        TemporarySettings settings;
        sharedStringTable().setLanguage(EnglishLanguage);
        load(stored);
        QCOMPARE(QString(appState().DecimalChar) + appState().ThousandChar, separators);
        // This edition runs in Russian whatever is stored.
        QCOMPARE(appState().Language, 2);
        QCOMPARE(appState().HelpFileName, QStringLiteral("AMPEL32R.HLP"));
        QCOMPARE(sharedStringTable().language(), int(RussianLanguage));
    }
};

QTEST_GUILESS_MAIN(tst_ProgramSettings)
#include "tst_ProgramSettings.moc"

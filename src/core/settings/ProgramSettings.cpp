#include "core/settings/ProgramSettings.h"

#include "core/app/AppState.h"
#include "core/app/Separators.h"
#include "core/settings/RegistryStore.h"
#include "core/settings/SettingChoices.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

namespace {

const QString Program = QStringLiteral("PROGRAM");

// The settings window's one message.
constexpr MessageEntry SettingsWindowMessages[] = {
    QT_TRANSLATE_NOOP3("TMULTIP", "руб", "IDS_01"),
};

// A stored code, or 0 when it lies outside 0..last.
int readCode(RegistryStore& store, const char* name, int last, int defaultValue = 0)
{
    const int code = store.readInteger(Program, QLatin1String(name), defaultValue);
    return code >= 0 && code <= last ? code : 0;
}

} // namespace

QString helpFileFor(int language)
{
    switch (language) {
    case 0:
        return QStringLiteral("AMPEL32.HLP");
    case 1:
        return QStringLiteral("AMPEL32G.HLP");
    default:
        return QStringLiteral("AMPEL32R.HLP");
    }
}

QString defaultCustomCurrency()
{
    static const TranslationTable table("TMULTIP", SettingsWindowMessages);
    return GetText(table, QStringLiteral("IDS_01"));
}

void LoadSettings(RegistryStore& store)
{
    AppState& state = appState();
    store.open();

    state.FanPressureUnit = readCode(store, "FPU", 4);
    state.FanFlowUnit = readCode(store, "FFU", 5);
    state.PumpPressureUnit = readCode(store, "PPU", 5);
    state.PumpFlowUnit = readCode(store, "PFU", 4);
    state.PowerUnit = readCode(store, "PWU", 1);
    state.PowerUnitText = powerUnitCaption(state.PowerUnit);
    state.PowerFactor = powerFactorFor(state.PowerUnit);

    state.CurrencyCode = readCode(store, "CRU", 3, 3);
    if (state.CurrencyCode == 1)
        state.CurrencyCode = 2;
    const QString custom
        = store.readString(Program, QStringLiteral("CCT"), defaultCustomCurrency()).left(4);
    state.CurrencySymbol = state.CurrencyCode == 3 ? custom : currencyCaption(state.CurrencyCode);

    state.NumberNotation = readCode(store, "NTU", 2);
    switch (state.NumberNotation) {
    case 1:
        state.DecimalChar = QLatin1Char('.');
        state.ThousandChar = QLatin1Char(',');
        break;
    case 2:
        state.DecimalChar = QLatin1Char(',');
        state.ThousandChar = QLatin1Char('.');
        break;
    default:
        ApplySystemSeparators();
    }

    readCode(store, "LANGUAGE", 2);
    state.Language = 2;
    state.HelpFileName = helpFileFor(state.Language);
    sharedStringTable().setLanguage(languageNumberFor(state.Language));

    store.close();
}

#include "core/settings/ProgramSettings.h"

#include "core/app/AppState.h"
#include "core/app/Separators.h"
#include "core/settings/RegistryStore.h"
#include "core/settings/SettingChoices.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

namespace {

// The settings window's one message.
constexpr MessageEntry SettingsWindowMessages[] = {
    QT_TRANSLATE_NOOP3("TMULTIP", "руб", "IDS_01"),
};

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
    namespace Key = ProgramSettingKeys;
    AppState& state = appState();
    store.open();

    state.FanPressureUnit = store.read(Key::FanPressureUnit);
    state.FanFlowUnit = store.read(Key::FanFlowUnit);
    state.PumpPressureUnit = store.read(Key::PumpPressureUnit);
    state.PumpFlowUnit = store.read(Key::PumpFlowUnit);
    state.PowerUnit = store.read(Key::PowerUnit);
    state.PowerUnitText = powerUnitCaption(state.PowerUnit);
    state.PowerFactor = powerFactorFor(state.PowerUnit);

    state.CurrencyCode = store.read(Key::Currency);
    if (state.CurrencyCode == 1)
        state.CurrencyCode = 2;
    const QString custom = store.read(Key::CustomCurrency, defaultCustomCurrency()).left(4);
    state.CurrencySymbol = state.CurrencyCode == 3 ? custom : currencyCaption(state.CurrencyCode);

    state.NumberNotation = store.read(Key::NumberNotation);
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

    store.read(Key::Language);
    state.Language = 2;
    state.HelpFileName = helpFileFor(state.Language);
    sharedStringTable().setLanguage(languageNumberFor(state.Language));

    store.close();
}

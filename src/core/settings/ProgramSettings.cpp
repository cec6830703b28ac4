/*
 * Moves the settings between the store, appState() and the window state kept inside it. Loading
 * fills appState() and part of the window; preparing refreshes the window from appState() and
 * rereads the memos; saving goes from the window to the store and appState(). The power unit's
 * caption and factor, the currency symbol, the separators and the help file follow from codes, and
 * are worked out again when these are loaded or saved. ChooseCurrency and TurnSettingsPage change
 * the window alone.
 */
#include "core/settings/ProgramSettings.h"

#include "core/app/AppState.h"
#include "core/app/Separators.h"
#include "core/settings/RegistryStore.h"
#include "core/settings/SettingChoices.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

namespace Key = ProgramSettingKeys;

namespace {

// The settings window's one message.
constexpr MessageEntry SettingsWindowMessages[] = {
    QT_TRANSLATE_NOOP3("TMULTIP", "руб", "IDS_01"),
};

// The memos hold their lines joined by "\n"; the store keeps them as the
// registry keeps a memo, joined by "\r\n".
QString memoText(const QString& stored)
{
    QString text = stored;
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The cut comes before the line breaks grow, so a break counts as one character against MemoLength
// and the stored text can be longer: "a\nb" counts 3 and is stored as 4.
QString storedMemo(const QString& memo)
{
    QString text = memo.left(SettingsWindowState::MemoLength);
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// The report texts: the current places, or the older ones while the current
// are not yet stored.
void readReportTexts(RegistryStore& store, SettingsWindowState& window)
{
    // The older place serves as the default of the current one. A default is used only when no
    // value is stored, so a memo saved empty stays empty and does not bring the older text back.
    window.PRBY = memoText(store.read(Key::PreparedBy, store.read(Key::OldPreparedBy)));
    window.CompanyInfo = memoText(store.read(Key::CompanyInfo, store.read(Key::OldCompanyInfo)));
}

// Caption and factor both follow from PowerUnit, so this must run after each change of it.
void applyUnitItems(AppState& state)
{
    state.PowerUnitText = powerUnitCaption(state.PowerUnit);
    state.PowerFactor = powerFactorFor(state.PowerUnit);
}

// Notation 1 writes 1,234.5 and notation 2 writes 1.234,5; any other takes the separators from the
// system.
void applyNotation(AppState& state)
{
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
}

// This edition always runs in Russian, whatever language is stored or chosen.
void applyLanguage(AppState& state)
{
    state.Language = 2;
    // The window's choice is set back as well, so a language picked there does not last beyond the
    // next load, prepare or save.
    state.SettingsWindow.LanguageCombo = 2;
    state.HelpFileName = helpFileFor(state.Language);
    sharedStringTable().setLanguage(languageNumberFor(state.Language));
}

void readLanguage(RegistryStore& store, AppState& state)
{
    store.read(Key::Language);
    applyLanguage(state);
}

// The currency choice of a code: CUR002 (code 1) is no longer offered.
int currencyChoice(int code)
{
    return code == 1 ? 2 : code;
}

// The reverse of currencyChoice: choice 1 is saved as code 2, and a choice outside 1 to 3, such as
// -1 for none selected, as code 0.
int currencyCode(int choice)
{
    switch (choice) {
    case 1:
    case 2:
        return 2;
    case 3:
        return 3;
    default:
        return 0;
    }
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

QString helpFilePath()
{
    return appState().ProgramFolder + QLatin1Char('\\') + appState().HelpFileName;
}

QString defaultCustomCurrency()
{
    // Built at the first call and kept for the later ones.
    static const TranslationTable table("TMULTIP", SettingsWindowMessages);
    return GetText(table, QStringLiteral("IDS_01"));
}

void LoadSettings(RegistryStore& store)
{
    AppState& state = appState();
    SettingsWindowState& window = state.SettingsWindow;
    // Opens are counted, so the reads below share this one instead of each opening the store for
    // itself.
    store.open();

    state.LogoFileName = store.read(Key::LogoFile);
    window.LOGOFILEN = state.LogoFileName;
    state.UseOutlook = store.read(Key::UseOutlook);
    window.OutlookActive = state.UseOutlook;
    for (std::size_t i = 0; i < window.L.size(); ++i)
        window.L[i] = store.read(Key::Options[i]);
    // Boxes 7 and 8 are the two that appState() mirrors; the others stay in the window state.
    state.ShowIntroScreen = window.L[7];
    state.ShowSetupOverview = window.L[8];
    state.ShowExportOptions = window.LE1 = store.read(Key::ExportOptions);
    state.ShowPreviewThumbnails = window.RE1 = store.read(Key::PreviewThumbnails);
    readReportTexts(store, window);

    state.FanPressureUnit = store.read(Key::FanPressureUnit);
    state.FanFlowUnit = store.read(Key::FanFlowUnit);
    state.PumpPressureUnit = store.read(Key::PumpPressureUnit);
    state.PumpFlowUnit = store.read(Key::PumpFlowUnit);
    state.PowerUnit = store.read(Key::PowerUnit);
    applyUnitItems(state);

    state.CurrencyCode = currencyChoice(store.read(Key::Currency));
    // The user's own currency is at hand in the window whichever is chosen.
    window.CURRCUSTOM = store.read(Key::CustomCurrency, defaultCustomCurrency())
                            .left(SettingsWindowState::CustomCurrencyLength);
    // Code 3 has no fixed caption, so the symbol is the user's text. That text must have been read
    // and cut to length before this point.
    state.CurrencySymbol
        = state.CurrencyCode == 3 ? window.CURRCUSTOM : currencyCaption(state.CurrencyCode);

    state.NumberNotation = store.read(Key::NumberNotation);
    applyNotation(state);

    readLanguage(store, state);
    store.close();
}

void PrepareSettingsWindow(RegistryStore& store, bool analysisActive)
{
    AppState& state = appState();
    SettingsWindowState& window = state.SettingsWindow;
    // Set first, because customCurrencyEnabled below depends on it.
    window.choicesEnabled = !analysisActive;

    window.L[7] = state.ShowIntroScreen;
    window.L[8] = state.ShowSetupOverview;
    window.LE1 = state.ShowExportOptions;
    window.RE1 = state.ShowPreviewThumbnails;
    window.OutlookActive = state.UseOutlook;
    window.FP = state.FanPressureUnit;
    window.FF = state.FanFlowUnit;
    window.PP = state.PumpPressureUnit;
    window.PF = state.PumpFlowUnit;
    window.PW = state.PowerUnit;
    window.CUR = currencyChoice(state.CurrencyCode);
    window.customCurrencyEnabled = window.CUR == 3 && window.choicesEnabled;
    // For the other currencies the symbol is "$" or "€", and copying it would overwrite the user's
    // own text.
    if (window.CUR == 3)
        window.CURRCUSTOM = state.CurrencySymbol;
    window.U = state.NumberNotation;
    window.LOGOFILEN = state.LogoFileName;

    store.open();
    readReportTexts(store, window);
    readLanguage(store, state);
    store.close();
}

void SaveSettings(RegistryStore& store)
{
    AppState& state = appState();
    SettingsWindowState& window = state.SettingsWindow;
    // A negative choice, meaning nothing is selected, counts as the first entry, code 0.
    const auto chosen = [](int choice) { return choice < 0 ? 0 : choice; };
    store.open();

    store.write(Key::LogoFile, window.LOGOFILEN);
    state.LogoFileName = window.LOGOFILEN;
    // The window's memos are cut too, so that they show the same text as the store keeps.
    window.PRBY = window.PRBY.left(SettingsWindowState::MemoLength);
    window.CompanyInfo = window.CompanyInfo.left(SettingsWindowState::MemoLength);
    store.write(Key::PreparedBy, storedMemo(window.PRBY));
    store.write(Key::CompanyInfo, storedMemo(window.CompanyInfo));

    store.write(Key::IntroScreen, window.L[7]);
    store.write(Key::SetupOverview, window.L[8]);
    store.write(Key::ExportOptions, window.LE1);
    store.write(Key::PreviewThumbnails, window.RE1);
    state.ShowExportOptions = window.LE1;
    state.ShowPreviewThumbnails = window.RE1;

    // From here on the codes are taken into appState() first and written from there, so the store
    // receives the corrected values and not the raw choices.
    state.FanPressureUnit = chosen(window.FP);
    state.FanFlowUnit = chosen(window.FF);
    state.PumpPressureUnit = chosen(window.PP);
    state.PumpFlowUnit = chosen(window.PF);
    state.PowerUnit = chosen(window.PW);
    store.write(Key::FanPressureUnit, state.FanPressureUnit);
    store.write(Key::FanFlowUnit, state.FanFlowUnit);
    store.write(Key::PumpPressureUnit, state.PumpPressureUnit);
    store.write(Key::PumpFlowUnit, state.PumpFlowUnit);
    store.write(Key::PowerUnit, state.PowerUnit);
    applyUnitItems(state);

    state.CurrencyCode = currencyCode(window.CUR);
    store.write(Key::Currency, state.CurrencyCode);
    // Cut before it is written and before it becomes the symbol, so that store, window and reports
    // of the symbol agree.
    window.CURRCUSTOM = window.CURRCUSTOM.left(SettingsWindowState::CustomCurrencyLength);
    store.write(Key::CustomCurrency, window.CURRCUSTOM);
    state.CurrencySymbol
        = state.CurrencyCode == 3 ? window.CURRCUSTOM : currencyCaption(state.CurrencyCode);

    state.NumberNotation = chosen(window.U);
    applyNotation(state);
    store.write(Key::NumberNotation, state.NumberNotation);

    state.ShowIntroScreen = window.L[7];
    state.ShowSetupOverview = window.L[8];

    // Sets Language before it is written, so the store receives the fixed language and not the
    // window's choice.
    applyLanguage(state);
    store.write(Key::Language, state.Language);
    store.close();
}

void ChooseCurrency(int choice)
{
    SettingsWindowState& window = appState().SettingsWindow;
    window.CUR = choice;
    // While the choices are locked the text field stays disabled, even for choice 3.
    window.customCurrencyEnabled = choice == 3 && window.choicesEnabled;
}

void TurnSettingsPage(int step)
{
    SettingsWindowState& window = appState().SettingsWindow;
    const int count = SettingsWindowState::PageCount;
    // The remainder of a negative number is negative in C++, hence the added count. With 4 pages,
    // page 0 and step -1 give -1, then 3; page 3 and step 1 give 0.
    window.page = ((window.page + step) % count + count) % count;
}

void CloseSetupOverview(RegistryStore& store, bool showAgain)
{
    // No open() is needed here, since a single write opens and closes the store itself. The
    // window's box is set along with appState() because SaveSettings writes that box back to the
    // store.
    store.write(Key::SetupOverview, showAgain);
    appState().ShowSetupOverview = showAgain;
    appState().SettingsWindow.L[8] = showAgain;
}

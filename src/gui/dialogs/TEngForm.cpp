/*
 * Shows the currency and units held in appState(), read anew on each show so that changed settings
 * appear. The three buttons end the dialog with their own result codes, and done() stores the
 * state of the check box before the window closes.
 */
#include "gui/dialogs/TEngForm.h"

#include "core/app/AppState.h"
#include "core/services/Services.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/RegistryStore.h"
#include "core/settings/SettingChoices.h"
#include "ui_TEngForm.h"

namespace {

// A unit caption in the language of the texts; "-" for a code outside the group.
QString unitCaption(UnitChoice choice, int code)
{
    // A null caption marks a code the group does not have; it must be caught before the
    // conversion, or the label would be empty instead of "-".
    const char* english = unitChoiceCaption(choice, code);
    if (!english)
        return QStringLiteral("-");
    return unitText(QString::fromUtf8(english), languageNumberFor(appState().Language));
}

} // namespace

TEngForm::TEngForm(QWidget* parent)
    : ProgramDialog("TEngForm", parent)
    , m_ui(std::make_unique<Ui::TEngForm>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, [this] { done(ChangeSetup); });
    connect(m_ui->ContinueStep1, &QPushButton::clicked, this, [this] { done(ContinueSetup); });
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, [this] { done(SetupCancelled); });
    finishCreation();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TEngForm::~TEngForm() = default;

void TEngForm::showEvent(QShowEvent* event)
{
    const AppState& state = appState();
    translation().setLanguage(languageNumberFor(state.Language));
    // Until a button sets its own code, the result reads as cancelled.
    setResult(SetupCancelled);
    // The overview shows only while it is wanted, so its box starts checked
    // each time: unchecking it is a choice made anew.
    m_ui->EngWindow->setChecked(true);
    m_ui->CURRLABEL->setText(state.CurrencySymbol);
    m_ui->Power_Unit_Label->setText(unitCaption(UnitChoice::Power, state.PowerUnit));
    m_ui->Fan_pressure_label->setText(unitCaption(UnitChoice::FanPressure, state.FanPressureUnit));
    m_ui->Fan_flow_label->setText(unitCaption(UnitChoice::FanFlow, state.FanFlowUnit));
    m_ui->Pump_pressure_label->setText(unitCaption(UnitChoice::PumpPressure, state.PumpPressureUnit));
    m_ui->Pump_flow_label->setText(unitCaption(UnitChoice::PumpFlow, state.PumpFlowUnit));
    ProgramDialog::showEvent(event);
}

// Overridden because the ways of closing meet here: the buttons call it directly, and QDialog's
// reject(), used for Esc and the title bar, calls it too. Unchecking the box and then cancelling
// therefore still stores the choice.
void TEngForm::done(int result)
{
    RegistryStore settings(RegistryStore::SettingsKey);
    CloseSetupOverview(settings, m_ui->EngWindow->isChecked());
    ProgramDialog::done(result);
}

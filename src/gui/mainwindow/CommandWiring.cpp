// Which controls of the main window run which of the program's commands; the
// analysis gives the commands of its own controls.
#include "core/form/AnalysisForm.h"
#include "gui/mainwindow/TFANFORM.h"

void TFANFORM::connectCommands()
{
    onCommand({ "dxNavBar1Item3", "dxBarButton7" }, &TFANFORM::ExitClick);
    onCommand({ "dxNavBar1Item6", "BtnCalc", "SpeedButton1" }, &TFANFORM::CalculatorClick);
    onCommand({ "SpeedButton5", "dxBarButton8", "dxBarButton11" }, &TFANFORM::HelpClick);
    onCommand({ "btnHomePage", "WebLink" }, &TFANFORM::WebSiteClick);
    onCommand({ "ContactLink" }, &TFANFORM::ContactClick);
    onCommand({ "btnAboutUs" }, &TFANFORM::AboutClick);

    // The report preview of the menu is the report step's own; it is there
    // while the wizard shows an analysis.
    form().setCommand({ "PreviewReport" }, [this] { form().click(QStringLiteral("BitBtn28")); });
    const QString wizard = QStringLiteral("CalcPanel");
    const auto followWizard = [this, wizard] {
        form().setEnabled(QStringLiteral("PreviewReport"), form().shown(wizard));
    };
    followWizard();
    connect(&form(), &AnalysisForm::changed, this,
        [wizard, followWizard](const QString& name, AnalysisForm::Aspect aspect) {
            if (name == wizard && aspect == AnalysisForm::Aspect::Shown)
                followWizard();
        });

    // Help on each step: the step buttons and the step names of the introduction.
    const std::initializer_list<std::pair<int, const char*>> stepHelp { { 1, "BitBtn2" },
        { 2, "BitBtn38" }, { 3, "BitBtn11" }, { 4, "BitBtn21" }, { 5, "BitBtn39" },
        { 6, "BitBtn40" }, { 7, "HelpButton" }, { 1, "StepHelp1" }, { 2, "StepHelp2" },
        { 3, "StepHelp3" }, { 4, "StepHelp4" }, { 5, "StepHelp5" }, { 6, "StepHelp6" },
        { 7, "StepHelp7" } };
    for (const auto& [step, name] : stepHelp)
        form().setCommand({ name }, [this, step = step] { StepHelpClick(step); });
}

// Which controls of the main window run which command.
#include "gui/mainwindow/TFANFORM.h"

void TFANFORM::connectCommands()
{
    onCommand({ "dxNavBar1Item1", "SpeedButton7", "FanAnalysis" }, &TFANFORM::FanAnalysisClick);
    onCommand({ "dxNavBar1Item2", "SpeedButton8", "PumpAnalysis" }, &TFANFORM::PumpAnalysisClick);
    onCommand({ "SpeedButton10", "NewAnalysis", "SpeedButton12", "SpeedButton9" },
        &TFANFORM::NewAnalysisClick);
    onCommand({ "CloseStep1", "BitBtn4" }, &TFANFORM::CloseAnalysisClick);
    onCommand({ "BitBtn23" }, &TFANFORM::BitBtn23Click);
    onCommand({ "BitBtn22" }, &TFANFORM::BitBtn22Click);
    onCommand({ "BitBtn8" }, &TFANFORM::BitBtn8Click);
    m_analysis.setCommand({ "LOCKA144" }, [this] { m_inputFields.LOCKA144Click(); });
    m_analysis.setCommand({ "LOCKA149" }, [this] { m_inputFields.LOCKA149Click(); });
    m_analysis.setCommand({ "BitBtn13" }, [this] { m_inputFields.BitBtn13Click(); });
    m_analysis.setCommand({ "SaveAnalysisButton" }, [this] { SaveAnalysisButtonClick(); });

    onCommand({ "dxNavBar1Item3", "dxBarButton7" }, &TFANFORM::ExitClick);
    onCommand({ "dxNavBar1Item6", "BtnCalc", "SpeedButton1" }, &TFANFORM::CalculatorClick);
    onCommand({ "SpeedButton5", "dxBarButton8", "dxBarButton11" }, &TFANFORM::HelpClick);
    onCommand({ "btnHomePage", "WebLink" }, &TFANFORM::WebSiteClick);
    onCommand({ "ContactLink" }, &TFANFORM::ContactClick);
    onCommand({ "dxNavBar1Item7", "SpeedButton6", "dxBarButton1" }, &TFANFORM::ProgramSetupClick);
    onCommand({ "btnAboutUs" }, &TFANFORM::AboutClick);

    // Help on each step: the step buttons and the step names of the introduction.
    const std::initializer_list<std::pair<int, const char*>> stepHelp { { 1, "BitBtn2" },
        { 2, "BitBtn38" }, { 3, "BitBtn11" }, { 4, "BitBtn21" }, { 5, "BitBtn39" },
        { 6, "BitBtn40" }, { 7, "HelpButton" }, { 1, "StepHelp1" }, { 2, "StepHelp2" },
        { 3, "StepHelp3" }, { 4, "StepHelp4" }, { 5, "StepHelp5" }, { 6, "StepHelp6" },
        { 7, "StepHelp7" } };
    for (const auto& [step, name] : stepHelp)
        m_analysis.setCommand({ name }, [this, step = step] { StepHelpClick(step); });
}

#pragma once

class Analysis;

// The commands that start, steer and close an analysis: a new fan or pump
// analysis (with the setup overview and the "save first?" question), New
// Analysis from the main menu, the introduction's Continue and Cancel, back
// from the graphs, Close Analysis, Save Analysis on the report page and
// the settings window.
class AnalysisCommands
{
public:
    explicit AnalysisCommands(Analysis& analysis);

    // Gives the commands of the buttons and menu commands that run them.
    void connectControls();

    void FanAnalysisClick();
    void PumpAnalysisClick();
    void NewAnalysisClick();
    void CloseAnalysisClick();
    void BitBtn23Click(); // cancel analysis from the introduction
    void BitBtn22Click(); // continue to step 1 from the introduction
    void BitBtn8Click(); // back from the graphs
    bool SaveAnalysisButtonClick();
    // The settings window, then the texts in the language chosen there.
    void ProgramSetupClick();
    // The settings window at its report layout page.
    void EditReportButtonClick();

private:
    void startAnalysis(bool fan);
    bool askToSaveBeforeStarting(bool fan);
    bool runSetupOverview();
    void storeIntroScreenChoice();

    Analysis& m_analysis;
};

#pragma once

#include <QObject>

class AnalysisForm;
class Analysis;

// Moving through the wizard of an analysis: the page change handler that
// stores the fields, checks and recalculates the analysis and lets a move
// happen or sends the user back to System Data; the Continue and Go back
// buttons; the four views of the System Data page (basic data, duty cycle,
// enlarged curve graph, curve data); and the restore-default buttons of
// step 2, step 4 and the duty cycle.
//
// The object only keeps a reference to its analysis, so it can be a member
// of it: nothing is used before connectControls().
class WizardNavigation : public QObject
{
    Q_OBJECT

public:
    explicit WizardNavigation(Analysis& analysis);

    // Follows the page of CalcPanel and gives the commands of the Continue and
    // Go back buttons, Advanced (BitBtn7 and a click on CurveChart), the back
    // buttons of the curve data (BitBtn9) and of the duty cycle (BitBtn3), the
    // duty cycle view (BitBtn6 and a click on DutyChart) and the restore
    // buttons BitBtn12, BitBtn5, BitBtn10. Safe to call again: nothing is
    // connected twice.
    void connectControls();

    // The page change handler. Runs on every change of the CalcPanel page and
    // after every Continue and Go back; a page selection it makes itself does
    // not run it again.
    void CalcPanelChange();

    // Next (previous) page when there is one, then the page change handler,
    // which runs once whether or not the page changed.
    void ContinueClick();
    void GoBackClick();

    // Selects a wizard page without running the page change handler (a new
    // analysis, the introduction's Continue).
    void selectPageQuietly(int index);

    void AdvancedClick(); // BitBtn7 and the step-2 curve chart
    void BitBtn9Click(); // back from the curve data
    void BitBtn3Click(); // back from the duty cycle
    void DutyScreenClick(); // BitBtn6 and the step-2 duty chart
    void BitBtn12Click(); // restore step 2
    void BitBtn5Click(); // restore the costs of step 4
    void BitBtn10Click(); // restore the duty cycle

private:
    void changePage();
    void returnToSystemData();
    void refuse(const char* key);
    void copyOperatingTime();
    void copyFields(const QString& fromSuffix, const QString& toSuffix);
    void rebuildCustomerBlock();
    void rebuildOtherCostNames();
    bool askToRestore(const char* key);
    void tell(const char* key);
    void setShown(std::initializer_list<const char*> names, bool shown);
    bool shown(const char* name) const;
    AnalysisForm& form() const;
    int page() const;
    void setPage(int index);
    QString text(const char* name) const;

    Analysis& m_analysis;
    bool m_connected = false;
    bool m_running = false;
    bool m_quiet = false;
    int m_runs = 0;
};

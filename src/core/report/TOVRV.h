#pragma once

#include "core/engine/BaseUnits.h"
#include "core/report/ReportModel.h"

#include <memory>

class Analysis;
class AnalysisForm;

// The report form: the designed report filled from what the main window of
// an analysis shows at this moment. It reads the analysis form and computes
// only the annual energy saving; every other figure is a text of the form.
// A report form is built for one output and then dropped.
class TOVRV
{
public:
    // The designed report in the report's language (the program's Language:
    // 0 English, 1 German, 2 Russian).
    TOVRV(const Analysis& analysis, int language);

    ReportDocument& REP1() { return m_report; }
    const ReportDocument& REP1() const { return m_report; }

    // The date, the project, the company, customer and prepared-by blocks and
    // the company logo.
    void FillReportHeader();
    // The analysis summary, the cost details, the charts and which bands print.
    void FillAnalysisReport(Application kind);

    // An item of the report by name (the layout has every name asked for).
    ReportItem& item(const char* name);

private:
    void fillSystemData(double driveCost);
    void fillDutyCycleRows();
    void fillSavingsSection(bool withDriveCost);
    void fillCostDetails(Application kind);
    void fillQuadrantTotals();
    void fillIncentive(Application kind);
    void fillCharts(bool withDriveCost);

    // A caption or field text of the main window.
    QString shown(const char* name) const;
    // Blanks the named items.
    void blank(std::initializer_list<const char*> names);

    const Analysis& m_analysis;
    const AnalysisForm& m_form;
    int m_languageNumber; // the table language of the report's texts
    ReportDocument m_report;
};

// A fresh report of the analysis in the program's language, filled for its
// active application, as the preview, the printer, the export and the mail
// need it. The export it is built for is LastExportType: RTF (4) leaves out
// the frame of the cost details.
std::unique_ptr<TOVRV> BuildReport(const Analysis& analysis);

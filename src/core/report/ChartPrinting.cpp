/*
 * Ties the form's print buttons to handlers that each pick a chart by name. All of them end in
 * printChart, which checks the printer first and takes the text for a missing printer from the key
 * it is given.
 */
#include "core/report/ChartPrinting.h"

#include "core/analysis/Analysis.h"
#include "core/services/Services.h"

namespace {

// The charts of the graph panel's pages, in page order.
const char* const graphPanelCharts[]
    = { "PowerChart1", "PowerChart2", "PayBackChart1", "DutyChart3", "ControlChart2" };

} // namespace

ChartPrinting::ChartPrinting(Analysis& analysis)
    : m_analysis(analysis)
{
}

void ChartPrinting::connectControls()
{
    // The commands capture this object, so it has to outlive their use by the form.
    AnalysisForm& form = m_analysis.form();
    form.setCommand({ "BitBtn15" }, [this] { BitBtn15Click(); });
    form.setCommand({ "BitBtn18" }, [this] { BitBtn18Click(); });
    form.setCommand({ "BitBtn19", "BitBtn17", "BitBtn20" }, [this] { BitBtn19Click(); });
    form.setCommand({ "BitBtn26" }, [this] { BitBtn26Click(); });
    form.setCommand({ "BitBtn35" }, [this] { BitBtn35Click(); });
}

void ChartPrinting::printChart(const char* chart, const char* unavailableKey)
{
    Services& services = m_analysis.services();
    if (!services.printerReady()) {
        tellMessage(services, m_analysis.table(), QLatin1String(unavailableKey));
        return;
    }
    // A cancelled set-up or a failed print job ends quietly.
    services.printChart(m_analysis.form().chart(QLatin1String(chart)));
}

void ChartPrinting::BitBtn15Click()
{
    const int page = m_analysis.form().index(QStringLiteral("GraphControl"));
    // Page 3 prints DutyChart3; a page outside 0 to 4 prints nothing, which keeps the index inside
    // the array.
    if (page >= 0 && page < int(std::size(graphPanelCharts)))
        printChart(graphPanelCharts[page], "IDS_30");
}

void ChartPrinting::BitBtn18Click()
{
    printChart("DutyCycleChart", "IDS_30");
}

void ChartPrinting::BitBtn19Click()
{
    // The only handler with a message key of its own, IDS_31.
    printChart("CurveChart", "IDS_31");
}

void ChartPrinting::BitBtn26Click()
{
    printChart("Chart1", "IDS_30");
}

void ChartPrinting::BitBtn35Click()
{
    printChart("Chart2", "IDS_30");
}

#pragma once

#include "ReportAnalysis.h"
#include "core/report/TOVRV.h"

#include <memory>

// The example supply fan's report, built as an export builds it, in the
// program's language (appState().Language: 0 English, 2 Russian).
class FanReport
{
public:
    explicit FanReport(int language)
        : m_fan(QStringLiteral("supply-fan-outlet-dampers.DMC"), language)
    {
        rebuild();
    }

    bool ready() const { return m_built != nullptr; }
    ReportDocument& report() { return m_built->REP1(); }

    // Builds the report again, for the export LastExportType now names.
    void rebuild()
    {
        if (m_fan.ready())
            m_built = BuildReport(m_fan.analysis());
    }

private:
    ReportAnalysis m_fan;
    std::unique_ptr<TOVRV> m_built;
};

#pragma once

#include "core/report/ReportModel.h"

// The energy analysis report as designed: its three bands (the title band
// with the analysis summary, the cost details, the charts) and every item at
// its place, with the fixed captions in the language of the report's
// translation table (1 English .. 10 Russian; no entry falls back to English).
ReportDocument designedReport(int languageNumber);

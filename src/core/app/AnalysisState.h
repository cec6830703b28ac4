#pragma once

#include <QString>

// The state of one analysis besides its form: which application it is, whether
// it changed since it was saved, its file and project, and what its handlers
// are in the middle of. Every analysis has its own.
struct AnalysisState
{
    QString AppType = QStringLiteral("FAN");
    bool FanActive = false;
    bool PumpActive = false;
    bool Modified = false;
    QString CurrentFileName;
    QString ProjectName;
    bool PageChangeInProgress = false;
    bool SystemDataInvalid = false;
    bool FileLoading = false; // an analysis file's contents are being applied

    bool analysisActive() const { return FanActive || PumpActive; }
};

#include "core/analysis/GlobalState.h"

#include "core/app/AppState.h"
#include "core/app/Matrix.h"
#include "core/engine/CurveModel.h"
#include "core/engine/SystemProfile.h"
#include "core/files/AnalysisFileReader.h"
#include "core/params/ParameterTable.h"

void resetGlobalState()
{
    resetAppState();
    resetMatrices();
    resetParameterTables();
    resetCurveModelValues();
    resetCurveChangeState();
    resetSystemProfiles();
    analysisFileReader().reset();
}

#include "core/analysis/GlobalState.h"

#include "core/app/AppState.h"
#include "core/app/Matrix.h"
#include "core/params/ParameterTable.h"

void resetGlobalState()
{
    resetAppState();
    resetMatrices();
    resetParameterTables();
}

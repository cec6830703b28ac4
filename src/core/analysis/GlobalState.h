#pragma once

// Every item of the global state gets its start value: the analysis state,
// the curve-fit matrices, the engine's curve model and system profiles, the
// empty parameter table and the analysis file reader.
void resetGlobalState();

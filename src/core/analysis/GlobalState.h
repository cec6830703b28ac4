#pragma once

// Every item of the global state gets its start value: the program's state,
// and the curve-fit matrices.
void resetGlobalState();

#pragma once

// Every item of the global state gets its start value: the program's state,
// the curve-fit matrices and the empty parameter table.
void resetGlobalState();

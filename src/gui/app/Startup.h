#pragma once

class QApplication;
class RealServices;

// Every item of the global state gets its start value: the analysis state,
// the curve-fit matrices, the engine's curve model and system profiles, the
// empty parameter table and the analysis file reader.
void resetGlobalState();

// Starts the program in its fixed order: start values, the loading window
// with the command-line file, the application title and help file, the
// windows, then the message loop until the main window closes. Returns the
// exit status.
int runProgram(QApplication& application, RealServices& services);

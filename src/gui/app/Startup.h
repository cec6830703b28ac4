#pragma once

class QApplication;
class RealServices;

// Starts the program in its fixed order: start values, the loading window
// with the command-line file, the application title and help file, the
// windows, then the message loop until the main window closes. Returns the
// exit status.
int runProgram(QApplication& application, RealServices& services);

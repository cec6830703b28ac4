#pragma once

#include "cli/CliArguments.h"

class QIODevice;

// ampelon-cli report: each file opened as analyze opens it, the Energy
// Savings step chosen, and the report written in the chosen format through
// the export's own steps (the save dialog answered with the target, the
// options dialog with the command line's options). Each file written is
// named on `out`, one line each. Returns the exit status: 0 when every
// report was written, otherwise 1.
int runReport(const ReportCommandLine& command, QIODevice& out);

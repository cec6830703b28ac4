#pragma once

#include <QStringList>

class QIODevice;

// Runs the command named by the arguments that follow the program name:
// results go to `out`, usage errors to `err`. Returns the exit status.
int runCli(const QStringList& arguments, QIODevice& out, QIODevice& err);

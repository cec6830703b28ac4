#pragma once

#include <QStringList>

// The analysis file named on the command line: every word after the program
// name joined with single spaces, so an unquoted path with spaces is whole again.
QString startFileNameFrom(const QStringList& arguments);

// True when the name is not empty and names an existing file.
bool startFileExists(const QString& fileName);

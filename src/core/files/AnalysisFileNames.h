#pragma once

#include <QString>
#include <QStringList>

// The name the save dialog proposes: the current file, else the project name
// of step 1 with ".DMC", else "QVRProject.DMC".
QString proposedAnalysisFileName(const QString& currentFileName, const QString& projectName);

// Every analysis is saved as *.DMC: the extension of the chosen name (from the
// last "." of its file-name part) is replaced by ".DMC".
QString forcedAnalysisFileName(const QString& chosenName);

// The folder the open and save dialogs start in: the first of the candidates
// (the folder used last, the user's documents, the home folder) that is an
// existing folder; empty when none is.
QString dialogStartFolder(const QStringList& candidates);

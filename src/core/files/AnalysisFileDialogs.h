#pragma once

#include "core/text/DialogRules.h"

#include <QString>

// The questions and notices of reading and writing analysis files. The window
// side shows them in the message dialog; tests and the headless companion
// answer them from a script.
class AnalysisFileDialogs
{
public:
    virtual ~AnalysisFileDialogs() = default;

    // Shows a message (key IDS_nn of the shared table, or empty for a literal
    // text) and returns the result number of the button pressed.
    virtual int ask(const QString& key, const QString& text, DialogKind kind, DialogButtons buttons)
        = 0;
    virtual void beep() = 0;
};

// "FILE ERROR !", a warning with an OK button: a file could not be opened,
// read, written or closed. What failed, when given, follows after an empty line.
void showFileError(AnalysisFileDialogs& dialogs, const QString& reason = QString());

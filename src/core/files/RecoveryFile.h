#pragma once

#include <QString>

class Analysis;

// The analysis that was open when the program ended on a failure that no
// handler caught. It is written to "recovered.DMC" in the user's data
// folder, apart from the user's own analysis files, and the next start of
// the desktop program offers to open it.
class RecoveryFile
{
public:
    explicit RecoveryFile(Analysis& analysis);

    // The recovery file in the user's data folder; empty when the platform
    // gives no such folder.
    static QString path();

    // Keeps an analysis with unsaved changes in the recovery file; an
    // unchanged analysis, or none, leaves no file. The analysis keeps its
    // file name, its modified mark and the recent list. True when written.
    bool keep();

    // When a recovery file is there, asks (IDS_94) whether to open it. Yes
    // opens it as a new analysis not yet saved: it has no file name and
    // counts as modified, so saving asks for a name and closing asks to save
    // it. The file is removed whatever the answer. True when the recovered
    // analysis was opened.
    bool offer();

private:
    Analysis& m_analysis;
};

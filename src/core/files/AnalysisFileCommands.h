#pragma once

#include "core/files/AnalysisFileReader.h"
#include "core/files/AnalysisFileSettings.h"

#include <QObject>
#include <QString>

class AnalysisForm;
class ParameterTable;
enum class ReadMode;
class Analysis;

// The commands that move an analysis between its form and a file:
// Open Analysis, Save Analysis, Save Analysis as..., and the four recently
// saved analyses under "Reopen". Opening reads the file once for its
// settings and three times for its values (all from one reading of the
// file into memory), and fills the form; saving
// gathers the form's contents and writes them.
//
// The object only keeps a reference to its analysis, so it can be a member
// of it: nothing is used before connectControls().
class AnalysisFileCommands : public QObject
{
    Q_OBJECT

public:
    explicit AnalysisFileCommands(Analysis& analysis);

    // Connects the open, save, save-as and reopen controls. Safe to call again.
    void connectControls();

    // The open and save dialogs both start in the folder of the analysis
    // opened or saved last, kept in the store; else in the user's documents
    // (the home folder when there are none).
    void restoreDialogFolder();
    const QString& dialogFolder() const { return m_dialogFolder; }
    void setDialogFolder(const QString& folder) { m_dialogFolder = folder; }

    void OpenFileClick();
    // Opens a named file without a dialog and without touching the recent
    // list; true when the analysis was opened.
    bool OpenAnalysis(const QString& fileName);
    // True when the analysis was written.
    bool SaveFileClick();
    bool SaveAsClick();
    // Writes the analysis as it stands to another file (the recovery file):
    // the fields go to the parameter table and the table to the file. The
    // analysis keeps its file name, its modified mark and the recent list.
    // True when the file was written.
    bool SaveCopy(const QString& fileName);
    void HISClick(int entry); // HIS1Click .. HIS4Click: entry 1..4

    // Asks the "save first?" question `key` (Yes, No, Cancel) before the
    // analysis is replaced. Yes saves; false when the user cancels or the
    // save did not happen, so the work is never discarded. Otherwise the
    // analysis is no longer bound to its file.
    bool saveFirst(const QString& key);

    void AddRecentAnalysis(const QString& fileName);
    void RefreshRecentMenu();

    // The reader of the analysis files, with what it read last.
    const AnalysisFileReader& reader() const { return m_reader; }

    // What the file keeps besides the parameter values.
    AnalysisFileSettings gatherSettings() const;

private:
    enum class LoadResult { Loaded, OtherApplication, Aborted };

    AnalysisForm& form() const;

    bool askToSaveFirst(const char* pumpKey, const char* fanKey);
    bool openFile(const QString& fileName, bool fromDialog);
    LoadResult loadSequence(const QString& fileName, const QString& text, bool fromDialog);
    void applyFormContents();
    bool canSave(const char* noProjectKey, const char* incompleteKey, bool incompleteInBox);
    bool writeTo(const QString& fileName);
    void setSavedCaption();
    void setApplication(int kind);
    // Reads the file's content in a mode; the analysis takes the project name read.
    bool read(const QString& text, ParameterTable& table, ReadMode mode);

    Analysis& m_analysis;
    AnalysisFileReader m_reader;
    // Remembers the folder of a file chosen in a dialog.
    void useDialogFolder(const QString& fileName);

    QString m_dialogFolder;
    bool m_connected = false;
};

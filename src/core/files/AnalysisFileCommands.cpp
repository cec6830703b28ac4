/*
 * Loads an analysis file into the parameter table, the form and the analysis state, and writes
 * them back to a file. An open runs through openFile, which calls loadSequence twice with one more
 * read of the values in between; m_reader carries what the latest pass found to the steps after
 * it. A save passes canSave, moves the fields into parameters().values and ends in writeTo,
 * together with the settings gathered from the form. Both directions share CurrentFileName,
 * Modified and the dialog folder, and a modified analysis is offered for saving before another one
 * replaces it.
 */
#include "core/files/AnalysisFileCommands.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/engine/CurveModel.h"
#include "core/files/AnalysisFileLoading.h"
#include "core/files/AnalysisFileMessages.h"
#include "core/files/AnalysisFileNames.h"
#include "core/files/AnalysisFileReader.h"
#include "core/files/AnalysisFileWriter.h"
#include "core/files/RecentAnalyses.h"
#include "core/form/AnalysisComponents.h"
#include "core/params/ParameterTable.h"
#include "core/analysis/ParameterTableSetup.h"
#include "core/services/Services.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>


AnalysisFileCommands::AnalysisFileCommands(Analysis& analysis)
    : m_analysis(analysis)
{
}

void AnalysisFileCommands::connectControls()
{
    // A second call returns here, before any command is set again.
    if (m_connected)
        return;
    m_connected = true;
    const auto onCommand = [this](std::initializer_list<const char*> names, auto command) {
        form().setCommand(names, command);
    };
    // The names in one list are controls that share one command.
    onCommand({ "dxNavBar1Item4", "SpeedButton2", "btnOpen" }, [this] { OpenFileClick(); });
    onCommand({ "dxNavBar1Item5", "SpeedButton4", "btnSave" }, [this] { SaveFileClick(); });
    onCommand({ "dxNavBar1Item9", "SaveAs" }, [this] { SaveAsClick(); });
    onCommand({ "HIS1" }, [this] { HISClick(1); });
    onCommand({ "HIS2" }, [this] { HISClick(2); });
    onCommand({ "HIS3" }, [this] { HISClick(3); });
    onCommand({ "HIS4" }, [this] { HISClick(4); });
}

void AnalysisFileCommands::restoreDialogFolder()
{
    const QString home = QDir::homePath();
    // The candidates stand in order of preference: the stored folder, the documents folder, then
    // home. Home is also the fallback when none of them is accepted and the result is empty.
    m_dialogFolder = dialogStartFolder(
        { m_analysis.store().read(MainWindowSettingKeys::AnalysisFolder),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), home });
    if (m_dialogFolder.isEmpty())
        m_dialogFolder = home;
}

void AnalysisFileCommands::useDialogFolder(const QString& fileName)
{
    // Keeps the folder part alone, so "/a/b/c" gives "/a/b". It goes to the store at once, where
    // restoreDialogFolder reads it back.
    m_dialogFolder = QFileInfo(fileName).absolutePath();
    m_analysis.store().write(MainWindowSettingKeys::AnalysisFolder, m_dialogFolder);
}

// ---------------------------------------------------------------------------
// Opening

// With unsaved changes: save first? (the pump or the fan question)
bool AnalysisFileCommands::askToSaveFirst(const char* pumpKey, const char* fanKey)
{
    const AnalysisState& state = m_analysis.state();
    // Without unsaved changes or an open analysis there is nothing to ask, and CurrentFileName
    // stays as it is. Otherwise saveFirst decides.
    if (!state.Modified || !state.analysisActive())
        return true;
    return saveFirst(QLatin1String(state.PumpActive ? pumpKey : fanKey));
}

bool AnalysisFileCommands::saveFirst(const QString& key)
{
    const int answer = askMessage(m_analysis.services(), m_analysis.table(), key, DialogKind::Confirmation,
        DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    if (answer == ResultCancel)
        return false;
    // A save can also come back false because a check failed or the user left the save dialog; the
    // caller then keeps the present analysis.
    if (answer == ResultYes && !SaveFileClick())
        return false;
    // Reached after Yes and after No. With the name empty, SaveFileClick goes through SaveAsClick
    // until a load or a save sets a new name.
    m_analysis.state().CurrentFileName.clear();
    return true;
}

void AnalysisFileCommands::OpenFileClick()
{
    if (!askToSaveFirst("IDS_38", "IDS_39"))
        return;
    FileDialogRequest request;
    request.title = m_analysis.table().text(QT_TRANSLATE_NOOP("TFANFORM", "Open Analysis"));
    request.folder = m_dialogFolder;
    request.filter = dialogFilter(GetText(m_analysis.table(), QStringLiteral("IDS_100")));
    const QString fileName = m_analysis.services().openFileName(request);
    // An empty name means that no file was chosen.
    if (fileName.isEmpty())
        return;
    openFile(fileName, true);
}

bool AnalysisFileCommands::OpenAnalysis(const QString& fileName)
{
    if (!askToSaveFirst("IDS_11", "IDS_12"))
        return false;
    if (!QFileInfo::exists(fileName)) {
        askMessage(m_analysis.services(), m_analysis.table(), QStringLiteral("IDS_13"), DialogKind::Error,
            DialogButton::Ok);
        return false;
    }
    return openFile(fileName, false);
}

void AnalysisFileCommands::HISClick(int entry)
{
    // Entries count from 1 and the list from 0: HIS3 opens index 2. RefreshRecentMenu numbers the
    // menu the same way, so both must change together.
    OpenAnalysis(appState().RecentFiles.at(entry - 1));
}

// The settings first (nothing changes when they cannot be read), then the
// parameter table of the file's application and units, then the values. The
// file is read and decoded once: every pass reads the same version of it,
// even when it is replaced meanwhile.
bool AnalysisFileCommands::openFile(const QString& fileName, bool fromDialog)
{
    AnalysisFileMessages messages(m_analysis.services());
    const std::optional<QByteArray> bytes = loadAnalysisFile(fileName, messages);
    if (!bytes)
        return false;
    const QString text = AnalysisFileReader::decode(*bytes);
    // This pass gets the shadow table, so the live parameter values are not its target. It also
    // leaves the application kind in m_reader, which loadSequence needs next.
    if (!read(text, m_analysis.parameters().shadow, ReadMode::SettingsOnly))
        return false;

    form().setShown({ "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH" }, false);
    form().setShown(QStringLiteral("Step2"), true);

    // The first run sets up the application and its parameter table, so that the read below meets
    // a table that fits the file. Just Aborted stops the open at this point.
    if (loadSequence(fileName, text, fromDialog) == LoadResult::Aborted)
        return false;
    // Cleared so that the name can come from the next read alone; a file without a project name
    // then leaves it empty. The second loadSequence puts the result into QNUM.
    m_analysis.state().ProjectName.clear();
    if (!read(text, m_analysis.parameters().values, ReadMode::ApplyValues))
        return false;
    applyFormContents();
    const LoadResult loaded = loadSequence(fileName, text, fromDialog);
    if (loaded == LoadResult::Aborted)
        return false;
    // Files opened by name skip this, so choosing a "Reopen" entry does not reorder the list.
    if (fromDialog)
        AddRecentAnalysis(fileName);
    return loaded == LoadResult::Loaded;
}

AnalysisFileCommands::LoadResult AnalysisFileCommands::loadSequence(
    const QString& fileName, const QString& text, bool fromDialog)
{
    AnalysisState& state = m_analysis.state();
    // The dialogs start where this file was chosen.
    if (fromDialog)
        useDialogFolder(fileName);
    m_analysis.engine().curveChange().SystemDataChanged = false;
    form().setText(QStringLiteral("QNUM"), state.ProjectName);
    form().setText(QStringLiteral("QNUM1"), form().text(QStringLiteral("QNUM")));
    state.Modified = false;

    AnalysisFileReader& reader = m_reader;
    // The kind comes from the read that ran before this call, so a read must always precede
    // loadSequence. It is held in a local because the read below uses the same reader.
    const int kind = reader.applicationKind();
    if (kind != 1 && kind != 2)
        return LoadResult::OtherApplication;
    // The application has to be set before the parameter table is registered, since the table
    // depends on it.
    setApplication(kind);

    // The order matters: the fields are bound only after the table has been registered, and a
    // failure of either ends the open.
    if (!registerParameterTable(m_analysis, true)
        || !m_analysis.inputFields().BindParameterFields())
        return LoadResult::Aborted;
    // A read that returns false skips the form and the engine, but does not by itself end the
    // load; aborted() below decides that.
    if (read(text, m_analysis.parameters().values, ReadMode::ApplyValues)) {
        applyFormContents();
        if (appState().MainFormReady) {
            m_analysis.inputFields().set_fields(2);
            m_analysis.engine().RememberSystemData();
        }
    }
    if (reader.aborted())
        return LoadResult::Aborted;

    // Uses the kind taken before the values were read, so the labels and units refreshed next
    // follow that same application.
    setApplication(kind);
    m_analysis.relabelForApplication();
    RefreshUnitLabels(m_analysis);
    m_analysis.showWizard();
    // From here on SaveFileClick writes to this file without showing a dialog.
    state.CurrentFileName = fileName;
    return LoadResult::Loaded;
}

bool AnalysisFileCommands::read(const QString& text, ParameterTable& table, ReadMode mode)
{
    AnalysisFileMessages messages(m_analysis.services());
    AnalysisFileReader& reader = m_reader;
    const bool read = reader.readText(text, table, mode, messages);
    // The name is taken over whether or not the read succeeded; when the reader has none, the
    // present name stays.
    if (reader.projectName())
        m_analysis.state().ProjectName = *reader.projectName();
    return read;
}

void AnalysisFileCommands::setApplication(int kind)
{
    AnalysisState& state = m_analysis.state();
    // 1 is a fan and any other number a pump; loadSequence lets just 1 and 2 through. Exactly one
    // of the two flags is set afterwards, which SaveFileClick relies on.
    const bool fan = kind == 1;
    state.AppType = fan ? QStringLiteral("FAN") : QStringLiteral("PUMP");
    state.FanActive = fan;
    state.PumpActive = !fan;
}

// What the file holds besides the parameter values goes to the form. The
// curve-shape check box is set while the file is loading, so it refits nothing.
void AnalysisFileCommands::applyFormContents()
{
    const AnalysisFileReader& reader = m_reader;
    const auto check = [this](const char* name, bool checked) {
        form().setChecked(QLatin1String(name), checked);
    };
    // A file without a flow lock leaves both check boxes as they are. A lock of 1 checks LOCKA144,
    // any other value LOCKA149; gatherSettings maps them back to 1 and 0.
    if (reader.flowLockSeen()) {
        check(reader.flowLock() == 1 ? "LOCKA144" : "LOCKA149", true);
        m_analysis.inputFields().LOCKA144Click();
    }

    AnalysisState& state = m_analysis.state();
    // Must be lowered again at the end, so nothing between the two assignments may return early.
    state.FileLoading = true;
    const ComparisonSystem system = comparisonSystemOfFile(reader.comparisonSystem());
    // At most the buttons of the matching system are checked; without a match the form keeps its
    // choice.
    for (const ComparisonSystemButton& entry : ComparisonSystems)
        if (entry.system == system)
            check(entry.button, true);
    // The reader's slots count from 1 and the name arrays from 0: CustomerFields[0] takes slot 1,
    // CustomerFields[9] slot 10.
    for (int i = 0; i < 10; ++i) {
        form().setText(QLatin1String(CustomerFields[i]), reader.customerSlot(i + 1));
        form().setText(QLatin1String(OtherCostNames[i]), reader.costSlot(i + 1));
    }
    check("HORIZ", reader.horizontalCurve());
    state.FileLoading = false;
}

// ---------------------------------------------------------------------------
// Saving

// The tests before either save: an analysis is open, its step 2 is complete
// and consistent.
bool AnalysisFileCommands::canSave(
    const char* noProjectKey, const char* incompleteKey, bool incompleteInBox)
{
    // The tests run in this order and the first that fails gives the message. incompleteInBox
    // selects a message dialog instead of tellMessage for incomplete data.
    const AnalysisState& state = m_analysis.state();
    Services& services = m_analysis.services();
    if (!state.analysisActive()) {
        tellMessage(services, m_analysis.table(), QLatin1String(noProjectKey));
        return false;
    }
    if (!SystemDataComplete(m_analysis)) {
        if (incompleteInBox)
            askMessage(services, m_analysis.table(), QLatin1String(incompleteKey),
                DialogKind::Information, DialogButton::Ok);
        else
            tellMessage(services, m_analysis.table(), QLatin1String(incompleteKey));
        return false;
    }
    return m_analysis.engine().checks().CheckSystemData(true);
}

bool AnalysisFileCommands::SaveFileClick()
{
    AnalysisState& state = m_analysis.state();
    if (!canSave("IDS_40", "IDS_41", false))
        return false;
    if (state.FanActive && state.PumpActive) {
        askMessage(m_analysis.services(), m_analysis.table(), QStringLiteral("IDS_43"),
            DialogKind::Information, DialogButton::Ok);
        return false;
    }
    if (!state.CurrentFileName.isEmpty()) {
        m_analysis.navigation().CalcPanelChange();
        // writeTo takes its values from the parameter table, so the fields must be moved there
        // first; otherwise the file would get the values of an earlier transfer.
        m_analysis.inputFields().set_fields(1);
        if (!writeTo(state.CurrentFileName))
            return false;
        // Cleared only after a successful write, so a failed one still leads to the "save first?"
        // question later.
        state.Modified = false;
        return true;
    }
    // Without a file name the save becomes a save-as. Leaving that dialog reduces the caption to
    // the program title, so the caption is built again here.
    const bool saved = SaveAsClick();
    setSavedCaption();
    return saved;
}

bool AnalysisFileCommands::SaveAsClick()
{
    AnalysisState& state = m_analysis.state();
    if (!canSave("IDS_44", "IDS_45", true))
        return false;

    FileDialogRequest request;
    request.title = m_analysis.table().text(QT_TRANSLATE_NOOP("TFANFORM", "Save Analysis as..."));
    request.folder = m_dialogFolder;
    request.filter = dialogFilter(GetText(m_analysis.table(), QStringLiteral("IDS_101")));
    request.fileName = proposedAnalysisFileName(
        state.CurrentFileName, form().text(QStringLiteral("QNUM1")));
    const QString chosen = m_analysis.services().saveFileName(request);
    if (chosen.isEmpty()) {
        m_analysis.form().setText(QStringLiteral("Fan"), Analysis::programTitle());
        return false;
    }
    // The existence test, the question and the write all use this final name, not the one typed.
    // The folder is remembered even when the user then declines to replace the file.
    const QString fileName = forcedAnalysisFileName(chosen);
    useDialogFolder(fileName);

    bool write = true;
    if (QFileInfo::exists(fileName)) {
        MessageRequest replace;
        replace.key = QStringLiteral("IDS_46");
        // The message is the full path, with the platform's separators, followed by the text of
        // IDS_46.
        replace.text = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())
            + GetText(m_analysis.table(), replace.key);
        replace.kind = DialogKind::Warning;
        replace.buttons = DialogButton::Yes | DialogButton::No;
        replace.table = &m_analysis.table();
        // Any answer but Yes keeps the existing file, and the method returns false.
        write = m_analysis.services().showMessageDialog(replace) == ResultYes;
    }

    bool saved = false;
    if (write) {
        m_analysis.navigation().CalcPanelChange();
        m_analysis.inputFields().set_fields(1);
        saved = writeTo(fileName);
        // The mark, the recent list and the file name change together, and only once the file has
        // been written.
        if (saved) {
            state.Modified = false;
            AddRecentAnalysis(fileName);
            state.CurrentFileName = fileName;
        }
    }
    setSavedCaption();
    return saved;
}

bool AnalysisFileCommands::SaveCopy(const QString& fileName)
{
    m_analysis.inputFields().set_fields(1);
    return writeTo(fileName);
}

bool AnalysisFileCommands::writeTo(const QString& fileName)
{
    AnalysisFileMessages messages(m_analysis.services());
    return WriteAnalysisFile(m_analysis.parameters().values, fileName, gatherSettings(), messages);
}

void AnalysisFileCommands::setSavedCaption()
{
    const AnalysisState& state = m_analysis.state();
    QString caption = Analysis::programTitle();
    // With an analysis open, the program title is followed by the pump or fan text and the project
    // name from QNUM.
    if (state.analysisActive())
        caption += GetText(m_analysis.table(),
                       state.PumpActive ? QStringLiteral("IDS_57") : QStringLiteral("IDS_56"))
            + form().text(QStringLiteral("QNUM"));
    m_analysis.form().setText(QStringLiteral("Fan"), caption);
}

AnalysisForm& AnalysisFileCommands::form() const
{
    return m_analysis.form();
}

AnalysisFileSettings AnalysisFileCommands::gatherSettings() const
{
    const AnalysisState& analysis = m_analysis.state();
    const AppState& state = appState();
    const auto checked = [this](const char* name) { return form().checked(QLatin1String(name)); };
    const auto text = [this](const char* name) { return form().text(QLatin1String(name)); };

    AnalysisFileSettings settings;
    settings.applicationType = analysis.AppType;
    settings.horizontalCurve = checked("HORIZ");
    // Pump and fan keep separate pressure and flow units; the power unit and the currency are
    // shared.
    settings.pressureUnit = analysis.PumpActive ? state.PumpPressureUnit : state.FanPressureUnit;
    settings.flowUnit = analysis.PumpActive ? state.PumpFlowUnit : state.FanFlowUnit;
    settings.powerUnit = state.PowerUnit;
    settings.currencyCode = state.CurrencyCode;
    settings.currencySymbol = state.CurrencySymbol;
    // With neither box checked, flowLock keeps the default of AnalysisFileSettings. The comparison
    // system below does the same when none is checked.
    if (checked("LOCKA149"))
        settings.flowLock = 0;
    else if (checked("LOCKA144"))
        settings.flowLock = 1;
    if (const ComparisonSystem system = checkedComparisonSystem(form());
        system != ComparisonSystem::None)
        settings.comparisonSystem = int(system);
    settings.projectName = text("QNUM");
    for (int i = 0; i < 10; ++i)
        settings.customer[i] = text(CustomerFields[i]);
    const QString costNames = text("COSTMEMO");
    // Splitting an empty string would give a list with one empty name, so the list is left
    // untouched instead.
    if (!costNames.isEmpty())
        settings.costNames = costNames.split(QLatin1Char('\n'));
    // The date is text in the short format of the system's locale, so its form differs between
    // machines.
    settings.date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    return settings;
}

// ---------------------------------------------------------------------------
// The recent analyses

void AnalysisFileCommands::AddRecentAnalysis(const QString& fileName)
{
    RecentList& recent = appState().RecentFiles;
    // The list in memory changes first, then the store, then the menu, which is built from the
    // list in memory.
    pushRecentAnalysis(recent, fileName);
    writeRecentAnalyses(m_analysis.store(), recent);
    RefreshRecentMenu();
}

void AnalysisFileCommands::RefreshRecentMenu()
{
    RecentList& recent = appState().RecentFiles;
    removeRecentDuplicates(recent);
    bool anyShown = false;
    for (int i = 0; i < int(recent.size()); ++i) {
        const QString entry = QStringLiteral("HIS%1").arg(i + 1);
        const QString& fileName = recent[i];
        // Empty entries, those starting with "*" and files that no longer exist are hidden but
        // stay in the list, so the numbers of the other entries still match their index.
        const bool show = !fileName.isEmpty() && !fileName.startsWith(QLatin1Char('*'))
            && QFileInfo::exists(fileName);
        // A single "&" in a menu caption marks the shortcut letter, so "R&D" is written as "R&&D".
        // The replacement works on a copy because fileName refers to the list itself.
        if (show)
            form().setText(entry, QString(fileName).replace(QLatin1Char('&'), QStringLiteral("&&")));
        form().setShown(entry, show);
        anyShown = anyShown || show;
    }
    // The "Reopen" menu itself disappears when none of its entries is shown.
    form().setShown(QStringLiteral("REOPEN1"), anyShown);
}

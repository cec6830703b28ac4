#pragma once

#include "core/app/SettingsWindowState.h"

#include <QChar>
#include <QString>
#include <array>

// The one global state of a run: folders, the report, units, currency,
// number notation and the program options. Every item starts with
// the value it has when the main window is first shown; the stored settings
// replace the unit, currency, notation, language and option items later.
struct AppState
{
    // Folders, files and language
    QString ProgramFolder;
    QString TempFolder;
    QString HelpFileName = QStringLiteral("AMPEL32R.HLP");
    int Language = 2; // 0 English, 1 German, 2 Russian
    QString FileTypeText = QStringLiteral("VELMORA ENERGY FILE");
    std::array<QString, 4> RecentFiles; // slots 1..4 at indexes 0..3
    QString StartFileName;
    bool OpenStartFile = false;

    // The report and the main window (each analysis has its AnalysisState)
    bool ReportInProgress = false;
    int LastExportType = 0;
    bool ReportWithoutPrinter = false;
    bool MainFormReady = false;

    // Units, currency and number notation
    int FanPressureUnit = 0; // in wg, cm wg, Pa, kPa, mBar
    int FanFlowUnit = 0; // cfm, m3/min, m3/h, l/s, l/min, m3/s
    int PumpPressureUnit = 0; // PSI, ft wg, m wg, kPa, MPa, Bar
    int PumpFlowUnit = 0; // GPM, m3/min, m3/h, l/s, l/min
    int PowerUnit = 0; // 0 HP, 1 kW
    QString PowerUnitText;
    double PowerFactor = 0.746; // kW per power unit
    int CurrencyCode = 0; // 0 dollar, 2 euro, 3 user-defined
    QString CurrencySymbol = QStringLiteral("$");
    int NumberNotation = 0; // 0 system locale, 1 "999,999.99", 2 "999.999,99"
    QChar DecimalChar = QLatin1Char('.');
    QChar ThousandChar = QLatin1Char(',');

    // Program options
    bool ShowIntroScreen = false;
    bool ShowSetupOverview = false;
    bool ShowExportOptions = false;
    bool ShowPreviewThumbnails = false;
    bool UseOutlook = false;
    bool FirstStart = false;

    // The company logo of the report and its dialog
    QString LogoFileName;
    QString LogoFileNameBefore; // restored when the logo dialog is cancelled
    bool LogoLoaded = false; // the logo dialog's preview holds a picture
    bool LogoAccepted = false; // the logo dialog closed with Ok on a picture

    // The settings window
    SettingsWindowState SettingsWindow;
};

// The run's single instance.
AppState& appState();

// Gives every item its start value: the separators are first "." and ","
// and are then taken from the system locale.
void resetAppState();

#pragma once

// Every value the program keeps in its two per-user stores, with its default.
// A value is addressed by a section and a name under the store's key.

// A boolean: true exactly when the stored text begins with "1".
struct StoredFlag
{
    const char* section;
    const char* name;
    bool defaultValue;
};

// An integer code 0..last; a stored code outside that range counts as 0.
struct StoredCode
{
    const char* section;
    const char* name;
    int last;
    int defaultValue;
};

// A text; its default, where it has one, is given by the reader.
struct StoredText
{
    const char* section;
    const char* name;
};

// The settings key (RegistryStore::SettingsKey).
namespace ProgramSettingKeys {

// L1..L7 only fill hidden check boxes; L8 shows the introduction, L9 the
// setup overview before a new analysis.
inline constexpr StoredFlag Options[] = {
    { "PROGRAM", "L1", true },
    { "PROGRAM", "L2", true },
    { "PROGRAM", "L3", false },
    { "PROGRAM", "L4", false },
    { "PROGRAM", "L5", false },
    { "PROGRAM", "L6", true },
    { "PROGRAM", "L7", false },
    { "PROGRAM", "L8", true },
    { "PROGRAM", "L9", true },
};
inline constexpr const StoredFlag& IntroScreen = Options[7];
inline constexpr const StoredFlag& SetupOverview = Options[8];
inline constexpr StoredFlag ExportOptions { "PROGRAM", "LE1", false };
inline constexpr StoredFlag PreviewThumbnails { "PROGRAM", "RE1", false };
inline constexpr StoredFlag UseOutlook { "EM", "OTLK", false };

inline constexpr StoredText LogoFile { "CUSTOMREP", "LOGOFN" };
// The texts of the report's "Prepared by" and company address blocks, lines
// joined by line breaks; the CUSTOMREP places are older ones, read but never
// written.
inline constexpr StoredText PreparedBy { "USER", "PREP" };
inline constexpr StoredText CompanyInfo { "USER", "CPINFO" };
inline constexpr StoredText OldPreparedBy { "CUSTOMREP", "PREP" };
inline constexpr StoredText OldCompanyInfo { "CUSTOMREP", "CPINFO" };

inline constexpr StoredCode FanPressureUnit { "PROGRAM", "FPU", 4, 0 };
inline constexpr StoredCode FanFlowUnit { "PROGRAM", "FFU", 5, 0 };
inline constexpr StoredCode PumpPressureUnit { "PROGRAM", "PPU", 5, 0 };
inline constexpr StoredCode PumpFlowUnit { "PROGRAM", "PFU", 4, 0 };
inline constexpr StoredCode PowerUnit { "PROGRAM", "PWU", 1, 0 };
inline constexpr StoredCode Currency { "PROGRAM", "CRU", 3, 3 };
// The user-defined currency; its default is the settings window's "руб".
inline constexpr StoredText CustomCurrency { "PROGRAM", "CCT" };
inline constexpr StoredCode NumberNotation { "PROGRAM", "NTU", 2, 0 };
inline constexpr StoredCode Language { "PROGRAM", "LANGUAGE", 2, 0 };

} // namespace ProgramSettingKeys

// The main window's key (RegistryStore::MainWindowKey).
namespace MainWindowSettingKeys {

inline constexpr StoredFlag FirstStart { "PRG", "MC", true };
// Written at every start; never read.
inline constexpr StoredText ProgramVersion { "PROGRAM", "PROGRAMVERSION" };
// The recent analyses H1..H4, newest first.
inline constexpr StoredText RecentFiles[] = {
    { "FHIS", "H1" },
    { "FHIS", "H2" },
    { "FHIS", "H3" },
    { "FHIS", "H4" },
};
// The folder of the analysis opened or saved last: the open and save dialogs
// start there.
inline constexpr StoredText AnalysisFolder { "FHIS", "FOLDER" };

} // namespace MainWindowSettingKeys

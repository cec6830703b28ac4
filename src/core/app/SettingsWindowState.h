#pragma once

#include <QString>
#include <array>

// What the settings window shows and what its Save takes: its check boxes,
// the checked choice of each group (-1 when none is checked), its fields and
// memos, which choices may be changed, and its page. The program keeps one,
// filled when the settings load and whenever the window is about to show.
struct SettingsWindowState
{
    static constexpr int MemoLength = 240; // CompanyInfo and PRBY
    static constexpr int CustomCurrencyLength = 4; // CURRCUSTOM
    static constexpr int PageCount = 5;

    std::array<bool, 9> L { true, true, false, false, false, true, false, true, true }; // L1..L9
    bool LE1 = false;
    bool RE1 = false;
    bool OutlookActive = false;

    QString LOGOFILEN;
    QString CompanyInfo; // lines joined by "\n"
    QString PRBY; // lines joined by "\n"

    int FP = 0; // FP001..FP005
    int FF = 0; // FF001..FF006
    int PP = 0; // PP001..PP006
    int PF = 0; // PF001..PF005
    int PW = 0; // PW001, PW002
    int CUR = 3; // CUR001..CUR004; CUR002 is hidden
    QString CURRCUSTOM;
    int U = 0; // U001..U003
    int LanguageCombo = 2; // English, Deutsch, Russian

    // The units, currency, notation and language may be changed only while
    // no analysis is active.
    bool choicesEnabled = true;
    bool customCurrencyEnabled = true;
    int page = 0;
};

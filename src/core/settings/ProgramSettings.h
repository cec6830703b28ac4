#pragma once

#include <QString>

class RegistryStore;

// The program's settings between the settings store (the settings key),
// appState() and the state of the settings window (appState().SettingsWindow).
// A stored code outside its range counts as 0; a stored currency 1 (British
// pound, no longer offered) is taken as the euro. This edition runs in Russian
// whatever language is stored.

// Loads, in one open of the store: the report texts and logo, the e-mail and
// program options, then the units with the power unit text and factor, the
// currency and its symbol, the notation and its separators, and the language
// with the help file and the language of the shared messages.
void LoadSettings(RegistryStore& store);

// Readies the settings window to show: its choices are locked while an
// analysis is active, its check boxes and choices show appState(), and the
// report texts are read from the store again (edits not saved are dropped).
void PrepareSettingsWindow(RegistryStore& store, bool analysisActive);

// Saves the settings window into the store, in one open, and appState()
// follows at once (units, currency, notation and options).
void SaveSettings(RegistryStore& store);

// A currency choice (0..3, CUR001..CUR004): the user's own text may be typed
// only for CUR004.
void ChooseCurrency(int choice);

// Goes `step` pages on (1 next, -1 previous), from the last page to the first
// and back.
void TurnSettingsPage(int step);

// The setup overview closed with its check box: it shows before the next new
// analysis, also after a restart, only while the box stays checked.
void CloseSetupOverview(RegistryStore& store, bool showAgain);

// The text of the user-defined currency until the user gives one.
QString defaultCustomCurrency();

// The help file of a language: 0 English, 1 German, any other Russian.
QString helpFileFor(int language);

// The help file of the program's language, in the program's folder.
QString helpFilePath();

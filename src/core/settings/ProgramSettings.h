#pragma once

#include <QString>

class RegistryStore;

// Loads the program's units, currency, number notation and language from the
// settings store (SOFTWARE\VELMORA\AMPEL\SETUP, section PROGRAM) into
// appState(), with the derived items: the power unit text and factor, the currency
// symbol, the separators of the notation, the help file and the language of
// the shared messages. A stored code outside its range counts as 0; a stored
// currency 1 (British pound, no longer offered) is taken as the euro. This
// edition runs in Russian whatever language is stored.
void LoadSettings(RegistryStore& store);

// The text of the user-defined currency until the user gives one.
QString defaultCustomCurrency();

// The help file of a language: 0 English, 1 German, any other Russian.
QString helpFileFor(int language);

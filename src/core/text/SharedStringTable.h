#pragma once

class TranslationTable;

// The messages of code that has no window of its own (reading analysis
// files, printing and export, e-mail). Its language follows the program's.
TranslationTable& sharedStringTable();

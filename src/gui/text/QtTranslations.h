#pragma once

// Qt's own texts (the file, print and page set-up dialogs, the standard
// buttons, the context menus) in the program's language: installs Qt's
// translation of a table language (1..10) on the application, replacing the
// one installed before. English, and a language whose Qt translation is not
// installed on the system, leave Qt's own English texts.
void chooseQtLanguage(int languageNumber);

#pragma once

#include "core/text/TranslationTable.h"
#include "gui/text/WindowTranslation.h"

#include <QDialog>

// A dialog window of the program with its own translation table. Created
// once at start-up; finishCreation() rescales it from its 96 ppi design and
// switches its texts to English and then to Russian, so that every text
// without a Russian entry keeps its English one.
class ProgramDialog : public QDialog
{
    Q_OBJECT

public:
    ProgramDialog(const char* context, QWidget* parent = nullptr);

    WindowTranslation& translation() { return m_translation; }

protected:
    void finishCreation();

private:
    TranslationTable m_table;
    WindowTranslation m_translation;
};

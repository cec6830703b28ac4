/*
 * Ties a dialog to a translation table named by its context; derived constructors call
 * finishCreation() once their widgets exist.
 */
#include "gui/dialogs/ProgramDialog.h"

#include "gui/app/RescaleWindow.h"

ProgramDialog::ProgramDialog(const char* context, QWidget* parent)
    : QDialog(parent)
    , m_table(context, {})
    , m_translation(this, m_table)
{
}

void ProgramDialog::finishCreation()
{
    RescaleWindow(this, 96);
    m_translation.setLanguage(EnglishLanguage);
    m_translation.setLanguage(RussianLanguage);
}

#include "gui/dialogs/TEngForm.h"

TEngForm::TEngForm(QWidget* parent)
    : ProgramDialog("TEngForm", parent)
{
    setObjectName(QStringLiteral("EngUnits"));
    setWindowTitle(tr("Program setup overview"));
    finishCreation();
}

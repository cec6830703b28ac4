#include "dialogs/TAPPSEL2.h"

TAPPSEL2::TAPPSEL2(QWidget* parent)
    : ProgramDialog("TAPPSEL2", parent)
{
    setObjectName(QStringLiteral("AppSelect"));
    setWindowTitle(tr("Select Application"));
    finishCreation();
}

#include "gui/dialogs/TMULTIP.h"

TMULTIP::TMULTIP(QWidget* parent)
    : ProgramDialog("TMULTIP", parent)
{
    setObjectName(QStringLiteral("MULT"));
    setWindowTitle(tr("Properties"));
    finishCreation();
}

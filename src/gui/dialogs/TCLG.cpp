#include "gui/dialogs/TCLG.h"

TCLG::TCLG(QWidget* parent)
    : ProgramDialog("TCLG", parent)
{
    setObjectName(QStringLiteral("CLOGO"));
    setWindowTitle(tr("Company Logo"));
    finishCreation();
}

#include "gui/dialogs/TEMAILREPORT.h"

TEMAILREPORT::TEMAILREPORT(QWidget* parent)
    : ProgramDialog("TEMAILREPORT", parent)
{
    setObjectName(QStringLiteral("mailit"));
    setWindowTitle(tr("E-mail Report"));
    finishCreation();
}

#include "gui/dialogs/TExportForm.h"

TExportForm::TExportForm(QWidget* parent)
    : ProgramDialog("TExportForm", parent)
{
    setObjectName(QStringLiteral("ExportIt"));
    setWindowTitle(tr("Export Report"));
    finishCreation();
}

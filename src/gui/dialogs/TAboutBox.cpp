#include "gui/dialogs/TAboutBox.h"

TAboutBox::TAboutBox(QWidget* parent)
    : ProgramDialog("TAboutBox", parent)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("About Ampelon®"));
    finishCreation();
}

// The main window's program commands: exit, calculator, help, web site,
// about, and the first-start prompt.
#include "core/app/AppState.h"
#include "core/services/Services.h"
#include "core/settings/ProgramSettings.h"
#include "gui/mainwindow/MakerAddresses.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QTimer>

void TFANFORM::ExitClick()
{
    close();
}

void TFANFORM::CalculatorClick()
{
    m_services.startCalculator();
}

void TFANFORM::HelpClick()
{
    m_services.showHelp(helpFilePath(), QStringLiteral("C01"));
}

// Help on a step of the wizard: topics S1..S7.
void TFANFORM::StepHelpClick(int step)
{
    m_services.showHelp(helpFilePath(), QStringLiteral("S%1").arg(step));
}

void TFANFORM::WebSiteClick()
{
    openMakerAddress(m_services, table().language(), makerWebSite());
}

void TFANFORM::ContactClick()
{
    openMakerAddress(m_services, table().language(), makerContactAddress());
}

void TFANFORM::AboutClick()
{
    m_services.showProgramDialog(ProgramDialogKind::About);
}

void TFANFORM::Timer1Timer()
{
    m_timer1->stop();
    const int answer = askMessage(m_services, table(), QStringLiteral("IDS_58"),
        DialogKind::Confirmation, DialogButton::Yes | DialogButton::No);
    if (answer == ResultYes)
        commands().ProgramSetupClick();
    else
        tellMessage(m_services, table(), QStringLiteral("IDS_59"));
}

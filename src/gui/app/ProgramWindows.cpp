#include "gui/app/ProgramWindows.h"

#include "core/mail/MailReport.h"
#include "gui/app/ErrorTrap.h"
#include "gui/dialogs/TAPPSEL2.h"
#include "gui/dialogs/TAboutBox.h"
#include "gui/dialogs/TCLG.h"
#include "gui/dialogs/TEMAILREPORT.h"
#include "gui/dialogs/TEngForm.h"
#include "gui/dialogs/TExportForm.h"
#include "gui/dialogs/TMULTIP.h"
#include "gui/dialogs/TTranslation_Form.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/services/RealServices.h"

ProgramWindows::ProgramWindows(Services& services)
    : m_main(std::make_unique<TFANFORM>(services))
{
    if (!m_main->created())
        return;
    m_trap = std::make_unique<ErrorTrap>(services, m_main->analysis());
    m_about = std::make_unique<TAboutBox>(services, *m_trap);
    m_mail = std::make_unique<TEMAILREPORT>(MailReport::of(m_main->analysis()), m_main.get());
    m_applicationSelect = std::make_unique<TAPPSEL2>();
    m_setupOverview = std::make_unique<TEngForm>();
    m_translations = std::make_unique<TTranslation_Form>();
    m_settings = std::make_unique<TMULTIP>(services);
    m_logo = std::make_unique<TCLG>(services);
    // Centred on the main window, as the report step that opens it.
    m_export = std::make_unique<TExportForm>(services, m_main.get());
}

void ProgramWindows::installDialogs(RealServices& services)
{
    services.setDialogParent(m_main.get());
    services.setProgramDialog(ProgramDialogKind::SetupOverview, m_setupOverview.get());
    services.setProgramDialog(ProgramDialogKind::ApplicationSelect, m_applicationSelect.get());
    services.setProgramDialog(ProgramDialogKind::Settings, m_settings.get());
    services.setProgramDialog(ProgramDialogKind::CompanyLogo, m_logo.get());
    services.setProgramDialog(ProgramDialogKind::About, m_about.get());
    services.setExportDialog(m_export.get());
    services.setProgramDialog(ProgramDialogKind::MailReport, m_mail.get());
}

ProgramWindows::~ProgramWindows() = default;

bool ProgramWindows::created() const
{
    return m_main->created();
}

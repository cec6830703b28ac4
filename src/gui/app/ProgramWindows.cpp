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

namespace {

// The dialog, made the first time it is asked for and kept for the run.
template<class Dialog, class Make> Dialog* once(std::unique_ptr<Dialog>& dialog, Make make)
{
    if (!dialog)
        dialog = make();
    return dialog.get();
}

} // namespace

// The main window and the holder of the shared translations are made at once;
// the dialogs when first shown, since building them would delay the main
// window. Each dialog switches to the program's language when it shows.
ProgramWindows::ProgramWindows(Services& services)
    : m_services(services)
    , m_main(std::make_unique<TFANFORM>(services))
{
    if (!m_main->created())
        return;
    // The about box installs the trap when it is made; the trap guards the
    // program from the start, before anyone opens the box.
    m_trap = std::make_unique<ErrorTrap>(services, m_main->analysis());
    m_trap->install();
    m_translations = std::make_unique<TTranslation_Form>();
}

void ProgramWindows::installDialogs(RealServices& services)
{
    services.setDialogParent(m_main.get());
    services.setProgramDialog(ProgramDialogKind::SetupOverview,
        [this] { return once(m_setupOverview, [] { return std::make_unique<TEngForm>(); }); });
    services.setProgramDialog(ProgramDialogKind::ApplicationSelect,
        [this] { return once(m_applicationSelect, [] { return std::make_unique<TAPPSEL2>(); }); });
    services.setProgramDialog(ProgramDialogKind::Settings, [this] {
        return once(m_settings, [this] { return std::make_unique<TMULTIP>(m_services); });
    });
    services.setProgramDialog(ProgramDialogKind::CompanyLogo,
        [this] { return once(m_logo, [this] { return std::make_unique<TCLG>(m_services); }); });
    services.setProgramDialog(ProgramDialogKind::About, [this] {
        return once(m_about, [this] { return std::make_unique<TAboutBox>(m_services, *m_trap); });
    });
    // Centred on the main window, as the report step that opens it.
    services.setExportDialog([this] {
        return once(
            m_export, [this] { return std::make_unique<TExportForm>(m_services, m_main.get()); });
    });
    services.setProgramDialog(ProgramDialogKind::MailReport, [this] {
        return once(m_mail, [this] {
            return std::make_unique<TEMAILREPORT>(MailReport::of(m_main->analysis()), m_main.get());
        });
    });
}

ProgramWindows::~ProgramWindows() = default;

bool ProgramWindows::created() const
{
    return m_main->created();
}

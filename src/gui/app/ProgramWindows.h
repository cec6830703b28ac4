#pragma once

#include <memory>

class RealServices;
class ErrorTrap;
class Services;
class TAboutBox;
class TAPPSEL2;
class TCLG;
class TEMAILREPORT;
class TEngForm;
class TExportForm;
class TFANFORM;
class TMULTIP;
class TTranslation_Form;

// The program's windows, kept for the whole run: the main window first, so it
// is the application's main window; each dialog made when first shown.
class ProgramWindows
{
public:
    explicit ProgramWindows(Services& services);
    ~ProgramWindows();

    // False when the main window's creation failed; the program ends.
    bool created() const;

    TFANFORM& mainWindow() { return *m_main; }

    // Hands the dialogs an analysis command opens to the services that show
    // them; the windows outlive the services' use of them.
    void installDialogs(RealServices& services);

private:
    Services& m_services;
    std::unique_ptr<TFANFORM> m_main;
    std::unique_ptr<ErrorTrap> m_trap; // installed by the about box
    std::unique_ptr<TAboutBox> m_about;
    std::unique_ptr<TEMAILREPORT> m_mail;
    std::unique_ptr<TAPPSEL2> m_applicationSelect;
    std::unique_ptr<TEngForm> m_setupOverview;
    std::unique_ptr<TTranslation_Form> m_translations;
    std::unique_ptr<TMULTIP> m_settings;
    std::unique_ptr<TCLG> m_logo;
    std::unique_ptr<TExportForm> m_export;
};

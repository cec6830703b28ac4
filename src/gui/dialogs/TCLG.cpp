/*
 * Works directly on the logo fields of appState(): a picked file replaces LogoFileName at once,
 * and the Cancel button puts back the name saved by showEvent(). loadPreview() sets LogoLoaded,
 * and Ok turns it into LogoAccepted, which the opener can read after the dialog has closed.
 */
#include "gui/dialogs/TCLG.h"

#include "core/analysis/MainWindowMessages.h"
#include "core/app/AppState.h"
#include "core/services/Services.h"
#include "core/settings/CompanyLogo.h"
#include "core/text/TranslationTable.h"
#include "ui_TCLG.h"

#include <QFileInfo>

TCLG::TCLG(Services& services, QWidget* parent)
    : ProgramDialog("TCLG", parent)
    , m_ui(std::make_unique<Ui::TCLG>())
    , m_services(services)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(m_ui->SpeedButton1, &QPushButton::clicked, this, &TCLG::SpeedButton1Click);
    connect(m_ui->SpeedButton2, &QPushButton::clicked, this, &TCLG::SpeedButton2Click);
    connect(m_ui->SpeedButton3, &QPushButton::clicked, this, &TCLG::SpeedButton3Click);
    finishCreation();
    // Lets the window grow and shrink with the preview, whose height changes between 0 and 100.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TCLG::~TCLG() = default;

void TCLG::showEvent(QShowEvent* event)
{
    AppState& state = appState();
    translation().setLanguage(languageNumberFor(state.Language));
    // Cleared before loadPreview(), which returns without touching the flag when there is no file.
    state.LogoLoaded = false;
    m_ui->LG1->setVisible(true);
    loadPreview();
    state.LogoFileNameBefore = state.LogoFileName;
    // An Ok from an earlier show must not count for this one.
    state.LogoAccepted = false;
    ProgramDialog::showEvent(event);
}

// Loads the logo file into the preview: 100 pixels high with a picture, 0
// without a file; a file that is no picture Qt can read is refused with a
// message and leaves the logo unloaded.
void TCLG::loadPreview()
{
    AppState& state = appState();
    // isFile() is also false for an empty name and for a folder.
    if (!QFileInfo(state.LogoFileName).isFile()) {
        m_ui->LG1->clear();
        m_ui->LG1->setFixedHeight(0);
        return;
    }
    const QPixmap picture = QPixmap::fromImage(readCompanyLogo(state.LogoFileName));
    state.LogoLoaded = !picture.isNull();
    if (!state.LogoLoaded) {
        // The message text comes from the main window's table, not from this dialog's own. The
        // request holds only a pointer to it, so the table has to live until the call returns.
        TranslationTable table("TFANFORM", mainWindowMessages());
        table.setLanguage(languageNumberFor(state.Language));
        MessageRequest request;
        request.key = QStringLiteral("IDS_LOGO");
        request.text = table.message(request.key);
        request.kind = DialogKind::Warning;
        request.table = &table;
        m_services.showMessageDialog(request);
        return;
    }
    m_ui->LG1->setPixmap(picture);
    m_ui->LG1->setFixedHeight(100);
}

void TCLG::SpeedButton1Click()
{
    // Ok closes the dialog in either case; without a loaded picture LogoAccepted keeps the false
    // from showEvent().
    if (appState().LogoLoaded)
        appState().LogoAccepted = true;
    accept();
}

void TCLG::SpeedButton2Click()
{
    appState().LogoFileName = appState().LogoFileNameBefore;
    reject();
}

void TCLG::SpeedButton3Click()
{
    FileDialogRequest request;
    request.title = windowTitle();
    request.fileName = appState().LogoFileName;
    request.filter = companyLogoFilter(translation().table());
    const QString fileName = m_services.openFileName(request);
    // An empty name means no file was picked, so the current logo stays.
    if (fileName.isEmpty())
        return;
    appState().LogoFileName = fileName;
    loadPreview();
}

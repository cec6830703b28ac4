/*
 * Runs the export choice as one modal call: choose() clears m_choice, FormShow() prepares the
 * buttons during exec(), and GoExportClick() fills m_choice before accepting. A cancelled dialog
 * leaves the cleared value, which choose() returns.
 */
#include "gui/dialogs/TExportForm.h"

#include "core/app/AppState.h"
#include "core/services/Services.h"
#include "core/settings/ProgramSettings.h"
#include "ui_TExportForm.h"

TExportForm::TExportForm(Services& services, QWidget* parent)
    : ProgramDialog("TExportForm", parent)
    , m_ui(std::make_unique<Ui::TExportForm>())
    , m_services(services)
{
    m_ui->setupUi(this);
    // No border icons: a title bar alone.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(m_ui->GoExport, &QPushButton::clicked, this, &TExportForm::GoExportClick);
    connect(m_ui->ESCCANCEL, &QPushButton::clicked, this, &TExportForm::reject);
    connect(m_ui->HelpNow, &QPushButton::clicked, this, &TExportForm::HelpNowClick);
    finishCreation();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TExportForm::~TExportForm() = default;

ExportChoice TExportForm::choose()
{
    // Without this a cancel would return the choice of the previous export.
    m_choice = {};
    exec();
    return m_choice;
}

// Pairs each button with its output type. The types are not consecutive (5 is left out), so a
// button's position cannot stand in for its type.
QList<TExportForm::Choice> TExportForm::choices() const
{
    return {
        { m_ui->PDFFILE, 2 },
        { m_ui->TEXTFILE, 3 },
        { m_ui->RTFFILE, 4 },
        { m_ui->XLSFILE, 6 },
        { m_ui->GIFFILE, 7 },
        { m_ui->BMPFILE, 8 },
        { m_ui->EMFFILE, 9 },
        { m_ui->WMFFILE, 10 },
        { m_ui->JPGFILE, 11 },
    };
}

void TExportForm::showEvent(QShowEvent* event)
{
    FormShow();
    ProgramDialog::showEvent(event);
}

void TExportForm::FormShow()
{
    translation().setLanguage(languageNumberFor(appState().Language));
    m_ui->ExportOptions->setChecked(false);
    m_ui->Label2->clear();
    for (QRadioButton* offered : { m_ui->PDFFILE, m_ui->RTFFILE, m_ui->XLSFILE })
        offered->setEnabled(true);
    m_ui->GIFFILE->setVisible(false);
    for (QRadioButton* picture : { m_ui->BMPFILE, m_ui->EMFFILE, m_ui->WMFFILE, m_ui->JPGFILE })
        picture->setEnabled(false);
    // The format of the last show stays chosen while its button is enabled; otherwise PDF is
    // taken. The null test comes first, as checkedButton() is null when nothing is checked.
    if (!m_ui->ExportFormats->checkedButton() || !m_ui->ExportFormats->checkedButton()->isEnabled())
        m_ui->PDFFILE->setChecked(true);
    m_ui->Label1->setVisible(true);
}

// Closes with the chosen format's type; the main window then produces the export.
void TExportForm::GoExportClick()
{
    // With RTFFILE checked the type becomes 4; with no button checked it stays as choose() cleared
    // it.
    for (const Choice& choice : choices())
        if (choice.button->isChecked())
            m_choice.type = choice.type;
    m_choice.showOptions = m_ui->ExportOptions->isChecked();
    accept();
}

void TExportForm::HelpNowClick()
{
    m_services.showHelp(helpFilePath(), QStringLiteral("S7"));
}

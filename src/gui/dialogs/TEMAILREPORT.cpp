#include "gui/dialogs/TEMAILREPORT.h"

#include "core/app/AppState.h"
#include "core/mail/MailReport.h"
#include "gui/binding/FormBinding.h"
#include "ui_TEMAILREPORT.h"

TEMAILREPORT::TEMAILREPORT(MailReport& report, QWidget* parent)
    : ProgramDialog("TEMAILREPORT", parent)
    , m_ui(std::make_unique<Ui::TEMAILREPORT>())
    , m_report(report)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    (new FormBinding(this, report.form()))->bind();
    // The progress marks show at once, while the report is written and the
    // mail client is open, not only when the program waits again.
    connect(&report.form(), &AnalysisForm::changed, this,
        [this](const QString& name, AnalysisForm::Aspect aspect) {
            if (aspect == AnalysisForm::Aspect::Text && name == m_ui->MAILSTAT->objectName())
                m_ui->MAILSTAT->repaint();
        });
    connect(&report, &MailReport::closed, this, &TEMAILREPORT::accept);
    report.FormCreate();
    finishCreation();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TEMAILREPORT::~TEMAILREPORT() = default;

void TEMAILREPORT::showEvent(QShowEvent* event)
{
    m_report.FormShow();
    translation().setLanguage(languageNumberFor(appState().Language));
    ProgramDialog::showEvent(event);
}

/*
 * Serves export formats with different options through one modal window. ask() fills the fields
 * from the settings, shows the rows the format offers, runs the dialog and, once confirmed, writes
 * back those offered values alone. While the fields change, keepPagesInOrder() moves one page
 * number after the other.
 */
#include "gui/dialogs/ExportOptionsDialog.h"

#include "core/app/AppState.h"
#include "core/report/export/ExportSettings.h"
#include "ui_ExportOptionsDialog.h"

#include <QFormLayout>

ExportOptionsDialog::ExportOptionsDialog(QWidget* parent)
    : ProgramDialog("ExportOptionsDialog", parent)
    , m_ui(std::make_unique<Ui::ExportOptionsDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->Confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->Dismiss, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->FirstPage, &QSpinBox::valueChanged, this, &ExportOptionsDialog::keepPagesInOrder);
    connect(m_ui->LastPage, &QSpinBox::valueChanged, this, &ExportOptionsDialog::keepPagesInOrder);
    finishCreation();
    // The window follows its layout, so it shrinks when ask() hides rows.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

ExportOptionsDialog::~ExportOptionsDialog() = default;

bool ExportOptionsDialog::ask(ExportOptions offered, int pageCount, ExportSettings& settings)
{
    translation().setLanguage(languageNumberFor(appState().Language));
    // A count of 0 becomes 1: std::clamp needs its lower bound no higher than its upper one.
    const int pages = std::max(pageCount, 1);
    // Ranges come before values, because a spin box cuts a value to its current range.
    m_ui->FirstPage->setMaximum(pages);
    m_ui->LastPage->setMaximum(pages);
    m_ui->FirstPage->setValue(std::clamp(settings.firstPage, 1, pages));
    // 0 or less stands for the end of the report: with 12 pages, 0 shows 12, and so does 20.
    m_ui->LastPage->setValue(settings.lastPage > 0 ? std::clamp(settings.lastPage, 1, pages) : pages);
    m_ui->Resolution->setValue(qRound(settings.dotsPerInch));
    m_ui->Quality->setValue(settings.jpegQuality);
    m_ui->OptionsForm->setRowVisible(0, offered.testFlag(ExportOption::Pages));
    m_ui->OptionsForm->setRowVisible(1, offered.testFlag(ExportOption::Resolution));
    m_ui->OptionsForm->setRowVisible(2, offered.testFlag(ExportOption::Quality));
    if (exec() != QDialog::Accepted)
        return false;
    if (offered.testFlag(ExportOption::Pages)) {
        settings.firstPage = m_ui->FirstPage->value();
        settings.lastPage = m_ui->LastPage->value();
    }
    if (offered.testFlag(ExportOption::Resolution))
        settings.dotsPerInch = m_ui->Resolution->value();
    if (offered.testFlag(ExportOption::Quality))
        settings.jpegQuality = m_ui->Quality->value();
    return true;
}

// The last page follows the first when the first passes it, and back.
void ExportOptionsDialog::keepPagesInOrder()
{
    // sender() tells which field was changed: first raised to 7 with last at 4 moves last to 7.
    // That signals again, finds 7 and 7 in order, and stops.
    if (sender() == m_ui->FirstPage && m_ui->LastPage->value() < m_ui->FirstPage->value())
        m_ui->LastPage->setValue(m_ui->FirstPage->value());
    else if (m_ui->FirstPage->value() > m_ui->LastPage->value())
        m_ui->FirstPage->setValue(m_ui->LastPage->value());
}

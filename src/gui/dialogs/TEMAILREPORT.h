#pragma once

#include "gui/dialogs/ProgramDialog.h"

#include <memory>

class MailReport;
namespace Ui {
class TEMAILREPORT;
}

// Sends the analysis report by e-mail as a PDF attachment: the view of a
// MailReport, whose form its components are bound to.
class TEMAILREPORT : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TEMAILREPORT(MailReport& report, QWidget* parent = nullptr);
    ~TEMAILREPORT() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TEMAILREPORT> m_ui;
    MailReport& m_report;
};

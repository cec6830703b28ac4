#pragma once

#include "core/services/Services.h"
#include "gui/dialogs/ProgramDialog.h"

#include <memory>

class QRadioButton;
class Services;
namespace Ui {
class TExportForm;
}

// Chooses the format the analysis report is exported to, and whether the
// format's options are asked before it is written.
class TExportForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TExportForm(Services& services, QWidget* parent = nullptr);
    ~TExportForm() override;

    // Shows the dialog modally: the output type of the chosen format
    // (ProduceReport's argument), 0 when the dialog is cancelled.
    ExportChoice choose();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void GoExportClick();
    void HelpNowClick();

    // The choices with the output type of each, in the order they are asked.
    struct Choice
    {
        QRadioButton* button;
        int type;
    };
    QList<Choice> choices() const;

    std::unique_ptr<Ui::TExportForm> m_ui;
    Services& m_services;
    ExportChoice m_choice;
};

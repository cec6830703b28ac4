#pragma once

#include "gui/dialogs/ProgramDialog.h"

#include <memory>

namespace Ui {
class TEngForm;
}

// The program setup overview before a new analysis: the currency and units
// the analysis will use. exec() returns SetupOverviewResult; however it
// closes, its check box decides whether it shows again.
class TEngForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TEngForm(QWidget* parent = nullptr);
    ~TEngForm() override;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TEngForm> m_ui;
};

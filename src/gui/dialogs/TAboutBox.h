#pragma once

#include "gui/dialogs/ProgramDialog.h"

#include <memory>

class ErrorTrap;
class Services;
namespace Ui {
class TAboutBox;
}

// The about box: the program's picture, a notice, the version and the
// maker's web address, which opens in the browser when clicked. Its creation
// installs the program's error trap, so the trap is active from the start on.
class TAboutBox : public ProgramDialog
{
    Q_OBJECT

public:
    TAboutBox(Services& services, ErrorTrap& trap, QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void URLClick();
    void fcShapeBtn3Click();

    std::unique_ptr<Ui::TAboutBox> m_ui;
    Services& m_services;
    ErrorTrap& m_trap;
    QSize m_pictureSize;
};

#pragma once

#include "gui/dialogs/ProgramDialog.h"

#include <memory>

class Services;
namespace Ui {
class TCLG;
}

// The company logo of the report: shows the picture of appState().LogoFileName,
// lets the user pick another one, and tells through appState().LogoAccepted
// whether Ok was pressed on a picture that loaded.
class TCLG : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TCLG(Services& services, QWidget* parent = nullptr);
    ~TCLG() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadPreview();
    void SpeedButton1Click(); // Ok
    void SpeedButton2Click(); // Cancel
    void SpeedButton3Click(); // Select File

    std::unique_ptr<Ui::TCLG> m_ui;
    Services& m_services;
};

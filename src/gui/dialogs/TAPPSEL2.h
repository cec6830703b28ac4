#pragma once

#include "gui/dialogs/ProgramDialog.h"

// Chooses between a fan and a pump analysis when a new analysis starts from
// the main menu. exec() returns the choice (ApplicationChoice).
class TAPPSEL2 : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TAPPSEL2(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

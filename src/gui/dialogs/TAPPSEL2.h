#pragma once

#include "dialogs/ProgramDialog.h"

// Chooses between a fan and a pump analysis when a new analysis starts from the main menu.
class TAPPSEL2 : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TAPPSEL2(QWidget* parent = nullptr);
};

#pragma once

#include "gui/dialogs/ProgramDialog.h"

// Shows the current units and currency before a new analysis starts.
class TEngForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TEngForm(QWidget* parent = nullptr);
};

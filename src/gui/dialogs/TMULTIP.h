#pragma once

#include "gui/dialogs/ProgramDialog.h"

// The program's settings: preferences, report layout, units, currency and number notation.
class TMULTIP : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TMULTIP(QWidget* parent = nullptr);
};

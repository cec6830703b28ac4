#pragma once

#include "gui/dialogs/ProgramDialog.h"

// Chooses and previews the company logo of the report.
class TCLG : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TCLG(QWidget* parent = nullptr);
};

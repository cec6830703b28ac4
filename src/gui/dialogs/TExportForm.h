#pragma once

#include "gui/dialogs/ProgramDialog.h"

// Chooses the format the analysis report is exported to.
class TExportForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TExportForm(QWidget* parent = nullptr);
};

#pragma once

#include "gui/dialogs/ProgramDialog.h"

// Sends the analysis report by e-mail as a PDF attachment.
class TEMAILREPORT : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TEMAILREPORT(QWidget* parent = nullptr);
};

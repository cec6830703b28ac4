#pragma once

#include "gui/dialogs/ProgramDialog.h"

// The about box: the program's version and the maker's address.
class TAboutBox : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

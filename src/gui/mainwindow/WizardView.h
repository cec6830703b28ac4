#pragma once

#include <span>

class QWidget;

// An analysis view of the main window, by its component name: the
// introduction GUIDEPANEL, the wizard CalcPanel with its six pages, and the
// graphs view GraphPanel. The window builds each when the analysis first
// shows it, so that it opens without building what it does not show yet.
struct WizardView
{
    const char* name;
    // Builds the view hidden into the window's view stack, in its place.
    QWidget* (*build)(QWidget* views);
};

// The analysis views, in the order they stand in the view stack.
std::span<const WizardView> wizardViews();

// Builds every analysis view at once.
void buildWizardViews(QWidget* views);

#pragma once

class QWidget;

// Builds the analysis views of the main window into its view stack: the
// introduction GUIDEPANEL, the wizard CalcPanel with its six pages, and the
// graphs view GraphPanel. All start hidden.
void buildWizardViews(QWidget* views);

#pragma once

class QMainWindow;

// Builds the main window: its name and title, the menu bar and the main menu.
// The analysis views follow when they are first shown (WizardView.h).
void buildMainWindow(QMainWindow* window);

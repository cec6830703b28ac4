#pragma once

class QMainWindow;

// Builds the main window's views: its name and title, the menu bar, the main
// menu, the introduction, the wizard and the graphs.
void buildMainWindow(QMainWindow* window);

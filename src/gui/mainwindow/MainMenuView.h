#pragma once

class QMainWindow;
class QWidget;

// Builds the menu bar of the main window: "&File", "Energy &Analysis",
// "&Tools" and "&Help" with their named commands.
void buildMainMenuBar(QMainWindow* window);

// Builds the project strip PROJECTPANEL (project name QNUM and the speed
// buttons) and the main menu view MAINMENU (navigation bar and the links)
// into a view stack of the window.
void buildMainMenuViews(QWidget* views);

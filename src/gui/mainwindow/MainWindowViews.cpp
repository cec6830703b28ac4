/*
 * Sets up the empty main window and then has the menu bar and the main menu built into it.
 */
#include "gui/mainwindow/MainWindowViews.h"

#include "core/analysis/Analysis.h"
#include "gui/mainwindow/MainMenuView.h"

#include <QIcon>
#include <QMainWindow>
#include <QVBoxLayout>

void buildMainWindow(QMainWindow* window)
{
    window->setObjectName(QStringLiteral("Fan"));
    window->setWindowTitle(Analysis::programTitle());
    window->setWindowIcon(QIcon(QStringLiteral(":/images/fan.svg")));

    auto* views = new QWidget(window);
    views->setObjectName(QStringLiteral("Views"));
    // Set before buildMainMenuViews runs, which reuses this layout; otherwise it would make its
    // own without these margins.
    auto* column = new QVBoxLayout(views);
    column->setContentsMargins(6, 6, 6, 6);
    window->setCentralWidget(views);
    buildMainMenuBar(window);
    buildMainMenuViews(views);
    window->resize(1000, 700);
}

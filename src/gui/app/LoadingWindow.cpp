#include "gui/app/LoadingWindow.h"

#include "core/app/AppState.h"
#include "core/app/CommandLine.h"
#include "gui/app/RescaleWindow.h"
#include "gui/app/WindowPlacement.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>

TLoadscr::TLoadscr(const QStringList& arguments, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Loadscr"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(418, 300);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setProperty("align", QStringLiteral("client"));
    picture->setGeometry(rect());
    picture->setPixmap(QIcon(QStringLiteral(":/images/loading.svg")).pixmap(size()));
    picture->setScaledContents(true);

    RescaleWindow(this, 96);
    picture->setGeometry(rect());

    if (!arguments.mid(1).isEmpty()) {
        AppState& state = appState();
        state.StartFileName = startFileNameFrom(arguments);
        state.OpenStartFile = startFileExists(state.StartFileName);
    }
}

void TLoadscr::showNow()
{
    centreOnScreen(this, QGuiApplication::primaryScreen());
    show();
    repaint();
    QApplication::processEvents();
}

#include "gui/app/LoadingWindow.h"

#include "core/app/AppState.h"
#include "core/app/CommandLine.h"
#include "gui/app/RescaleWindow.h"
#include "gui/app/WindowPlacement.h"

#include "core/app/ProgramVersion.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QPainter>

namespace {

// The loading picture with the program's version under its name.
QPixmap loadingPicture(const QSize& size, const QFont& font)
{
    QPixmap picture = QIcon(QStringLiteral(":/images/loading.svg")).pixmap(size);
    QPainter painter(&picture);
    QFont versionFont = font;
    versionFont.setPixelSize(15);
    painter.setFont(versionFont);
    painter.setPen(QColor(0x4a, 0x5e, 0x72));
    const QString version = programVersion();
    const qreal width = QFontMetricsF(versionFont).horizontalAdvance(version);
    painter.drawText(QPointF((size.width() - width) / 2, 262), version);
    return picture;
}

} // namespace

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
    picture->setPixmap(loadingPicture(size(), font()));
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

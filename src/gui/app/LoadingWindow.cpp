/*
 * Builds and shows the splash window of the program's start. The constructor sizes the window for
 * 96 pixels per inch, lets RescaleWindow adapt it and records a start file in the shared AppState;
 * showNow then centres and paints it. LoadingPicture redraws picture and version text from the
 * current size at each paint.
 */
#include "gui/app/LoadingWindow.h"

#include "core/app/AppState.h"
#include "core/app/CommandLine.h"
#include "core/app/ProgramVersion.h"
#include "gui/app/RescaleWindow.h"
#include "gui/app/WindowPlacement.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The loading picture, drawn straight onto the window when it is painted and
// scaled to the picture's size: the program's name and emblem, and its
// version under the name.
class LoadingPicture : public QWidget
{
public:
    explicit LoadingPicture(QWidget* parent)
        : QWidget(parent)
        , m_picture(QStringLiteral(":/images/loading.svg"))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_picture.render(&painter, rect());

        const QSizeF drawn = m_picture.defaultSize();
        // From here on the painter counts in the picture's own units, so the font size and text
        // position below scale with it: at twice the default size, 15 becomes 30 pixels.
        painter.scale(width() / drawn.width(), height() / drawn.height());
        QFont versionFont = font();
        versionFont.setPixelSize(15);
        painter.setFont(versionFont);
        painter.setPen(QColor(0x4a, 0x5e, 0x72));
        const QString version = programVersion();
        const qreal textWidth = QFontMetricsF(versionFont).horizontalAdvance(version);
        // The height given is the text's baseline, not its top.
        painter.drawText(QPointF((drawn.width() - textWidth) / 2, 262), version);
    }

private:
    QSvgRenderer m_picture;
};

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

    auto* picture = new LoadingPicture(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setProperty("align", QStringLiteral("client"));
    picture->setGeometry(rect());

    RescaleWindow(this, 96);
    // Fits the picture to the final window size, whether or not RescaleWindow changed anything.
    picture->setGeometry(rect());

    // The first argument is the program itself; without a further one AppState is left untouched.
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
    // The message loop is not running yet, so a merely scheduled paint would have to wait.
    repaint();
    QApplication::processEvents();
}

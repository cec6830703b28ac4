/*
 * Renders the picture once at creation and keeps its size, from which FormShow() sets the window's
 * size on each show. A click on the address comes in through eventFilter() and goes on to
 * URLClick(), which hands the address to the services together with the language number.
 */
#include "gui/dialogs/TAboutBox.h"

#include "core/app/AppState.h"
#include "core/app/ProgramVersion.h"
#include "core/services/Services.h"
#include "gui/app/ErrorTrap.h"
#include "gui/app/WindowPlacement.h"
#include "gui/mainwindow/MakerAddresses.h"
#include "ui_TAboutBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

// The picture at its own size, sharp on screens with more pixels per point.
static QPixmap picture(const QString& fileName, qreal pixelRatio)
{
    QSvgRenderer renderer(fileName);
    // A 300 x 200 picture at ratio 2 gets 600 x 400 pixels. With the ratio set before the painter
    // starts, drawing still uses 300 x 200 coordinates and fills the pixmap.
    QPixmap pixmap(renderer.defaultSize() * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined content, which would show through the transparent parts of the
    // picture.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(), renderer.defaultSize()));
    return pixmap;
}

TAboutBox::TAboutBox(Services& services, ErrorTrap& trap, QWidget* parent)
    : ProgramDialog("TAboutBox", parent)
    , m_ui(std::make_unique<Ui::TAboutBox>())
    , m_services(services)
    , m_trap(trap)
{
    m_ui->setupUi(this);
    const QPixmap image = picture(QStringLiteral(":/images/about.svg"), devicePixelRatioF());
    m_ui->Image1->setPixmap(image);
    m_pictureSize = image.deviceIndependentSize().toSize();
    m_ui->URL->installEventFilter(this);
    connect(m_ui->fcShapeBtn3, &QPushButton::clicked, this, &TAboutBox::fcShapeBtn3Click);
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate()
{
    m_trap.install();
    finishCreation();
}

void TAboutBox::showEvent(QShowEvent* event)
{
    FormShow();
    ProgramDialog::showEvent(event);
}

// Every show: the version, the maker's address, the size from the picture
// and the texts in the program's language.
void TAboutBox::FormShow()
{
    m_ui->VersionNumber->setText(programVersion());
    m_ui->URL->setText(makerWebSite().toDisplayString());
    // Leaves room around the picture for the other widgets: 400 x 300 gives a window of 420 x 400.
    setFixedSize(m_pictureSize.width() + 20, m_pictureSize.height() + 100);
    translation().setLanguage(EnglishLanguage);
    translation().setLanguage(languageNumberFor(appState().Language));
    // Centring comes after the size is set, since the position depends on it.
    centreOnScreen(this, screen());
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Other events, such as a right click, go on to the base class.
    if (watched == m_ui->URL && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        URLClick();
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

void TAboutBox::URLClick()
{
    openMakerAddress(m_services, languageNumberFor(appState().Language), makerWebSite());
}

void TAboutBox::fcShapeBtn3Click()
{
    close();
}

/*
 * Shows a report in a modal window: one page in a scroll area, a tool bar for zoom and page
 * turning, an optional list of thumbnails and a status line. Page turns, zoom changes and resizes
 * all end in refresh(), which works out the scale, updates the status and buttons, and fetches the
 * page picture from m_pages. Nothing is drawn before the window is visible, so showEvent() brings
 * up the first picture and starts the timer that fills in the thumbnails one by one.
 */
#include "gui/preview/ReportPreview.h"

#include "core/app/AppState.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

namespace {

// The grey around the page and the room it keeps on every side.
const QColor deskColour(0x80, 0x80, 0x80);
// Kept free on each of the four sides, so scale() takes off 24 pixels in width and in height.
constexpr int deskMargin = 12;
constexpr int thumbnailWidth = 110;
// The smallest zoom, so that a tiny window still shows a page.
constexpr double smallestScale = 0.05;

} // namespace

ReportPreview::ReportPreview(const ReportDocument& report, bool thumbnails, QWidget* parent)
    : ProgramDialog("ReportPreview", parent)
    , m_pages(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report.title);
    // These flags make the dialog a full window that can be minimised and maximised. Setting flags
    // hides a widget already on screen, so this belongs before the first show.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildToolBar());

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    QWidget* panel = buildThumbnailPanel();
    // The list is built even when it is not wanted and its panel merely hidden. So m_thumbnails is
    // always there for refresh() and showEvent(), which only ask whether it is visible.
    panel->setVisible(thumbnails);
    body->addWidget(panel);

    m_view = new QScrollArea(this);
    m_view->setObjectName(QStringLiteral("PageView"));
    m_view->setAlignment(Qt::AlignCenter);
    // The scroll area leaves the picture's size alone, so refresh() has to resize the label itself
    // after each new picture.
    m_view->setWidgetResizable(false);
    m_view->setFrameShape(QFrame::NoFrame);
    QPalette desk = m_view->palette();
    desk.setColor(QPalette::Window, deskColour);
    m_view->setPalette(desk);
    m_view->setBackgroundRole(QPalette::Window);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("PagePicture"));
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setLineWidth(0);
    m_view->setWidget(m_picture);
    // The filter sits on the scroll area and not on its viewport, so a scroll bar that comes or
    // goes does not cause another refresh.
    m_view->installEventFilter(this);
    body->addWidget(m_view, 1);
    column->addLayout(body, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(false);
    m_zoomText = new QLabel(status);
    m_zoomText->setObjectName(QStringLiteral("ZoomPercent"));
    // Room for the widest usual figure, so that the page number beside it does not move when the
    // zoom changes.
    m_zoomText->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000 %")));
    m_zoomText->setAlignment(Qt::AlignCenter);
    m_pageText = new QLabel(status);
    m_pageText->setObjectName(QStringLiteral("PageNumber"));
    status->addWidget(m_zoomText);
    status->addWidget(m_pageText);
    column->addWidget(status);

    addKeys({ QKeySequence(Qt::Key_PageUp) }, &ReportPreview::priorPage);
    addKeys({ QKeySequence(Qt::Key_PageDown) }, &ReportPreview::nextPage);
    addKeys({ QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_PageUp) },
        &ReportPreview::firstPage);
    addKeys({ QKeySequence(Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_PageDown) },
        &ReportPreview::lastPage);

    // An interval of zero fires whenever the event loop has no other events waiting, so the window
    // stays usable while thumbnails are drawn. showEvent() starts the timer.
    m_thumbnailTimer.setInterval(0);
    connect(&m_thumbnailTimer, &QTimer::timeout, this, &ReportPreview::drawNextThumbnail);

    finishCreation();
    // The language must be set before refresh(), because updateStatus() takes the page text from
    // the translation table.
    translation().setLanguage(languageNumberFor(appState().Language));
    setWindowState(windowState() | Qt::WindowMaximized);
    m_view->setFocus();
    // The window is not visible yet, so this sets only the scale, the status texts and the
    // buttons; the page itself is drawn from showEvent().
    refresh();
}

ReportPreview::~ReportPreview() = default;

// The parent must already have its layout, since the button is appended to it. SP_CustomBase
// stands for "no icon" and gives a button that shows its text. The button takes no focus, so a
// click leaves the keyboard with the page view.
QToolButton* ReportPreview::toolButton(QWidget* parent, const char* name, const QString& text,
    const QString& hint, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (icon != QStyle::SP_CustomBase) {
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    parent->layout()->addWidget(button);
    return button;
}

QWidget* ReportPreview::buildToolBar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("PreviewToolBar"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(2);

    struct ZoomButton
    {
        const char* name;
        QString text;
        QString hint;
        Zoom zoom;
    };
    // The percentage is the same in every language.
    const ZoomButton zooms[] = {
        { "ZoomToFit", tr("Zoom to fit"), tr("Show the whole page"), Zoom::Fit },
        { "ZoomToWidth", tr("Zoom to width"), tr("Show the page as wide as the window"),
            Zoom::Width },
        { "Zoom100", QStringLiteral("100%"), tr("Show the page at its real size"), Zoom::RealSize },
    };
    // The buttons enter m_zoomButtons in the order of the array above, and setZoom() uses the
    // value of Zoom as index into that list. Array and enumeration must therefore keep the same
    // order.
    for (const ZoomButton& entry : zooms) {
        QToolButton* button = toolButton(bar, entry.name, entry.text, entry.hint);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setChecked(entry.zoom == m_zoom);
        // Connected to clicked and not to toggled, so the setChecked() call in setZoom() does not
        // call back into it. The zoom is captured by value because the array ends with this
        // function.
        connect(button, &QToolButton::clicked, this, [this, zoom = entry.zoom] { setZoom(zoom); });
        m_zoomButtons << button;
    }
    row->addSpacing(12);

    m_first = toolButton(
        bar, "FirstPage", tr("First page"), tr("First page (Home)"), QStyle::SP_MediaSkipBackward);
    m_prior = toolButton(
        bar, "PriorPage", tr("Previous page"), tr("Previous page (Page Up)"), QStyle::SP_ArrowBack);
    m_next = toolButton(
        bar, "NextPage", tr("Next page"), tr("Next page (Page Down)"), QStyle::SP_ArrowForward);
    m_last = toolButton(
        bar, "LastPage", tr("Last page"), tr("Last page (End)"), QStyle::SP_MediaSkipForward);
    connect(m_first, &QToolButton::clicked, this, &ReportPreview::firstPage);
    connect(m_prior, &QToolButton::clicked, this, &ReportPreview::priorPage);
    connect(m_next, &QToolButton::clicked, this, &ReportPreview::nextPage);
    connect(m_last, &QToolButton::clicked, this, &ReportPreview::lastPage);
    row->addStretch();

    auto* close = new QPushButton(
        style()->standardIcon(QStyle::SP_DialogCloseButton), tr("Close preview"), bar);
    close->setObjectName(QStringLiteral("ClosePreview"));
    close->setToolTip(tr("Close the preview (Esc)"));
    close->setAutoDefault(false);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &ReportPreview::reject);
    row->addWidget(close);
    return bar;
}

QWidget* ReportPreview::buildThumbnailPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ThumbnailPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    auto* title = new QLabel(tr("Page(s)"), panel);
    title->setObjectName(QStringLiteral("ThumbnailTitle"));
    column->addWidget(title);

    m_thumbnails = new QListWidget(panel);
    m_thumbnails->setObjectName(QStringLiteral("Thumbnails"));
    m_thumbnails->setViewMode(QListView::IconMode);
    m_thumbnails->setFlow(QListView::TopToBottom);
    m_thumbnails->setWrapping(false);
    m_thumbnails->setMovement(QListView::Static);
    m_thumbnails->setSpacing(6);
    m_thumbnails->setFocusPolicy(Qt::NoFocus);
    // The height follows from the page's proportions, so a drawn page fills the icon without
    // distortion.
    const QSize iconSize(
        thumbnailWidth, qRound(thumbnailWidth * ReportUnits::pageHeight / ReportUnits::pageWidth));
    m_thumbnails->setIconSize(iconSize);
    // Blank pages of the final size hold the places until drawNextThumbnail() replaces them, so
    // the list can be used at once and does not shift.
    QPixmap blank(iconSize);
    blank.fill(Qt::white);
    for (int page = 0; page < pageCount(); ++page)
        m_thumbnails->addItem(new QListWidgetItem(QIcon(blank), QString::number(page + 1)));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Icon, the spacing of 6 on both sides, scroll bar and frame: with a scroll bar of 16 and a
    // frame of 1 this gives 110 + 12 + 16 + 2 = 140 pixels.
    m_thumbnails->setFixedWidth(
        iconSize.width() + 2 * 6 + scrollBar + 2 * m_thumbnails->frameWidth());
    connect(m_thumbnails, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item; that must not turn to a page.
        if (row >= 0)
            showPage(row);
    });
    column->addWidget(m_thumbnails, 1);
    return panel;
}

void ReportPreview::addKeys(const QList<QKeySequence>& keys, void (ReportPreview::*turn)())
{
    // Each shortcut belongs to the window and works wherever the focus is inside it.
    for (const QKeySequence& key : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, turn);
}

int ReportPreview::zoomPercent() const
{
    return qRound(m_scale * 100);
}

void ReportPreview::showPage(int page)
{
    // Numbers outside the report go to the nearest page: of three pages, 5 becomes 2 and -1
    // becomes 0. The inner max keeps the upper bound at 0 for an empty report, since std::clamp
    // needs bounds in order.
    const int shown = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (shown == m_page)
        return;
    m_page = shown;
    refresh();
}

void ReportPreview::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    m_zoomButtons.at(int(zoom))->setChecked(true);
    refresh();
}

QSizeF ReportPreview::realPageSize() const
{
    // Logical pixels per report unit. The horizontal resolution serves for both directions, which
    // keeps the page's proportions.
    const double perUnit = logicalDpiX() / ReportUnits::perInch;
    return QSizeF(ReportUnits::pageWidth * perUnit, ReportUnits::pageHeight * perUnit);
}

double ReportPreview::scale() const
{
    const QSizeF page = realPageSize();
    // The contents rectangle includes the space of the scroll bars, so the scale does not change
    // when one of them appears.
    const QSize room = m_view->contentsRect().size() - QSize(2 * deskMargin, 2 * deskMargin);
    switch (m_zoom) {
    case Zoom::Fit:
        // The tighter direction decides: if the width allows 0.9 and the height 0.6, the page is
        // drawn at 0.6 and fits whole.
        return std::max(
            smallestScale, std::min(room.width() / page.width(), room.height() / page.height()));
    case Zoom::Width: {
        // The page is then taller than the view, which shows its scroll bar.
        const int scrollBar = m_view->verticalScrollBar()->sizeHint().width();
        return std::max(smallestScale, (room.width() - scrollBar) / page.width());
    }
    case Zoom::RealSize:
        break;
    }
    return 1;
}

void ReportPreview::refresh()
{
    // The scale comes first because updateStatus() shows it as a percentage.
    m_scale = scale();
    updateStatus();
    // Drawn once shown, at the size the window then has.
    if (pageCount() == 0 || !isVisible())
        return;
    const qreal ratio = devicePixelRatioF();
    // Width in device pixels: a page of 800 logical pixels at scale 0.5 on a screen of ratio 1.5
    // is drawn 600 pixels wide. The label is then sized to 400 logical pixels, so the picture
    // stays sharp.
    const int pixelWidth = qRound(realPageSize().width() * m_scale * ratio);
    const QImage picture = m_pages.page(m_page, pixelWidth, ratio);
    m_picture->setPixmap(QPixmap::fromImage(picture));
    m_picture->resize(picture.deviceIndependentSize().toSize());
    if (m_thumbnails->isVisibleTo(this)) {
        // Marking the current page in the list would otherwise report a row change and call
        // showPage() again.
        const QSignalBlocker quiet(m_thumbnails);
        m_thumbnails->setCurrentRow(m_page);
    }
}

void ReportPreview::updateStatus()
{
    m_zoomText->setText(QString::number(zoomPercent()) + QStringLiteral(" %"));
    // Pages count from 0 inside and from 1 for the user. An empty report reads 0 of 0, and the
    // conditions below then disable all four buttons.
    m_pageText->setText(translation()
                            .table()
                            .text(QT_TR_NOOP("Page %1 of %2"))
                            .arg(pageCount() == 0 ? 0 : m_page + 1)
                            .arg(pageCount()));
    m_first->setEnabled(m_page > 0);
    m_prior->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < pageCount());
    m_last->setEnabled(m_page + 1 < pageCount());
}

void ReportPreview::drawNextThumbnail()
{
    // One page is drawn per timer tick. If the window is hidden midway the timer stops, and
    // m_thumbnailsDrawn keeps the place from which showEvent() carries on.
    if (m_thumbnailsDrawn >= pageCount() || !isVisible()) {
        m_thumbnailTimer.stop();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Thumbnails share the picture store with the large page but have their own width as key: at
    // ratio 2 they are drawn 220 pixels wide.
    const QImage picture = m_pages.page(m_thumbnailsDrawn, qRound(thumbnailWidth * ratio), ratio);
    m_thumbnails->item(m_thumbnailsDrawn)->setIcon(QIcon(QPixmap::fromImage(picture)));
    ++m_thumbnailsDrawn;
}

void ReportPreview::showEvent(QShowEvent* event)
{
    ProgramDialog::showEvent(event);
    if (m_thumbnails->isVisibleTo(this) && m_thumbnailsDrawn < pageCount())
        m_thumbnailTimer.start();
    // The window counts as visible by now, so this call gets past the check in refresh() and draws
    // the page at the size it really has.
    refresh();
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* event)
{
    // At real size the scale does not depend on the window, so a resize needs no new picture. The
    // event is passed on in every case, so the scroll area still handles its own resize.
    if (watched == m_view && event->type() == QEvent::Resize && m_zoom != Zoom::RealSize)
        refresh();
    return ProgramDialog::eventFilter(watched, event);
}

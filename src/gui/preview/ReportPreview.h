#pragma once

#include "gui/dialogs/ProgramDialog.h"
#include "gui/preview/PreviewPages.h"

#include <QStyle>
#include <QTimer>

class QLabel;
class QListWidget;
class QScrollArea;
class QToolButton;

// The report's preview: a modal, view-only window, opened maximized with the
// report's title as caption, showing one page at a time. The page is zoomed
// to fit (the start), to the window's width or to its real size; the
// buttons and the keys Page Up, Page Down, Home, End (also Ctrl with Page Up
// and Page Down) turn the pages; Esc or "Close preview" closes it. A side
// panel of page thumbnails shows when asked for. Pages are drawn when shown,
// at the zoom and the screen's pixel ratio, and kept for the next time.
class ReportPreview : public ProgramDialog
{
    Q_OBJECT

public:
    enum class Zoom { Fit, Width, RealSize };

    ReportPreview(const ReportDocument& report, bool thumbnails, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int pageCount() const { return m_pages.count(); }
    int currentPage() const { return m_page; } // from 0
    Zoom zoom() const { return m_zoom; }
    // The zoom shown, in percent of the page's real size.
    int zoomPercent() const;

    void showPage(int page);
    void setZoom(Zoom zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildToolBar();
    QWidget* buildThumbnailPanel();
    // A button of the tool bar; with an icon it shows the icon alone.
    QToolButton* toolButton(QWidget* parent, const char* name, const QString& text,
        const QString& hint, QStyle::StandardPixmap icon = QStyle::SP_CustomBase);
    void addKeys(const QList<QKeySequence>& keys, void (ReportPreview::*turn)());
    void firstPage() { showPage(0); }
    void priorPage() { showPage(m_page - 1); }
    void nextPage() { showPage(m_page + 1); }
    void lastPage() { showPage(pageCount() - 1); }

    // The page's size in pixels at the real size, on this screen.
    QSizeF realPageSize() const;
    // The scale the zoom gives in the room the page view has now.
    double scale() const;
    // Shows the current page at the current zoom, and the status.
    void refresh();
    void updateStatus();
    void drawNextThumbnail();

    PreviewPages m_pages;
    int m_page = 0;
    Zoom m_zoom = Zoom::Fit;
    double m_scale = 1;

    QScrollArea* m_view = nullptr;
    QLabel* m_picture = nullptr;
    QListWidget* m_thumbnails = nullptr;
    QLabel* m_zoomText = nullptr;
    QLabel* m_pageText = nullptr;
    QList<QToolButton*> m_zoomButtons;
    QToolButton* m_first = nullptr;
    QToolButton* m_prior = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    // The thumbnails are drawn one by one while the window is open.
    QTimer m_thumbnailTimer;
    int m_thumbnailsDrawn = 0;
};

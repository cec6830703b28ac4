/*
 * Provides an icon that remembers only which standard pixmap is wanted and asks the application's
 * style for it at the first drawing or measuring. Each request is then passed on to the icon that
 * was fetched.
 */
#include "gui/mainwindow/StandardIcon.h"

#include <QApplication>
#include <QIconEngine>

namespace {

class StandardIconEngine : public QIconEngine
{
public:
    explicit StandardIconEngine(QStyle::StandardPixmap pixmap)
        : m_pixmap(pixmap)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(
        const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // The copy takes over the icon if it has been fetched already; otherwise it fetches its own
    // later.
    QIconEngine* clone() const override { return new StandardIconEngine(*this); }

private:
    const QIcon& icon()
    {
        // The fetched icon is kept, so a later change of style does not replace it. The
        // application object must exist by the first use, not yet when standardIcon is called.
        if (m_icon.isNull())
            m_icon = QApplication::style()->standardIcon(m_pixmap);
        return m_icon;
    }

    QStyle::StandardPixmap m_pixmap;
    QIcon m_icon;
};

} // namespace

QIcon standardIcon(QStyle::StandardPixmap pixmap)
{
    return QIcon(new StandardIconEngine(pixmap));
}

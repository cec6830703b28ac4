/*
 * Wraps a function that makes an icon in an icon engine, and calls that function only when Qt
 * first asks the engine to draw or measure. Each such request goes through icon(), which keeps the
 * result for the later ones. standardIcon and pictureIcon differ only in the function they hand
 * over.
 */
#include "gui/mainwindow/LazyIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <functional>

namespace {

class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(std::function<QIcon()> make)
        : m_make(std::move(make))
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

    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    // Runs the maker on the first request and keeps its icon. A null result is not kept, so the
    // next request runs the maker again.
    const QIcon& icon()
    {
        if (m_icon.isNull())
            m_icon = m_make();
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

} // namespace

QIcon standardIcon(QStyle::StandardPixmap pixmap)
{
    return QIcon(
        new LazyIconEngine([pixmap] { return QApplication::style()->standardIcon(pixmap); }));
}

QIcon pictureIcon(const char* name)
{
    // The path is built now and captured by value, so name need not outlive the call.
    const QString path = QStringLiteral(":/images/") + QLatin1String(name);
    return QIcon(new LazyIconEngine([path] { return QIcon(path); }));
}

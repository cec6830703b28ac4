/*
 * Draws an icon at one set size; both size hints return that size, so a layout reserves room for
 * the whole picture and extra space stays empty around it.
 */
#include "gui/mainwindow/PictureView.h"

#include <QPainter>
#include <QStyle>

PictureView::PictureView(const QIcon& picture, const QSize& size, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_size(size)
{
}

QSize PictureView::sizeHint() const
{
    return m_size;
}

QSize PictureView::minimumSizeHint() const
{
    return m_size;
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_picture.paint(
        &painter, QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, m_size, rect()));
}

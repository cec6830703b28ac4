/*
 * Centres windows by their frame, because QWidget::move positions the frame's corner, not the
 * client area's.
 */
#include "gui/app/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget* window, const QScreen* screen)
{
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

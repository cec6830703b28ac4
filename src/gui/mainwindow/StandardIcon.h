#pragma once

#include <QIcon>
#include <QStyle>

// A standard icon of the application's style that the style is asked for
// only when the icon is first drawn: looking it up in the desktop's icon
// theme costs more than building the whole main menu, and the window opens
// sooner without it.
QIcon standardIcon(QStyle::StandardPixmap pixmap);

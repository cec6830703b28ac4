#pragma once

#include <QIcon>
#include <QStyle>

// Icons that are made only when they are first drawn or measured. Looking a
// standard icon up in the desktop's icon theme, or reading and checking an
// SVG picture, costs more than building the whole main menu; the window opens
// sooner when the icons of its menus and buttons wait for their first paint.

// A standard icon of the application's style.
QIcon standardIcon(QStyle::StandardPixmap pixmap);

// One of the program's pictures, ":/images/<name>".
QIcon pictureIcon(const char* name);

#pragma once

#include <QWidget>

// A component of a window (a dialog, the preview) by its name, as the user
// sees it; the test stops when there is none.
template<class T = QWidget> T* component(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no component %s", name);
    return found;
}

#pragma once

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QStringList>
#include <QTabBar>

// Texts of a window cut off by their widget's width, named for the failure
// message: labels, buttons and tabs that are shown.
inline QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty()
            || !label->pixmap().isNull())
            continue;
        if (label->width() + 1 < label->sizeHint().width())
            clipped << label->objectName() + QStringLiteral(" \"") + label->text()
                    + QLatin1Char('"');
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        if (button->width() + 1 < button->sizeHint().width())
            clipped << button->objectName() + QStringLiteral(" \"") + button->text()
                    + QLatin1Char('"');
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(window))
            continue;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabRect(i).right() >= bar->width())
                clipped << bar->parent()->objectName() + QStringLiteral(" tab \"") + bar->tabText(i)
                        + QLatin1Char('"');
    }
    return clipped;
}

// With the environment variable AMPELON_SCREENSHOT_DIR set, saves the window
// there as name.png.
inline void saveScreenshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("AMPELON_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

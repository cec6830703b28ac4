#pragma once

#include <QAbstractButton>
#include <QChartView>
#include <QDir>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QStringList>
#include <QTabBar>

// Texts of a window cut off by their widget's width, named for the failure
// message: labels, buttons and tabs that are shown, and the texts of shown
// charts (titles, axis titles, tick labels) that Qt cut to "...".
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
    for (QChartView* chart : window->findChildren<QChartView*>()) {
        if (!chart->isVisibleTo(window) || !chart->scene())
            continue;
        for (QGraphicsItem* item : chart->scene()->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (text && text->isVisible() && text->toPlainText().endsWith(QLatin1String("...")))
                clipped << chart->objectName() + QStringLiteral(" \"") + text->toPlainText()
                        + QLatin1Char('"');
        }
    }
    return clipped;
}

// Controls of a window that are shown on top of each other, named in pairs
// for the failure message: labels with a text, buttons and fields.
inline QStringList overlappingControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(widget);
        const bool control = (label && !label->text().isEmpty())
            || qobject_cast<QAbstractButton*>(widget) || widget->inherits("QLineEdit");
        if (control && widget->isVisibleTo(window) && !widget->size().isEmpty())
            controls << widget;
    }
    const auto placeOf = [window](const QWidget* widget) {
        // A pixel of shared border is no overlap.
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()).adjusted(1, 1, -1, -1);
    };
    QStringList overlapping;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (!controls[i]->isAncestorOf(controls[j]) && !controls[j]->isAncestorOf(controls[i])
                && placeOf(controls[i]).intersects(placeOf(controls[j])))
                overlapping << controls[i]->objectName() + QStringLiteral(" / ")
                        + controls[j]->objectName();
    return overlapping;
}

// With the environment variable AMPELON_SCREENSHOT_DIR set, saves the window
// there as name.png; under a scaling (QT_SCALE_FACTOR) other than 100 % as
// name-150.png and the like.
inline void saveScreenshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("AMPELON_SCREENSHOT_DIR");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const int percent = qRound(window->devicePixelRatioF() * 100);
    const QString suffix = percent == 100 ? QString() : QStringLiteral("-%1").arg(percent);
    window->grab().save(QDir(folder).filePath(name + suffix + QStringLiteral(".png")));
}

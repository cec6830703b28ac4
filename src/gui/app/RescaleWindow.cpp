/*
 * Adapts a window's fixed pixel layout to another resolution. RescaleWindow settles the two
 * resolutions and resizes the window, then rescaleChildren walks down the widget tree, turning
 * each control's dynamic properties into a placement for rescaledPlacement. Each level needs its
 * parent's size both before and after rescaling, so parents go first. A second call would take the
 * already scaled sizes as the designed ones.
 */
#include "gui/app/RescaleWindow.h"

#include "core/app/RescaleRule.h"

#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <cmath>

// Searches nested layouts too, since a control in an inner layout is not an item of the outer one.
static bool layoutHolds(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (item->layout() && layoutHolds(item->layout(), widget))
            return true;
    }
    return false;
}

static ControlAlign alignOf(const QWidget* control)
{
    const QString align = control->property("align").toString();
    if (align == QLatin1String("left"))
        return ControlAlign::Left;
    if (align == QLatin1String("right"))
        return ControlAlign::Right;
    if (align == QLatin1String("top"))
        return ControlAlign::Top;
    if (align == QLatin1String("bottom"))
        return ControlAlign::Bottom;
    if (align == QLatin1String("client"))
        return ControlAlign::Client;
    return ControlAlign::None;
}

static ControlAnchors anchorsOf(const QWidget* control)
{
    const QVariant declared = control->property("anchors");
    // An undeclared property keeps the defaults of ControlAnchors, whereas a declared one sets
    // only the sides it names: "left|top|right" leaves bottom false, and an empty string leaves
    // all four false.
    if (!declared.isValid())
        return {};
    const QStringList sides = declared.toString().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    ControlAnchors anchors { false, false, false, false };
    anchors.left = sides.contains(QLatin1String("left"));
    anchors.top = sides.contains(QLatin1String("top"));
    anchors.right = sides.contains(QLatin1String("right"));
    anchors.bottom = sides.contains(QLatin1String("bottom"));
    return anchors;
}

static void rescaleChildren(QWidget* parent, QSize parentDesigned, int screenPpi, int designPpi)
{
    const QSize parentNow = parent->size();
    for (QObject* object : parent->children()) {
        auto* control = qobject_cast<QWidget*>(object);
        // A child that is a window of its own, such as a dialog, is not placed inside its parent.
        if (!control || control->isWindow())
            continue;
        // Taken before setGeometry overwrites it, because the control's own children are placed
        // relative to this size.
        const QSize designed = control->size();
        if (!parent->layout() || !layoutHolds(parent->layout(), control)) {
            ControlPlacement placement;
            placement.designed = control->geometry();
            placement.align = alignOf(control);
            placement.anchors = anchorsOf(control);
            placement.keepsHeight = qobject_cast<QLineEdit*>(control) != nullptr;
            control->setGeometry(
                rescaledPlacement(placement, parentDesigned, parentNow, screenPpi, designPpi));
        }
        rescaleChildren(control, designed, screenPpi, designPpi);
    }
}

void RescaleWindow(QWidget* window, int designPpi, int screenPpi)
{
    if (!window || designPpi <= 0)
        return;
    if (screenPpi <= 0) {
        const QScreen* screen = window->screen();
        if (!screen)
            return;
        screenPpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    }
    if (screenPpi == designPpi)
        return;
    const QSize designed = window->size();
    window->resize(scaleLength(designed.width(), screenPpi, designPpi),
        scaleLength(designed.height(), screenPpi, designPpi));
    rescaleChildren(window, designed, screenPpi, designPpi);
}

/*
 * Computes where a control belongs when its parent has a new size and the screen another pixel
 * density than the design. rescaledPlacement picks the rule by alignment and treats the two axes
 * separately, each as a Span of start and length. placeFree handles an axis governed by anchors,
 * while alignedLength and placeAligned handle the axis on which the control sits against an edge.
 * All distances go through scaleLength, so they round alike.
 */
#include "core/app/RescaleRule.h"

// Adding half of designPpi rounds to the nearest pixel: 75 at 120 over 96 ppi is 9048 / 96 = 94.
// The product is formed in 64 bits to avoid overflow, and designPpi must not be 0.
int scaleLength(int length, int screenPpi, int designPpi)
{
    // Integer division as designed: (x * ppi + 48) div 96 at 96 ppi.
    const long long scaled = static_cast<long long>(length) * screenPpi + designPpi / 2;
    return static_cast<int>(scaled / designPpi);
}

namespace {

struct Span
{
    int start;
    int length;
};

// Places a control along one axis when it is not aligned to an edge.
Span placeFree(Span designed, int parentDesigned, int parentNow, bool anchoredStart,
    bool anchoredEnd, bool keepsLength, int screenPpi, int designPpi)
{
    auto s = [&](int x) {
        return scaleLength(x, screenPpi, designPpi);
    };
    const int scaledLength = keepsLength ? designed.length : s(designed.length);
    // For start 10 and length 100 in a parent of 200, the margin of 90 becomes 113 at 120 over 96
    // ppi.
    const int endMargin = s(parentDesigned - designed.start - designed.length);
    if (anchoredStart) {
        const int start = s(designed.start);
        // With both anchors the length fills what the margins leave and keepsLength has no effect:
        // in a parent now 300 wide, 300 - 13 - 113 = 174.
        const int length = anchoredEnd ? parentNow - start - endMargin : scaledLength;
        return { start, length };
    }
    // Anchored to the end only, the same control keeps its scaled length of 125 and starts at 300
    // - 125 - 113 = 62.
    if (anchoredEnd)
        return { parentNow - scaledLength - endMargin, scaledLength };
    return { s(designed.start), scaledLength };
}

// Width (or height) of a control aligned to an edge of its parent.
int alignedLength(
    int length, int parentDesigned, int parentNow, bool stretches, int screenPpi, int designPpi)
{
    // A stretching control leaves its parent the scaled remainder: 50 of 200 in a parent now 300
    // gives 300 - 188 = 112, against 63 when merely scaled.
    if (stretches)
        return parentNow - scaleLength(parentDesigned - length, screenPpi, designPpi);
    return scaleLength(length, screenPpi, designPpi);
}

// Places a control aligned to an edge along that edge's axis: it keeps its
// scaled distance to the edge it is aligned to.
Span placeAligned(Span designed, int length, int parentDesigned, int parentNow, bool toEnd,
    int screenPpi, int designPpi)
{
    if (!toEnd)
        return { scaleLength(designed.start, screenPpi, designPpi), length };
    // The margin comes from the designed length, the position from the final one passed in.
    const int endMargin
        = scaleLength(parentDesigned - designed.start - designed.length, screenPpi, designPpi);
    return { parentNow - length - endMargin, length };
}

} // namespace

QRect rescaledPlacement(const ControlPlacement& control, QSize parentDesigned, QSize parentNow,
    int screenPpi, int designPpi)
{
    const QRect& d = control.designed;
    const ControlAnchors& a = control.anchors;
    switch (control.align) {
    case ControlAlign::Client:
        return d;
    case ControlAlign::Left:
    case ControlAlign::Right: {
        // An aligned control stretches only if it is also anchored to the opposite edge.
        const bool stretches = (control.align == ControlAlign::Left && a.right)
            || (control.align == ControlAlign::Right && a.left);
        const int width = alignedLength(
            d.width(), parentDesigned.width(), parentNow.width(), stretches, screenPpi, designPpi);
        const Span h = placeAligned({ d.left(), d.width() }, width, parentDesigned.width(),
            parentNow.width(), control.align == ControlAlign::Right, screenPpi, designPpi);
        // Across the aligned axis both anchors are assumed, whatever the control's own say, so it
        // follows the parent's height.
        const Span v = placeFree({ d.top(), d.height() }, parentDesigned.height(),
            parentNow.height(), true, true, false, screenPpi, designPpi);
        return QRect(h.start, v.start, h.length, v.length);
    }
    case ControlAlign::Top:
    case ControlAlign::Bottom: {
        const bool stretches = (control.align == ControlAlign::Top && a.bottom)
            || (control.align == ControlAlign::Bottom && a.top);
        const int height = alignedLength(d.height(), parentDesigned.height(), parentNow.height(),
            stretches, screenPpi, designPpi);
        const Span v = placeAligned({ d.top(), d.height() }, height, parentDesigned.height(),
            parentNow.height(), control.align == ControlAlign::Bottom, screenPpi, designPpi);
        const Span h = placeFree({ d.left(), d.width() }, parentDesigned.width(), parentNow.width(),
            true, true, false, screenPpi, designPpi);
        return QRect(h.start, v.start, h.length, v.length);
    }
    case ControlAlign::None:
        break;
    }
    const Span h = placeFree({ d.left(), d.width() }, parentDesigned.width(), parentNow.width(),
        a.left, a.right, false, screenPpi, designPpi);
    // keepsHeight applies to this axis alone; widths are scaled regardless.
    const Span v = placeFree({ d.top(), d.height() }, parentDesigned.height(), parentNow.height(),
        a.top, a.bottom, control.keepsHeight, screenPpi, designPpi);
    return QRect(h.start, v.start, h.length, v.length);
}

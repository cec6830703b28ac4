#pragma once

#include <QRect>
#include <QSize>

// How a control sits in its parent, as designed at 96 pixels per inch.
enum class ControlAlign { None, Top, Bottom, Left, Right, Client };

struct ControlAnchors
{
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
};

struct ControlPlacement
{
    QRect designed; // left, top, width and height as designed
    ControlAlign align = ControlAlign::None;
    ControlAnchors anchors;
    bool keepsHeight = false; // a single-line edit field keeps its height
};

// One length scaled from the design resolution to the screen's: halves round up.
int scaleLength(int length, int screenPpi, int designPpi);

// Where a control goes when its window is rescaled. parentDesigned is the
// parent's client size as designed, parentNow the parent's client size after
// its own rescaling; the margins kept to the parent's right and bottom edges
// are the designed margins, scaled. A control aligned to an edge keeps its
// scaled distance to that edge and fills the parent across it, as designed.
QRect rescaledPlacement(const ControlPlacement& control, QSize parentDesigned, QSize parentNow,
    int screenPpi, int designPpi);

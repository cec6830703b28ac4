#pragma once

class QWidget;

// Rescales a window designed at designPpi pixels per inch to the screen's
// (or to screenPpi when given): its client size first, then every control
// that no layout places, parents before children, by its alignment and
// anchors. Controls declare them with the dynamic properties "align"
// ("left", "right", "top", "bottom", "client") and "anchors" (for example
// "left|top|right"); without them a control sits at the left and top.
// Controls inside layouts are left to their layouts. Nothing happens when the
// two resolutions are equal.
void RescaleWindow(QWidget* window, int designPpi, int screenPpi = 0);

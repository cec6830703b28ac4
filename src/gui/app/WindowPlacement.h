#pragma once

class QScreen;
class QWidget;

// Moves a window so that its frame is centred on the screen's available area;
// nothing happens without a screen.
void centreOnScreen(QWidget* window, const QScreen* screen);

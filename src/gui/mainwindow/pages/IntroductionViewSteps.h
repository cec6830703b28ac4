#pragma once

#include <QString>

class QBoxLayout;
class QWidget;

// The seven steps of an analysis as the introduction lists them, and the
// heading that marks each step on its wizard page: the yellow step badge
// beside the step name.

// The name of step 1..7 ("Customer Information", ...), in English for the
// window's translation.
QString stepName(int step);

// A row with the badge `badgeName` showing the step number and the bold step
// name in the label `titleName`.
QBoxLayout* stepHeading(QWidget* parent, int step, const char* badgeName, const char* titleName);

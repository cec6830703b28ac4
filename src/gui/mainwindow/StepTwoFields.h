#pragma once

class QWidget;

// True when every required field of step 2 of the active analysis is filled
// (true without an active analysis). Afterwards an empty drive cost A109 shows "0".
bool SystemDataComplete(QWidget* form);

// The unit labels beside the fields follow the active application's units.
void RefreshUnitLabels(QWidget* form);

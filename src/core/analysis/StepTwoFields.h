#pragma once

class Analysis;

// True when every required field of step 2 of the active analysis is filled
// (true without an active analysis). Afterwards an empty drive cost A109 shows "0".
bool SystemDataComplete(Analysis& analysis);

// The unit labels beside the fields and the curve data's heading follow the
// active application's units, in the language of the texts. The one place that
// writes them.
void RefreshUnitLabels(Analysis& analysis);

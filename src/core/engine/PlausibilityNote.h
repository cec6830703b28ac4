#pragma once

#include "core/engine/PlausibilityRules.h"

#include <QString>

class Analysis;

// The note beside step 2 with the figures that look wrong (see
// PlausibilityRules.h; our own help beyond the original program): the
// component PlausibilityNote shows a heading and one line per warning in the
// language of the texts, and is hidden while nothing looks wrong. It never
// refuses anything and is no message of the analysis.
class PlausibilityNote
{
public:
    PlausibilityNote(Analysis& analysis, const CurveModel& model);

    // Looks at the figures as they now stand and shows or hides the note.
    void update();

    // The figures of the analysis as they now stand: the fields, and the
    // curve of the last build while it is valid.
    PlausibilityFigures gather() const;

    // One line of the note, with the figure that looks wrong in the units
    // the fields show.
    QString line(const PlausibilityWarning& warning) const;

private:
    Analysis& m_analysis;
    const CurveModel& m_model;
};

#pragma once

#include "core/form/ChartData.h"

#include <QList>
#include <QString>
#include <optional>

// A value axis laid out to be read as an engineering chart: a range that
// takes in 0 and every value, headroom above the highest value, ticks at
// round numbers (1, 2, 2.5 or 5 times a power of ten) and tick labels in the
// number notation in use. The window's charts and the report's charts both
// take their axes from here, so that they read alike.
namespace AxisScale {

// Room left beyond the highest (and below a negative lowest) value, as a share
// of the values' span: the top point or bar stays clear of the frame.
inline constexpr double Headroom = 0.05;

// The round step that divides a span into at most this many intervals.
inline constexpr int MostIntervals = 5;

// The smallest of 1, 2, 2.5 and 5 times a power of ten that divides the span
// into at most MostIntervals intervals; 0 for a span that is not a positive
// finite number.
double roundStep(double span);

// Ends an axis has regardless of its values.
struct FixedEnds
{
    std::optional<double> minimum;
    std::optional<double> maximum;
};

// Fits the axis to the values from lowest to highest. The range takes in 0,
// so an axis of values that are never negative starts at 0. When `headroom`
// is set (value axes, not the flow axes), the top gets the headroom, and so
// does the bottom below a negative value; each end taken from the values is
// rounded out to a whole step. A fixed end stays exactly
// where it is. The ticks stand at whole multiples of the round step of the
// range. An axis whose values or ends are not finite is left alone.
void fit(ChartAxis& axis, double lowest, double highest, bool headroom, FixedEnds fixed = {});

// Both axes of a chart fitted to all its line series: the bottom one to the
// values as they are, the left one with headroom.
void fitLines(ChartData& chart);
// The value axis of a bar chart fitted to all its bars, with headroom.
void fitBars(ChartData& chart);

struct Tick
{
    double value;
    QString label;

    bool operator==(const Tick&) const = default;
};

// The ticks of a value axis from its minimum up, each with its label: the
// value with the decimals the ticks need and no more, in the notation's
// decimal and thousands separators. Dynamic ticks stand at the anchor plus
// whole intervals inside the range, both ends included; otherwise tickCount
// ticks divide the range evenly.
QList<Tick> ticks(const ChartAxis& axis);

} // namespace AxisScale

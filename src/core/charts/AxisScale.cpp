#include "core/charts/AxisScale.h"

#include "core/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rounding noise of the range and tick arithmetic, relative to a step.
constexpr double Slack = 1e-9;
// More ticks than this on one axis are taken as a mistake and drawn evenly.
constexpr int MostTicks = 101;

// The fewest decimals that show every value as it is, and never more than
// the step between them needs.
int decimalsOf(const QList<double>& values)
{
    double step = 0;
    for (qsizetype i = 1; i < values.size(); ++i)
        step = std::max(step, std::abs(values.at(i) - values.at(i - 1)));
    const int most = step > 0 ? std::clamp(1 - int(std::floor(std::log10(step))), 0, 6) : 0;
    for (int decimals = 0; decimals < most; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const bool shown = std::all_of(values.begin(), values.end(), [scale](double value) {
            const double scaled = value * scale;
            return std::abs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, std::abs(scaled));
        });
        if (shown)
            return decimals;
    }
    return most;
}

QList<double> tickValues(const ChartAxis& axis)
{
    // A range that is empty or not finite is taken from its minimum to one more.
    const double low = std::isfinite(axis.minimum) ? axis.minimum : 0;
    const double high
        = std::isfinite(axis.maximum) && axis.maximum > low ? axis.maximum : low + 1;
    QList<double> values;
    const double interval = axis.tickInterval;
    if (axis.dynamicTicks && std::isfinite(interval) && interval > 0
        && std::isfinite(axis.tickAnchor) && (high - low) / interval <= MostTicks - 1) {
        const double slack = interval * Slack;
        for (double n = std::ceil((low - axis.tickAnchor - slack) / interval);; ++n) {
            const double value = axis.tickAnchor + n * interval;
            if (value > high + slack)
                break;
            // No tick a rounding error away from 0.
            values.append(std::abs(value) < slack ? 0.0 : value);
        }
        return values;
    }
    const int count = std::clamp(axis.tickCount, 2, MostTicks);
    for (int i = 0; i < count; ++i)
        values.append(low + (high - low) * i / (count - 1));
    return values;
}

} // namespace

double AxisScale::roundStep(double span)
{
    if (!std::isfinite(span) || span <= 0)
        return 0;
    const double rough = span / MostIntervals;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : { 1.0, 2.0, 2.5, 5.0 })
        if (factor * power >= rough * (1 - Slack))
            return factor * power;
    return 10 * power;
}

void AxisScale::fit(
    ChartAxis& axis, double lowest, double highest, bool headroom, FixedEnds fixed)
{
    if (!std::isfinite(lowest) || !std::isfinite(highest))
        return;
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    // A value a rounding error beyond 0 counts as 0: a fan curve that ends at
    // a pressure of 0 gets no axis below 0.
    if (-lowest <= Slack * highest)
        lowest = 0;
    if (highest <= Slack * -lowest)
        highest = 0;
    const double room = headroom ? Headroom * (highest - lowest) : 0;
    double low = fixed.minimum.value_or(lowest < 0 ? lowest - room : lowest);
    double high = fixed.maximum.value_or(highest + room);
    if (!std::isfinite(low) || !std::isfinite(high))
        return;
    if (high <= low) {
        if (fixed.maximum && !fixed.minimum)
            low = high - 1;
        else
            high = low + 1;
    }
    const double step = roundStep(high - low);
    if (step <= 0)
        return;
    const double minimum = fixed.minimum ? low : std::floor(low / step + Slack) * step;
    const double maximum = fixed.maximum ? high : std::ceil(high / step - Slack) * step;
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || maximum <= minimum)
        return;
    // No end at -0.
    axis.minimum = minimum == 0 ? 0.0 : minimum;
    axis.maximum = maximum == 0 ? 0.0 : maximum;
    axis.dynamicTicks = true;
    axis.tickAnchor = 0;
    axis.tickInterval = step;
}

void AxisScale::fitLines(ChartData& chart)
{
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -minX;
    double minY = minX;
    double maxY = -minX;
    for (const ChartSeries& one : chart.series)
        for (const QPointF& point : one.points) {
            minX = std::min(minX, point.x());
            maxX = std::max(maxX, point.x());
            minY = std::min(minY, point.y());
            maxY = std::max(maxY, point.y());
        }
    if (!(minX <= maxX))
        return;
    fit(chart.bottom, minX, maxX, false);
    fit(chart.left, minY, maxY, true);
}

void AxisScale::fitBars(ChartData& chart)
{
    double lowest = 0;
    double highest = 0;
    for (const ChartSeries& one : chart.series)
        for (double value : one.bars) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    fit(chart.left, lowest, highest, true);
}

QList<AxisScale::Tick> AxisScale::ticks(const ChartAxis& axis)
{
    const QList<double> values = tickValues(axis);
    const int decimals = decimalsOf(values);
    const double scale = std::pow(10.0, decimals);
    QList<Tick> ticks;
    for (const double value : values) {
        // Rounded first, so that no tick reads "-0".
        const double shown = std::round(value * scale) / scale;
        ticks.append({ value, FormatFixed(decimals, shown == 0 ? 0.0 : shown) });
    }
    return ticks;
}

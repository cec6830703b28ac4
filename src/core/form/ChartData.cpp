#include "core/form/ChartData.h"

#include <algorithm>
#include <cmath>
#include <limits>

ChartSeries* ChartData::find(const QString& name)
{
    for (ChartSeries& one : series)
        if (one.name == name)
            return &one;
    return nullptr;
}

const ChartSeries* ChartData::find(const QString& name) const
{
    return const_cast<ChartData*>(this)->find(name);
}

void ChartData::fitAxis(ChartAxis& axis, double lowest, double highest)
{
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    if (!std::isfinite(lowest) || !std::isfinite(highest))
        return;
    if (highest - lowest <= 0)
        highest = lowest + 1;
    const double rough = (highest - lowest) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double factor : { 1.0, 2.0, 5.0 })
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    const double from = std::floor(lowest / step) * step;
    const double to = std::ceil(highest / step) * step;
    if (!std::isfinite(from) || !std::isfinite(to) || to <= from)
        return;
    axis.minimum = from;
    axis.maximum = to;
    axis.tickCount = int(std::lround((to - from) / step)) + 1;
    axis.dynamicTicks = false;
}

void ChartData::fitLines()
{
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -minX;
    double minY = minX;
    double maxY = -minX;
    for (const ChartSeries& one : series)
        for (const QPointF& point : one.points) {
            minX = std::min(minX, point.x());
            maxX = std::max(maxX, point.x());
            minY = std::min(minY, point.y());
            maxY = std::max(maxY, point.y());
        }
    if (!(minX <= maxX))
        return;
    fitAxis(bottom, minX, maxX);
    fitAxis(left, minY, maxY);
}

void ChartData::fitBars()
{
    double lowest = 0;
    double highest = 0;
    for (const ChartSeries& one : series)
        for (double value : one.bars) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    fitAxis(left, lowest, highest);
}

/*
 * Finds a chart's series by its given name; the first match wins, nullptr without one.
 */
#include "core/form/ChartData.h"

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

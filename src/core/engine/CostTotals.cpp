/*
 * Adds up the four item lists separately, all reporting through one ok flag that a failing sum
 * clears and no later sum restores.
 */
#include "core/engine/CostTotals.h"

#include <cmath>
#include <cstddef>

namespace {

template<std::size_t N> double sumOf(const std::array<double, N>& items, bool& ok)
{
    double sum = 0;
    for (double item : items)
        sum += item;
    // Finite items can still overflow to infinity together, so the sum is tested.
    if (std::isfinite(sum))
        return sum;
    ok = false;
    return 0;
}

} // namespace

CostTotals computeCostTotals(const CostItems& items)
{
    CostTotals totals;
    totals.driveInitial = sumOf(items.driveInitial, totals.ok);
    totals.compareInitial = sumOf(items.compareInitial, totals.ok);
    totals.driveAnnual = sumOf(items.driveAnnual, totals.ok);
    totals.compareAnnual = sumOf(items.compareAnnual, totals.ok);
    return totals;
}

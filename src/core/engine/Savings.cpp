/*
 * Derives the differences between the two systems first, then the payback and the series from
 * them, and last the axis from the series. Each figure passes through finiteOrZero, so later steps
 * calculate with finite inputs even after a failure, and the shared ok flag remembers that one
 * occurred.
 */
#include "core/engine/Savings.h"

#include <cmath>

namespace {

// Only ever clears ok, so a later good figure cannot hide an earlier bad one.
double finiteOrZero(double x, bool& ok)
{
    if (std::isfinite(x))
        return x;
    ok = false;
    return 0;
}

} // namespace

Savings computeSavings(const SavingsInput& input)
{
    Savings s;
    bool& ok = s.ok;

    const double driveCost = finiteOrZero(input.driveCost, ok);
    s.initialCostDifference
        = finiteOrZero(input.costs.compareInitial - input.costs.driveInitial, ok);
    s.driveExtraInitialCost = finiteOrZero(driveCost - s.initialCostDifference, ok);
    s.annualCostSavings = finiteOrZero(input.costs.compareAnnual - input.costs.driveAnnual, ok);
    s.energyCostSavings = finiteOrZero(input.compareEnergyCost - input.driveEnergyCost, ok);
    s.utilityIncentive = finiteOrZero(input.incentivePerPower * input.motorPower, ok);
    s.totalAnnualSavings = finiteOrZero(s.annualCostSavings + s.energyCostSavings, ok);

    // After a failure some figures are zeros put in for bad values, and a payback time from them
    // would mislead; years and case then keep their defaults.
    if (ok) {
        s.payback = simplePayback(
            driveCost, s.initialCostDifference, s.utilityIncentive, s.totalAnnualSavings);
        ok = s.payback.ok;
    } else {
        s.payback.ok = false;
    }

    // The series is still filled after a failure, so the chart gets finite values; its own flag is
    // merged into ok afterwards.
    bool seriesFinite = true;
    s.series = paybackSeries(s.utilityIncentive, s.initialCostDifference, driveCost,
        s.totalAnnualSavings, &seriesFinite);
    ok = ok && seriesFinite;
    s.axis = paybackAxis(s.series);
    return s;
}

/*
 * Turns costs and yearly savings into a payback time, a series of net positions and the limits of
 * the chart's axes. The functions share no state: the series made by paybackSeries is handed to
 * paybackAxis, which looks only at its first value. Failures come back as a flag or an empty
 * result.
 */
#include "core/engine/Payback.h"

#include <cmath>

PaybackCase paybackCase(double years)
{
    if (years <= 0.01)
        return PaybackCase::Immediate;
    if (years > 5)
        return PaybackCase::MoreThanFiveYears;
    return PaybackCase::Years;
}

Payback simplePayback(
    double driveCost, double initialCostDifference, double utilityIncentive, double annualSavings)
{
    // The defaults already mean no payback, so the early returns below need to touch ok at most.
    Payback payback;
    if (!std::isfinite(driveCost) || !std::isfinite(initialCostDifference)
        || !std::isfinite(utilityIncentive) || !std::isfinite(annualSavings)) {
        payback.ok = false;
        return payback;
    }
    if (annualSavings <= 0)
        return payback;

    // A drive of 5000 with a cost difference of 1000, an incentive of 500 and savings of 1000 a
    // year gives 3.5 years. A negative result is kept and counts as Immediate.
    const double years = (driveCost - initialCostDifference - utilityIncentive) / annualSavings;
    if (!std::isfinite(years)) {
        payback.ok = false;
        return payback;
    }
    payback.years = years;
    payback.shown = paybackCase(years);
    return payback;
}

PaybackSeries paybackSeries(double utilityIncentive, double initialCostDifference, double driveCost,
    double annualSavings, bool* ok)
{
    PaybackSeries series {};
    bool finite = true;
    // With those figures the series starts at -3500 and reaches 500 after year 4.
    const double start = utilityIncentive + initialCostDifference - driveCost;
    for (int year = 0; year <= PaybackSeriesYears; ++year) {
        const double value = start + annualSavings * year;
        if (std::isfinite(value))
            series[year] = value;
        else
            finite = false;
    }
    if (ok)
        *ok = finite;
    return series;
}

PaybackAxis paybackAxis(const PaybackSeries& series)
{
    PaybackAxis axis;
    const double minimum = 1.1 * series[0];
    if (series[0] < 0 && std::isfinite(minimum)) {
        axis.fixedMinimum = true;
        axis.minimum = minimum;
    }
    return axis;
}

std::optional<int> paybackChartYears(int comboIndex)
{
    if (comboIndex < 0 || comboIndex >= PaybackSeriesYears)
        return std::nullopt;
    return comboIndex + 1;
}

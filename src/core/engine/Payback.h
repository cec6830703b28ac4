#pragma once

#include <array>
#include <optional>

// The simple payback time, the cumulative savings over five years and the
// axes of the payback chart.

// The payback time taken when the savings per year are 0 or less.
inline constexpr double NoPaybackYears = 10000;

// How the payback time is shown.
enum class PaybackCase {
    Immediate, // 0.01 years or less: "Immediate"
    Years, // more than 0.01 and at most 5 years: the years with 2 decimals and "Years"
    MoreThanFiveYears, // more than 5 years: "More than 5 years"
};

struct Payback
{
    // False when an input or the quotient is not finite; years is then
    // NoPaybackYears and the case MoreThanFiveYears.
    bool ok = true;
    double years = NoPaybackYears;
    PaybackCase shown = PaybackCase::MoreThanFiveYears;
};

// Which text a payback time of this many years gets. 5.00 years is still
// shown as years, 5.001 years is more than five.
PaybackCase paybackCase(double years);

// The simple payback time: (driveCost - initialCostDifference - utilityIncentive)
// / annualSavings when annualSavings is more than 0, otherwise NoPaybackYears.
// annualSavings is the annual cost savings plus the energy cost savings.
Payback simplePayback(
    double driveCost, double initialCostDifference, double utilityIncentive, double annualSavings);

inline constexpr int PaybackSeriesYears = 5;

// The net position after 0, 1, ..., 5 years.
using PaybackSeries = std::array<double, PaybackSeriesYears + 1>;

// series[i] = utilityIncentive + initialCostDifference - driveCost + annualSavings x i:
// it starts at minus the extra investment of the drive system. Values that
// are not finite come back as 0; *ok, when given, tells whether all were finite.
PaybackSeries paybackSeries(double utilityIncentive, double initialCostDifference, double driveCost,
    double annualSavings, bool* ok = nullptr);

// The value axis of the payback chart.
struct PaybackAxis
{
    // True when the minimum is fixed; the maximum is always automatic.
    bool fixedMinimum = false;
    double minimum = 0;
};

// Automatic when the series starts at 0 or more; otherwise the minimum is fixed
// at 1.1 x the first value, 10 % below it (automatic again should that product
// not be finite).
PaybackAxis paybackAxis(const PaybackSeries& series);

// The maximum of the years axis for the item of the years combo box ("1 Year"
// .. "5 Years", 0-based): item + 1. Nothing for an item outside 0..4.
std::optional<int> paybackChartYears(int comboIndex);

#pragma once

#include <QtGlobal>
#include <array>

// The duty cycle: how the operating time of a year is spread over the flow
// steps 10 %, 20 %, ..., 100 % of the design flow.

inline constexpr int DutyStepCount = 10;

// The operating hours of a full year; a week-based product of 24 x 7 x 52
// hours is taken as this.
inline constexpr int HoursPerYear = 8760;

// The share of the operating time at each flow step, in whole percent.
// percent[i] belongs to the flow (i + 1) x 10 %: percent[0] is 10 %,
// percent[9] is 100 %.
struct DutyCycle
{
    std::array<int, DutyStepCount> percent {};
};

// The flow in percent of the design flow at step index i (0..9): (i + 1) x 10.
int dutyStepFlow(int index);

// A duty cycle from its shares listed from 100 % down to 10 %, the order of
// the input fields and of the operating time table.
DutyCycle dutyCycleFrom100To10(const std::array<int, DutyStepCount>& shares);

// The shares from 100 % down to 10 %.
std::array<int, DutyStepCount> dutySharesFrom100To10(const DutyCycle& duty);

// The sum of the ten shares (wide enough that no sum of ints overflows).
qint64 dutyTotal(const DutyCycle& duty);

// True when the shares add up to exactly 100 %: the analysis may go on, and
// the total is shown as valid.
bool dutyTotalIsComplete(const DutyCycle& duty);

// The bars of the duty cycle charts: a bar of 0 at 0 % flow, then the shares
// of 10 %, 20 %, ..., 100 %; eleven bars in all.
std::array<double, DutyStepCount + 1> dutyBars(const DutyCycle& duty);

// x rounded to the nearest whole number, halves to the even number
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), independent of the floating-point
// rounding mode. A value that is not finite comes back unchanged.
double roundHalfToEven(double x);

// The operating hours per year.
struct OperatingHours
{
    // False when the product is not finite or its rounded value does not fit
    // a 32-bit integer; the numbers are then 0.
    bool ok = false;
    // hours/day x days/week x weeks/year, rounded halves to even.
    qint32 roundedProduct = 0;
    // The operating hours used everywhere: roundedProduct, except that a
    // product of 8736 (24 x 7 x 52) is a full year of 8760 hours.
    qint32 hours = 0;
    // True when roundedProduct itself is 8760: the total is then captioned
    // "Hours / Year" instead of "hours". A product of 8736 that became 8760
    // keeps the "hours" caption.
    bool captionedPerYear = false;
};

// The product is taken from left to right: (hoursPerDay x daysPerWeek) x weeksPerYear.
OperatingHours operatingHours(double hoursPerDay, double daysPerWeek, double weeksPerYear);

// The operating hours spent at each flow step, index as in DutyCycle.
struct DutyHours
{
    // operatingHours x percent / 100: the hours the annual energy is computed with.
    std::array<double, DutyStepCount> atStep {};
    // percent / 100 x operatingHours: the same hours, in the order of operations
    // of the operating time table; it may differ from atStep in the last bit.
    std::array<double, DutyStepCount> inTable {};
};

DutyHours dutyHours(const DutyCycle& duty, qint32 operatingHours);

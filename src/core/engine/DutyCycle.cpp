/*
 * Turns duty cycle shares and operating time into hours per year at each flow step. Shares are
 * listed from 100 % down but stored from 10 % up, so the two conversion functions mirror the index
 * and undo each other. The hours from operatingHours feed dutyHours, which does not test the
 * total: shares adding up to 90 yield 90 % of the hours.
 */
#include "core/engine/DutyCycle.h"

#include <cmath>
#include <limits>

int dutyStepFlow(int index)
{
    return (index + 1) * 10;
}

DutyCycle dutyCycleFrom100To10(const std::array<int, DutyStepCount>& shares)
{
    DutyCycle duty;
    for (int i = 0; i < DutyStepCount; ++i)
        duty.percent[DutyStepCount - 1 - i] = shares[i];
    return duty;
}

std::array<int, DutyStepCount> dutySharesFrom100To10(const DutyCycle& duty)
{
    std::array<int, DutyStepCount> shares {};
    for (int i = 0; i < DutyStepCount; ++i)
        shares[i] = duty.percent[DutyStepCount - 1 - i];
    return shares;
}

qint64 dutyTotal(const DutyCycle& duty)
{
    qint64 total = 0;
    for (int share : duty.percent)
        total += share;
    return total;
}

bool dutyTotalIsComplete(const DutyCycle& duty)
{
    return dutyTotal(duty) == 100;
}

std::array<double, DutyStepCount + 1> dutyBars(const DutyCycle& duty)
{
    std::array<double, DutyStepCount + 1> bars {};
    for (int i = 0; i < DutyStepCount; ++i)
        bars[i + 1] = duty.percent[i];
    return bars;
}

double roundHalfToEven(double x)
{
    // Halving a tie leaves a fraction of .25 or .75, so std::round has no tie left to push away
    // from zero: 2.5 gives 1.25, then 1, then 2; 3.5 gives 1.75, then 2, then 4.
    if (!std::isfinite(x))
        return x;
    // x - trunc(x) and x / 2 are exact in binary floating point.
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

OperatingHours operatingHours(double hoursPerDay, double daysPerWeek, double weeksPerYear)
{
    OperatingHours result;
    const double product = hoursPerDay * daysPerWeek * weeksPerYear;
    if (!std::isfinite(product))
        return result;
    // The range is tested on the rounded double, before the cast, because converting an
    // out-of-range double to qint32 is undefined behaviour.
    const double rounded = roundHalfToEven(product);
    if (rounded < double(std::numeric_limits<qint32>::min())
        || rounded > double(std::numeric_limits<qint32>::max()))
        return result;

    result.ok = true;
    result.roundedProduct = qint32(rounded);
    result.hours = result.roundedProduct == 24 * 7 * 52 ? HoursPerYear : result.roundedProduct;
    result.captionedPerYear = result.roundedProduct == HoursPerYear;
    return result;
}

DutyHours dutyHours(const DutyCycle& duty, qint32 operatingHours)
{
    DutyHours hours;
    const double total = operatingHours;
    for (int i = 0; i < DutyStepCount; ++i) {
        const double share = duty.percent[i];
        hours.atStep[i] = total * share / 100.0;
        hours.inTable[i] = share / 100.0 * total;
    }
    return hours;
}

#pragma once

#include "core/engine/DutyCycle.h"
#include "core/engine/SystemProfile.h"

#include <array>
#include <span>

// Annual energy and energy cost of one system from its input power at part flow.

// The number of input power values of a system: one per percent of the design
// flow, 0 % to 100 %.
inline constexpr int PowerPointCount = SystemProfile::PointCount;

// hp x 0.746.
double kilowattsFromHorsepower(double hp);

// The power curve of the power chart in kW: 0.746 x inputPowerHp[p] for
// p = 0..100, one point per percent of flow.
std::array<double, PowerPointCount> powerCurveKw(
    std::span<const double, PowerPointCount> inputPowerHp);

struct AnnualEnergy
{
    // False when a figure is not finite; every figure is then 0.
    bool ok = false;
    // kWh per year at each flow step; perStep[i] belongs to (i + 1) x 10 % flow.
    std::array<double, DutyStepCount> perStep {};
    // The sum of perStep, added from 10 % up to 100 %.
    double total = 0;
    // electricityPrice x total, in currency per year.
    double cost = 0;
};

// perStep[i] = 0.746 x hoursAtStep[i] x inputPowerHp[10 (i + 1)], taken from
// left to right. inputPowerHp holds the input power in HP at 0..100 % flow;
// hoursAtStep is DutyHours::atStep.
AnnualEnergy annualEnergy(std::span<const double, PowerPointCount> inputPowerHp,
    const std::array<double, DutyStepCount>& hoursAtStep, double electricityPrice);

// The bars of the annual energy chart: a bar of 0 at 0 % flow, then the
// energy of 10 %, 20 %, ..., 100 %; eleven bars in all.
std::array<double, DutyStepCount + 1> annualEnergyBars(const AnnualEnergy& energy);

/*
 * Converts input power from HP to kW and weights it with the hours at each flow step to get annual
 * energy and its cost. Power has one point per percent of flow, hours and energy one entry per ten
 * percent; dutyStepFlow links the two indexes.
 */
#include "core/engine/Energy.h"

#include "core/engine/BaseUnits.h"

#include <cmath>

double kilowattsFromHorsepower(double hp)
{
    return KilowattFactor * hp;
}

std::array<double, PowerPointCount> powerCurveKw(
    std::span<const double, PowerPointCount> inputPowerHp)
{
    std::array<double, PowerPointCount> curve {};
    for (int p = 0; p < PowerPointCount; ++p)
        curve[p] = kilowattsFromHorsepower(inputPowerHp[p]);
    return curve;
}

AnnualEnergy annualEnergy(std::span<const double, PowerPointCount> inputPowerHp,
    const std::array<double, DutyStepCount>& hoursAtStep, double electricityPrice)
{
    AnnualEnergy energy;
    double total = 0;
    for (int i = 0; i < DutyStepCount; ++i) {
        // Step 0 reads the power at index 10 and step 9 at index 100.
        energy.perStep[i] = KilowattFactor * hoursAtStep[i] * inputPowerHp[dutyStepFlow(i)];
        total += energy.perStep[i];
    }
    // A step that is not finite leaves the total not finite as well.
    const double cost = electricityPrice * total;
    // The cost can overflow while the total is finite, so both are tested; failure discards the
    // steps already filled.
    if (!std::isfinite(total) || !std::isfinite(cost))
        return AnnualEnergy {};

    energy.ok = true;
    energy.total = total;
    energy.cost = cost;
    return energy;
}

std::array<double, DutyStepCount + 1> annualEnergyBars(const AnnualEnergy& energy)
{
    std::array<double, DutyStepCount + 1> bars {};
    for (int i = 0; i < DutyStepCount; ++i)
        bars[i + 1] = energy.perStep[i];
    return bars;
}

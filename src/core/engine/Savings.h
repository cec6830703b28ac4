#pragma once

#include "core/engine/CostTotals.h"
#include "core/engine/Payback.h"

// The savings of the drive system over the chosen comparison system, the
// simple payback time and the cumulative savings.

struct SavingsInput
{
    // Only the four totals are used; their ok flag is the caller's concern.
    CostTotals costs;
    // The price of the drive.
    double driveCost = 0;
    // The annual energy costs of the drive system and of the chosen comparison system.
    double driveEnergyCost = 0;
    double compareEnergyCost = 0;
    // Utility incentive per unit of motor power, and the rated motor power in
    // that same unit (the power unit the window shows, HP or kW).
    double incentivePerPower = 0;
    double motorPower = 0;
};

struct Savings
{
    // False when an input or a result is not finite; such a figure is 0 and
    // the payback is NoPaybackYears, shown as more than five years.
    bool ok = true;
    // compareInitial - driveInitial.
    double initialCostDifference = 0;
    // driveCost - initialCostDifference: what the drive system costs more at the start.
    double driveExtraInitialCost = 0;
    // compareAnnual - driveAnnual.
    double annualCostSavings = 0;
    // compareEnergyCost - driveEnergyCost.
    double energyCostSavings = 0;
    // incentivePerPower x motorPower.
    double utilityIncentive = 0;
    // annualCostSavings + energyCostSavings.
    double totalAnnualSavings = 0;
    Payback payback;
    PaybackSeries series {};
    PaybackAxis axis;
};

Savings computeSavings(const SavingsInput& input);

#pragma once

#include <array>

// The initial and annual cost items of the drive system and of the comparison
// system, and their totals.

struct CostItems
{
    // Installation, startup, equipment and two items named by the user.
    std::array<double, 5> driveInitial {};
    std::array<double, 5> compareInitial {};
    // Maintenance and three items named by the user.
    std::array<double, 4> driveAnnual {};
    std::array<double, 4> compareAnnual {};
};

struct CostTotals
{
    double driveInitial = 0;
    double compareInitial = 0;
    double driveAnnual = 0;
    double compareAnnual = 0;
    // False when one of the sums is not finite; that sum is then 0, the
    // others keep their values.
    bool ok = true;
};

// Each total is added from left to right over its items, in the order above.
CostTotals computeCostTotals(const CostItems& items);

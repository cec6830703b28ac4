#pragma once

#include <array>
#include <utility>

// What a person typically types on step 2 of a new fan analysis: 4 in wg at
// design, 1 in wg set point, 0.5 in wg removed, a 10 HP shaft on a 15 HP
// motor, 0.1 per kWh and a drive of 15,000. Each pair is a field and its text,
// in the order the fields are filled.
inline constexpr std::array<std::pair<const char*, const char*>, 8> FanStepTwo { {
    { "A120", "4" },
    { "A121", "1" },
    { "A123", "0.5" },
    { "A122", "10" },
    { "A105", "15" },
    { "A125", "15" },
    { "A104", "0.1" },
    { "A109", "15000" },
} };

// The label of the drive's annual energy on Energy Calculations: every
// recalculation writes it.
inline constexpr const char* DriveEnergyLabel = "DRIVETOTALKWHR";

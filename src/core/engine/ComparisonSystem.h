#pragma once

#include "core/engine/BaseUnits.h"

struct SystemProfile;
struct SystemProfiles;

// The conventional controls a drive is compared with, numbered as the engine
// and the analysis file number them. The damper is a fan's outlet damper and
// a pump's throttling valve.
enum class ComparisonSystem { None = 0, ConstantVolume = 1, Cycling = 2, Damper = 4, GuideVane = 5 };

// A comparison system with the radio button that chooses it.
struct ComparisonSystemButton
{
    ComparisonSystem system;
    const char* button;
};

inline constexpr ComparisonSystemButton ComparisonSystems[] = {
    { ComparisonSystem::ConstantVolume, "R1" },
    { ComparisonSystem::Cycling, "R2" },
    { ComparisonSystem::Damper, "R4" },
    { ComparisonSystem::GuideVane, "R5" },
};

// A caption held by a hidden label in the language of the texts, and its
// English for a form without that label.
struct HiddenCaption
{
    const char* label;
    const char* english;
};

// The system an analysis file's number names; a bypass (3) is compared as a
// damper; None for any other number.
ComparisonSystem comparisonSystemOfFile(int number);

// The power and energy of a system among an application's profiles; nullptr for None.
const SystemProfile* profileOf(
    const SystemProfiles& profiles, ComparisonSystem system, Application application);

// The name of a system as the energy tables and the report show it.
HiddenCaption nameOf(ComparisonSystem system, Application application);

// True for the systems that mark the steps outside their design limits
// (dampers, throttling valve, inlet guide vanes).
bool marksDesignLimits(ComparisonSystem system);

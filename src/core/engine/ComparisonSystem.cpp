/*
 * Maps a comparison system to what the rest of the program needs of it: its number in an analysis
 * file, its profile, its caption and whether it marks design limits. The application matters only
 * for the damper, which has its own profile and name for a pump.
 */
#include "core/engine/ComparisonSystem.h"

#include "core/engine/SystemProfile.h"

#include <QtGlobal>

ComparisonSystem comparisonSystemOfFile(int number)
{
    // 3 has no enumerator, so the search below would give None; it becomes Damper, whose own
    // number is 4.
    if (number == 3)
        return ComparisonSystem::Damper;
    for (const ComparisonSystemButton& entry : ComparisonSystems)
        if (int(entry.system) == number)
            return entry.system;
    return ComparisonSystem::None;
}

// Hands out an address, not a copy, so the profiles must outlive the result.
const SystemProfile* profileOf(
    const SystemProfiles& profiles, ComparisonSystem system, Application application)
{
    switch (system) {
    case ComparisonSystem::ConstantVolume:
        return &profiles.ConstantVolume;
    case ComparisonSystem::Cycling:
        return &profiles.Cycling;
    case ComparisonSystem::Damper:
        return &profiles.damper(application);
    case ComparisonSystem::GuideVane:
        return &profiles.GuideVane;
    case ComparisonSystem::None:
        break;
    }
    return nullptr;
}

HiddenCaption nameOf(ComparisonSystem system, Application application)
{
    switch (system) {
    case ComparisonSystem::ConstantVolume:
        // QT_TRANSLATE_NOOP only marks the English for translation and leaves it unchanged;
        // looking up the translation is up to the caller.
        return { "Constant_Volume_System",
            QT_TRANSLATE_NOOP("TFANFORM", "Constant Volume System") };
    case ComparisonSystem::Cycling:
        return { "Cycling_System", QT_TRANSLATE_NOOP("TFANFORM", "Cycling System") };
    case ComparisonSystem::Damper:
        if (application == Application::Pump)
            return { "Throtteling_Valve_System",
                QT_TRANSLATE_NOOP("TFANFORM", "Throttling Valve System") };
        return { "Outlet_Damper_System", QT_TRANSLATE_NOOP("TFANFORM", "Outlet Damper System") };
    case ComparisonSystem::GuideVane:
        return { "Inlet_Guide_Vane_System",
            QT_TRANSLATE_NOOP("TFANFORM", "Inlet Guide Vane System") };
    case ComparisonSystem::None:
        break;
    }
    return { "", "" };
}

bool marksDesignLimits(ComparisonSystem system)
{
    return system == ComparisonSystem::Damper || system == ComparisonSystem::GuideVane;
}

#pragma once

#include "core/engine/BaseUnits.h"
#include "core/engine/CurveModel.h"

#include <array>
#include <optional>

// The electrical input power of the drive solution and of every comparison
// system at each whole percent of the design flow, and the points that lie
// outside the system design limits. Powers are in HP, the model's values in
// base units (see BaseUnits.h and CurveModel.h).

struct SystemProfile
{
    static constexpr int PointCount = 101; // p = 0..100 % of the design flow
    static constexpr int EnergySteps = 10; // 10 %, 20 %, ..., 100 %

    // Input power in HP at p % flow; index 0 is never computed and stays 0.
    std::array<double, PointCount> InputPower {};
    // The point lies outside the system design limits (drive, damper or
    // throttling valve, and inlet guide vanes only).
    std::array<bool, PointCount> LimitFlag {};
    // kWh per year at (k + 1) x 10 % flow, k = 0..9.
    std::array<double, EnergySteps> AnnualEnergy {};
    double TotalEnergy = 0; // kWh per year
    double EnergyCost = 0; // TotalEnergy x electricity price
};

// True when a limit flag at 1..100 % is set.
bool hasLimitFlag(const SystemProfile& profile);

// Every profile of the run. A fan analysis and a pump analysis keep separate
// damper (throttling valve) profiles; only a fan has inlet guide vanes.
struct SystemProfiles
{
    SystemProfile Drive;
    SystemProfile FanDamper; // outlet dampers
    SystemProfile PumpDamper; // throttling valve
    SystemProfile Cycling;
    SystemProfile ConstantVolume;
    SystemProfile GuideVane;

    SystemProfile& damper(Application application)
    {
        return application == Application::Fan ? FanDamper : PumpDamper;
    }
    const SystemProfile& damper(Application application) const
    {
        return application == Application::Fan ? FanDamper : PumpDamper;
    }
};

// Motor and drive values in HP and fractions.
struct MotorData
{
    double shaftPower = 0; // Ps, at the design point
    double motorPower = 0; // Pm, rated
    double motorEfficiency = 0; // at rated load
    double fullLoadLoss = 0; // (1 - motorEfficiency) x Pm / motorEfficiency
    double driveEfficiency = 0; // at rated load
};

// Efficiencies in percent as entered. Empty when the motor efficiency is 0
// or a value is not finite.
std::optional<MotorData> motorData(double shaftPower, double motorPower,
    double motorEfficiencyPercent, double driveEfficiencyPercent);

enum class ProfileStatus {
    Ok,
    // The drive's system head is negative at some flow: the system data is
    // not valid. The profiles not yet computed keep their values.
    NegativeSystemHead,
    // A zero denominator or a non-finite result.
    ArithmeticFailure,
};

// Each profile is computed for p = 100, 99, ..., 1 and written in place; a
// failure stops at the point where it happens. The functions that evaluate
// the efficiency curve need the model's efficiency curve up to date
// (updateEfficiencyCurve), those that test the surge line its
// SurgeReferencePressure (updateSurgeReference).
//
// A flagged point takes the input power of the next higher percentage, so
// below the limit the power stays at the last point inside the limits.

// Variable speed drive on the control curve less the removed drop.
ProfileStatus computeDriveProfile(
    const CurveModel& model, const MotorData& motor, double flowConstant, SystemProfile& profile);

// Full speed on the fan curve; flagged left of the start point.
ProfileStatus computeDamperProfile(const CurveModel& model, bool horizontal, const MotorData& motor,
    double flowConstant, SystemProfile& profile);

// Full power for the fraction p / 100 of the time; no flags.
ProfileStatus computeCyclingProfile(const MotorData& motor, SystemProfile& profile);

// Design flow at all times; no flags.
ProfileStatus computeConstantVolumeProfile(const MotorData& motor, SystemProfile& profile);

// Full speed, the vanes follow the control curve; flagged above the surge line.
ProfileStatus computeGuideVaneProfile(
    const CurveModel& model, const MotorData& motor, SystemProfile& profile);

// One pass: the efficiency curve's width first (stored in the model), then
// the drive, the damper of the application, cycling, constant volume and,
// for a fan, the inlet guide vanes. Stops at the first failure.
ProfileStatus computeSystemProfiles(Application application, CurveModel& model, bool horizontal,
    const MotorData& motor, SystemProfiles& profiles);

/*
 * Computes the electrical input power of each kind of system at 1 to 100 percent of design flow,
 * and flags the points outside the fan's limits. Each profile finds a shaft power per point and
 * adds the losses of motor and, where present, drive. The loops run downwards from 100 because a
 * flagged point takes its power from the point above, which must be final by then. The efficiency
 * curve has to be updated before the drive and damper profiles, which is why computeSystemProfiles
 * starts with it. A failure stops the calculation at once and leaves the points already written in
 * place.
 */
#include "core/engine/SystemProfile.h"

#include <cmath>

namespace {

// Outside the limits: the power of the next higher percentage.
void copyAtLimit(SystemProfile& profile, int p)
{
    // If 40, 39 and 38 are flagged in turn, all three end up with the power of 41, since each
    // copies a value already replaced. Point 100 has none above it and keeps its own.
    if (profile.LimitFlag[size_t(p)] && p <= 99)
        profile.InputPower[size_t(p)] = profile.InputPower[size_t(p + 1)];
}

// Losses of a motor at full speed carrying the shaft power s.
double fullSpeedMotorLoss(const MotorData& motor, double s)
{
    // Of the full load loss 51 % is constant and 49 % grows with the square of the load. A motor
    // of 100 at 0.9 efficiency loses 11.1 at full load and about 7.0 at half load. The motor power
    // is a divisor, so callers rule out zero first.
    const double load = s / motor.motorPower;
    return (1 - motor.motorEfficiency) / motor.motorEfficiency * motor.motorPower
        * (0.51 + 0.49 * load * load);
}

// Input power of a motor whose losses are proportional to its load.
ProfileStatus fillProportional(
    const MotorData& motor, SystemProfile& profile, double (*shaftAt)(const MotorData&, double))
{
    for (int p = 100; p >= 1; --p) {
        const double s = shaftAt(motor, p / 100.0);
        // Shaft power and loss together equal s divided by the efficiency: 45 at 0.9 gives a loss
        // of 5 and an input of 50.
        const double loss = (1 - motor.motorEfficiency) / motor.motorEfficiency * s;
        const double input = s + loss;
        if (!std::isfinite(input))
            return ProfileStatus::ArithmeticFailure;
        profile.InputPower[size_t(p)] = input;
        profile.LimitFlag[size_t(p)] = false;
    }
    return ProfileStatus::Ok;
}

// Stores the input power at p percent of flow and marks the point when its
// pressure lies above the surge line (only with a start point); false on an
// arithmetic failure.
bool storePoint(
    const CurveModel& model, SystemProfile& profile, int p, double q, double pressure, double input)
{
    if (!std::isfinite(input))
        return false;
    // The computed power goes in before the flag is judged, because copyAtLimit may then overwrite
    // it.
    profile.InputPower[size_t(p)] = input;
    bool outside = false;
    if (model.StartFlow > 0) {
        const std::optional<double> surge = surgeLineHead(model, q);
        if (!surge)
            return false;
        outside = pressure > *surge;
    }
    profile.LimitFlag[size_t(p)] = outside;
    copyAtLimit(profile, p);
    return true;
}

} // namespace

bool hasLimitFlag(const SystemProfile& profile)
{
    // Starts at 1 because the profile functions do not fill index 0.
    for (int p = 1; p < SystemProfile::PointCount; ++p)
        if (profile.LimitFlag[size_t(p)])
            return true;
    return false;
}

std::optional<MotorData> motorData(double shaftPower, double motorPower,
    double motorEfficiencyPercent, double driveEfficiencyPercent)
{
    MotorData motor;
    motor.shaftPower = shaftPower;
    motor.motorPower = motorPower;
    motor.motorEfficiency = motorEfficiencyPercent / 100;
    motor.driveEfficiency = driveEfficiencyPercent / 100;
    // Zero would be a divisor in the full load loss. Other unusable input, such as NaN, is caught
    // by the loop over the finished values.
    if (motor.motorEfficiency == 0)
        return std::nullopt;
    motor.fullLoadLoss = (1 - motor.motorEfficiency) * motor.motorPower / motor.motorEfficiency;
    for (double v : { motor.shaftPower, motor.motorPower, motor.motorEfficiency, motor.fullLoadLoss,
             motor.driveEfficiency })
        if (!std::isfinite(v))
            return std::nullopt;
    return motor;
}

ProfileStatus computeDriveProfile(
    const CurveModel& model, const MotorData& motor, double flowConstant, SystemProfile& profile)
{
    const double Hd = model.DesignHead;
    const double Ps = motor.shaftPower;
    const double Pm = motor.motorPower;
    const double Lm = motor.fullLoadLoss;
    const double etaD = motor.driveEfficiency;
    // These values are divisors further down, so zero is refused before the first point is
    // computed.
    if (Ps == 0 || Pm == 0 || etaD == 0 || Pm + Lm == 0)
        return ProfileStatus::ArithmeticFailure;
    const double r = Ps / Pm;

    for (int p = 100; p >= 1; --p) {
        const double q = p / 100.0;
        const std::optional<double> h = driveSystemHead(model, q);
        if (!h)
            return ProfileStatus::ArithmeticFailure;
        // A negative head has a status of its own, so the caller can tell it from a failed
        // calculation.
        if (*h < 0)
            return ProfileStatus::NegativeSystemHead;
        const std::optional<double> curveEfficiency = efficiencyAt(model, p);
        if (!curveEfficiency)
            return ProfileStatus::ArithmeticFailure;
        // With a drive the fan runs closer to its peak efficiency.
        const double e = *curveEfficiency + 0.75 * (model.PeakEfficiency - *curveEfficiency);
        // q and h are fractions of the design flow and design head, hence the two design factors.
        // Should e be zero, the result is not finite and storePoint reports it.
        const double s = q * model.DesignFlow * *h * Hd / (flowConstant * e);
        // The speed follows the control curve without the removed drop.
        const std::optional<double> speedSquared = systemCurveHead(model, q);
        if (!speedSquared || *speedSquared <= 0)
            return ProfileStatus::ArithmeticFailure;
        // Head follows the square of the speed, so the root gives the speed as a fraction of full
        // speed. It is a divisor in the next step, so zero was refused above along with negative
        // values.
        const double n = std::sqrt(*speedSquared);
        // The shaft power ratio divided by the speed ratio is the torque ratio.
        const double t = s / Ps / n;
        // When t, r and n are all 1, the shares 0.35, 0.14, 0.35 and 0.16 add up to 1 and the loss
        // is exactly Lm; less torque or speed lowers its part only.
        const double motorLoss
            = Lm * (0.35 + 0.14 * t * r * r) + 0.35 * Lm * t * r * r + 0.16 * Lm * n;
        const double motorInput = s + motorLoss;
        // Half of the drive loss is constant and half follows the motor input. With etaD 0.96 and
        // Pm + Lm of 120 the full loss is 5; a motor input of 60 still costs 3.75.
        const double driveLoss
            = (1 - etaD) / etaD * (Pm + Lm) * (0.5 * motorInput / (Pm + Lm) + 0.5);
        const double input = driveLoss + motorInput;
        if (!storePoint(model, profile, p, q, *h * Hd, input))
            return ProfileStatus::ArithmeticFailure;
    }
    return ProfileStatus::Ok;
}

ProfileStatus computeDamperProfile(const CurveModel& model, bool horizontal, const MotorData& motor,
    double flowConstant, SystemProfile& profile)
{
    if (flowConstant == 0 || motor.motorPower == 0)
        return ProfileStatus::ArithmeticFailure;
    for (int p = 100; p >= 1; --p) {
        const double q = p / 100.0;
        const double f = q * model.DesignFlow;
        // The damper system stays on the fan curve at full speed, so the head comes from that
        // curve and not from the system curve.
        const std::optional<double> head = fanCurveHead(model.CurveCoefficients, horizontal, q);
        const std::optional<double> e = efficiencyAt(model, p);
        if (!head || !e || *e == 0)
            return ProfileStatus::ArithmeticFailure;
        const double fluidPower = f * *head * model.DesignHead / flowConstant;
        const double s = fluidPower / *e;
        const double input = s + fullSpeedMotorLoss(motor, s);
        if (!std::isfinite(input))
            return ProfileStatus::ArithmeticFailure;
        profile.InputPower[size_t(p)] = input;
        // The limit is judged by flow here: points below the start flow are flagged, the start
        // flow itself is not. Without a start point no flag is set.
        profile.LimitFlag[size_t(p)] = model.StartFlow > 0 && f < model.StartFlow;
        copyAtLimit(profile, p);
    }
    return ProfileStatus::Ok;
}

ProfileStatus computeCyclingProfile(const MotorData& motor, SystemProfile& profile)
{
    // The shaft power shrinks in step with the flow, as for a fan that runs only part of the time:
    // half the flow takes half the power.
    return fillProportional(
        motor, profile, [](const MotorData& m, double q) { return q * m.shaftPower; });
}

ProfileStatus computeConstantVolumeProfile(const MotorData& motor, SystemProfile& profile)
{
    // The flow is ignored, so all points get the same input power.
    return fillProportional(
        motor, profile, [](const MotorData& m, double) { return m.shaftPower; });
}

ProfileStatus computeGuideVaneProfile(
    const CurveModel& model, const MotorData& motor, SystemProfile& profile)
{
    if (motor.motorPower == 0)
        return ProfileStatus::ArithmeticFailure;
    for (int p = 100; p >= 1; --p) {
        const double q = p / 100.0;
        const std::optional<double> g = systemCurveHead(model, q);
        if (!g)
            return ProfileStatus::ArithmeticFailure;
        // The share of shaft power runs from 0.45 when g times q is 0 up to 1 when it is 1. At q
        // 0.5 and g 0.25 the product is 0.125 and the share about 0.52.
        const double w = 0.45 * (1 - *g * q) + *g * q;
        const double s = w * motor.shaftPower;
        const double input = s + fullSpeedMotorLoss(motor, s);
        if (!storePoint(model, profile, p, q, *g * model.DesignHead, input))
            return ProfileStatus::ArithmeticFailure;
    }
    return ProfileStatus::Ok;
}

ProfileStatus computeSystemProfiles(Application application, CurveModel& model, bool horizontal,
    const MotorData& motor, SystemProfiles& profiles)
{
    if (!updateEfficiencyCurve(model))
        return ProfileStatus::ArithmeticFailure;
    const double constant = flowConstant(application);
    ProfileStatus status = computeDriveProfile(model, motor, constant, profiles.Drive);
    if (status != ProfileStatus::Ok)
        return status;
    // The application selects which damper profile receives the result, so the other one is left
    // as it was.
    status = computeDamperProfile(model, horizontal, motor, constant, profiles.damper(application));
    if (status != ProfileStatus::Ok)
        return status;
    status = computeCyclingProfile(motor, profiles.Cycling);
    if (status != ProfileStatus::Ok)
        return status;
    status = computeConstantVolumeProfile(motor, profiles.ConstantVolume);
    // A pump is finished here with status Ok, and its GuideVane profile is not written.
    if (status != ProfileStatus::Ok || application == Application::Pump)
        return status;
    return computeGuideVaneProfile(model, motor, profiles.GuideVane);
}

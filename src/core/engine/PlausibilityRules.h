#pragma once

#include "core/engine/CurveModel.h"

#include <QList>
#include <optional>

// Figures of the system and curve data that pass every consistency check and
// yet look wrong. These rules are our own help beyond the original program:
// they never refuse an entry and change nothing; the window shows what they
// find in a note beside step 2.

// A point of the fan curve in base units.
struct CurvePressure
{
    double flow = 0;
    double pressure = 0;

    bool operator==(const CurvePressure&) const = default;
};

// The figures the rules look at. Pressures and flows in base units, powers as
// entered (motor and drive power share one unit); a figure not entered is
// empty.
struct PlausibilityFigures
{
    double flowConstant = 0;
    std::optional<double> designHead; // A120
    std::optional<double> shaftPower; // A122, HP
    std::optional<double> designFlow; // A149
    std::optional<double> peakEfficiencyPercent; // A145
    std::optional<double> motorPower; // A105
    std::optional<double> drivePower; // A125
    // The lowest point of the fan curve as it is drawn; empty without a curve.
    std::optional<CurvePressure> lowestCurvePoint;
};

enum class PlausibilityRule {
    // The design point efficiency lies below half of the peak efficiency.
    LowDesignEfficiency,
    // A fan of this shaft power cannot give the design head at the design
    // flow: it would need an efficiency above 100 %.
    HeadBeyondShaftPower,
    // The curve points give a negative pressure where the curve is drawn.
    NegativeCurvePressure,
    // The drive is smaller than the motor.
    DriveBelowMotor,
};

// One figure that looks wrong, with the figure it is measured against:
// the implied efficiency and the peak (LowDesignEfficiency) or 100
// (HeadBeyondShaftPower) in percent; the pressure and its flow in base units
// (NegativeCurvePressure); the drive and the motor power (DriveBelowMotor).
struct PlausibilityWarning
{
    PlausibilityRule rule = PlausibilityRule::LowDesignEfficiency;
    double figure = 0;
    double reference = 0;

    bool operator==(const PlausibilityWarning&) const = default;
};

// The efficiency in percent that the design point implies:
// 100 x flow x head / (constant x shaft power). Empty when a figure is
// missing or not above 0.
std::optional<double> impliedEfficiencyPercent(const PlausibilityFigures& figures);

// The lowest pressure of the fan curve between its start and end point, at
// the flows the curve charts draw (whole percents of the design flow); empty
// when the curve cannot be evaluated or no point lies in the range.
std::optional<CurvePressure> lowestDrawnPressure(const CurveModel& model, bool horizontal);

// Every warning for the figures, in the order of PlausibilityRule.
QList<PlausibilityWarning> plausibilityWarnings(const PlausibilityFigures& figures);

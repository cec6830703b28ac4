#pragma once

#include "core/app/Matrix.h"

#include <array>
#include <optional>
#include <vector>

// The model of the installation in base units (see BaseUnits.h): the design
// point, the fan (pump) curve as a polynomial in the normalised flow
// q = flow / DesignFlow, the control curve, the efficiency curve and the
// surge line. "Fan" stands for fan or pump throughout.
//
// Every function here works on plain values and reports an arithmetic
// failure (a zero denominator, a non-finite result, an index out of range,
// a zero determinant) as an empty or false result; none throws and none
// returns NaN or infinity.

// The curve working values. Field keys name the input field each value
// comes from or is written to.
struct CurveModel
{
    double DesignHead = 4.0; // A120
    double SetPointHead = 0.8; // A121, static part of the control curve
    double RemovedDrop = 0; // A123, drop that disappears with the drive
    double ShaftPower = 0; // A122, HP at the design point
    double DesignFlow = 67.596; // A149 or derived
    double DesignEfficiency = 0; // A144 / 100
    double PeakEfficiency = 0; // A145 / 100
    double PeakEfficiencyFlow = 0; // A150
    double AdditionalEfficiency = 0; // A146 / 100
    double AdditionalEfficiencyFlow = 0; // A151
    double ControlEfficiency = 0; // = DesignEfficiency, written to A147
    double ReducedControlEfficiency = 0; // 0.9 x DesignEfficiency, written to A148
    double DesignPointPressure = 0; // = DesignHead, written to A156
    double Point1Flow = 0; // A152
    double Point1Pressure = 0; // A155
    double Point2Flow = 0; // A154
    double Point2Pressure = 0; // A157
    double StartFlow = 0; // A158, start of the existing fan curve
    double EndFlow = 0; // A159, end of the existing fan curve
    double StartRatio = 0; // StartFlow / DesignFlow
    double EndRatio = 0; // EndFlow / DesignFlow
    std::array<double, 3> NormalizedHead {}; // point 1, design point, point 2
    std::array<double, 3> NormalizedFlow {}; // point 1, design point, point 2
    std::array<double, 4> CurveCoefficients { 1.0, 1.0, 1.0, 1.0 }; // c1..c4
    double SurgeReferencePressure = 0; // fan curve pressure at the start point
    double MinimumEfficiency = 0; // PeakEfficiency / 3
    double EfficiencyWidth = 0; // k of the efficiency curve, per percent squared
};

// When the advanced-mode curve values are to be derived again from the
// system data. The field values are compared as entered, not converted.
struct CurveChangeState
{
    bool SystemDataChanged = true;
    double LastDesignHead = -1;
    double LastShaftPower = -1;
};

// Compares the design head and shaft power field values with the last ones
// seen, stores them and sets SystemDataChanged when either differs. Returns
// true when it set the flag (the caller then empties its field caches).
bool noteSystemDataChange(CurveChangeState& state, double designHeadField, double shaftPowerField);

// Stores both values without touching SystemDataChanged.
void rememberSystemData(CurveChangeState& state, double designHeadField, double shaftPowerField);

// x written with the given decimals (halves away from zero) and read back:
// how the engine rounds a value it shows in a field. Non-finite x stays as is.
double roundedToDecimals(double x, int decimals);

// ---------------------------------------------------------------------------
// Building the model

// The values read from the system data and curve data fields, already in
// base units (pressures, flows, HP); efficiencies in percent as entered.
struct CurveInputs
{
    double flowConstant = 0; // FanFlowConstant or PumpFlowConstant
    double designHead = 0; // A120
    double setPointHead = 0; // A121
    double removedDrop = 0; // A123
    double startFlow = 0; // A158
    double endFlow = 0; // A159
    double shaftPower = 0; // A122
    bool efficiencyIsInput = true; // LOCKA144 checked; false: LOCKA149 checked
    double designEfficiencyPercent = 0; // A144, used when efficiencyIsInput
    double designFlow = 0; // A149, used when !efficiencyIsInput
    double peakEfficiencyPercent = 0; // A145
    double additionalEfficiencyPercent = 0; // A146
    double peakEfficiencyFlow = 0; // A150
    double additionalEfficiencyFlow = 0; // A151
    double point1Flow = 0; // A152
    double point2Flow = 0; // A154
    double point1Pressure = 0; // A155
    double point2Pressure = 0; // A157
    bool horizontalAtPoint1 = false; // HORIZ
};

// How far a build got: each step sets the model values named beside it.
enum class CurveBuildStep {
    None,
    Heads, // DesignHead, SetPointHead, RemovedDrop, StartFlow, EndFlow, ShaftPower
    DesignPoint, // DesignEfficiency, Control/ReducedControlEfficiency, Peak/Additional
                 // efficiency, DesignFlow (A144, A147, A148, A149 to be written)
    Ratios, // StartRatio, EndRatio
    CurvePoints, // efficiency point flows, DesignPointPressure, curve points
                 // (A153 and A156 to be written)
    Normalized, // NormalizedHead, NormalizedFlow
    Fit, // CurveCoefficients: the build is complete
};

struct CurveBuildResult
{
    CurveBuildStep reached = CurveBuildStep::None;
    // The end point lay before the start point; StartFlow was set to EndFlow.
    bool startMovedToEnd = false;
    // The design flow implied an efficiency above the peak efficiency; the
    // design efficiency was limited to the peak and DesignFlow recomputed.
    bool efficiencyLimitedToPeak = false;

    bool ok() const { return reached == CurveBuildStep::Fit; }
};

// Fills the model from the inputs, step by step; at an arithmetic failure it
// stops, keeping what the completed steps set and the previous values of the
// rest. The fit uses and overwrites matrices.
CurveBuildResult buildCurveModel(CurveModel& model, const CurveInputs& inputs, MatrixSet& matrices);

// The design point when the design efficiency is the input.
struct DesignPoint
{
    double designEfficiency = 0; // fraction, the entered percent / 100
    double controlEfficiency = 0; // = designEfficiency
    double reducedControlEfficiency = 0; // 0.9 x designEfficiency
    double designFlow = 0; // base units, rounded to 2 decimals
    bool limitedToPeak = false;
};

// DesignFlow := constant x efficiency x shaft power / design head.
std::optional<DesignPoint> designPointFromEfficiency(
    double efficiencyPercent, double flowConstant, double shaftPower, double designHead);

// The design point when the design flow is the input: the implied
// efficiency, cut to 1.0, rounded to 1 decimal in percent and limited to the
// peak efficiency (then the flow follows from the peak efficiency).
std::optional<DesignPoint> designPointFromFlow(double designFlow, double peakEfficiency,
    double flowConstant, double shaftPower, double designHead);

// ---------------------------------------------------------------------------
// Fan curve

// Fits the curve through the normalised points (flow[i], head[i]), i = point
// 1, design point, point 2, by Cramer's rule with the eight matrices: the
// cubic c1 q^3 + c2 q^2 + c3 q + c4 with zero slope at point 1 when
// horizontal, otherwise the parabola c1 q^2 + c2 q + c3 (c4 = 0). Empty when
// the system's determinant is 0 (two equal flows) or a result is not finite.
std::optional<std::array<double, 4>> fitCurveCoefficients(MatrixSet& matrices,
    const std::array<double, 3>& flow, const std::array<double, 3>& head, bool horizontal);

// The fan curve at normalised flow q, as pressure / DesignHead.
std::optional<double> fanCurveHead(
    const std::array<double, 4>& coefficients, bool horizontal, double q);

// The highest index of the fan curve pressure table: 0..800 % of the design flow.
inline constexpr int FanCurveTableLast = 800;

// The fan curve pressure (base units) at 0, 1, ..., 800 % of the design flow.
std::optional<std::vector<double>> fanCurvePressures(const CurveModel& model, bool horizontal);

// The control curve at q, as pressure / DesignHead:
// (SetPointHead + (DesignHead - SetPointHead) q^2) / DesignHead.
std::optional<double> systemCurveHead(const CurveModel& model, double q);

// The control curve the drive works on, less the removed drop:
// (SetPointHead + (DesignHead - SetPointHead - RemovedDrop) q^2) / DesignHead.
std::optional<double> driveSystemHead(const CurveModel& model, double q);

// ---------------------------------------------------------------------------
// Efficiency curve

// Sets MinimumEfficiency := PeakEfficiency / 3 and the width k that makes
// the bell curve pass through the additional efficiency point. False, with
// EfficiencyWidth unchanged, when the additional efficiency is not above the
// minimum, the peak equals the minimum, or both points have the same flow.
bool updateEfficiencyCurve(CurveModel& model);

// The efficiency (fraction) at p percent of DesignFlow:
// Min + (Peak - Min) exp(-k (p - P)^2), P the peak's position in percent.
std::optional<double> efficiencyAt(const CurveModel& model, double p);

// ---------------------------------------------------------------------------
// Surge line

struct SurgePoint
{
    double flowRatio = 0; // flow / DesignFlow
    double pressure = 0; // base units
};

struct SurgeLine
{
    double referencePressure = 0; // the new SurgeReferencePressure
    std::vector<SurgePoint> points; // starts at the origin
};

// The parabola through the origin and the fan curve at the start point, in
// 200 - m equal flow steps after the origin, m = StartRatio x 100 rounded to
// a whole number (halves to even). The reference pressure is the fan curve
// pressure at m % (DesignHead when StartRatio is 0). Empty when m lies
// outside the pressure table (a start point above eight times the design
// flow, or a negative one) or on an arithmetic failure.
std::optional<SurgeLine> surgeLine(const CurveModel& model, bool horizontal);

// Stores surgeLine's reference pressure into the model; false on failure.
bool updateSurgeReference(CurveModel& model, bool horizontal);

// The surge line at q, a pressure in base units:
// SurgeReferencePressure / StartRatio^2 x q^2.
std::optional<double> surgeLineHead(const CurveModel& model, double q);

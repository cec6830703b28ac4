/*
 * Turns the entered values into a fitted model and evaluates its curves. buildCurveModel comes
 * first: it settles the design point, normalises flows and heads by it and fits the polynomial
 * that fanCurveHead evaluates. Two curves need a further step, because their evaluation reads
 * stored results: updateEfficiencyCurve before efficiencyAt, and updateSurgeReference before
 * surgeLineHead. The model does not record whether the fit was horizontal, so callers must pass
 * the evaluation the same flag as the build.
 */
#include "core/engine/CurveModel.h"

#include "core/text/NumberText.h"

#include <cmath>

namespace {

std::optional<double> finiteOrEmpty(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

// x rounded to a whole number, halves to the even number.
double roundHalfEven(double x)
{
    const double nearest = std::round(x);
    // std::round takes halves away from zero, so an exact half is divided by 2 first: 2.5 gives 2
    // * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2 * std::round(x / 2);
    return nearest;
}

// The efficiency as a field shows it, 1 decimal in percent, read back.
double efficiencyAsShown(double efficiency)
{
    // For example 0.78349 becomes 78.349, is shown as 78.3 and comes back as 0.783.
    return roundedToDecimals(efficiency * 100, 1) / 100;
}

} // namespace

bool noteSystemDataChange(CurveChangeState& state, double designHeadField, double shaftPowerField)
{
    bool changed = false;
    if (designHeadField != state.LastDesignHead) {
        state.LastDesignHead = designHeadField;
        changed = true;
    }
    if (shaftPowerField != state.LastShaftPower) {
        state.LastShaftPower = shaftPowerField;
        changed = true;
    }
    // The flag is set here but not cleared, so a change noted earlier stays pending even when this
    // call finds both fields unchanged and returns false.
    if (changed)
        state.SystemDataChanged = true;
    return changed;
}

void rememberSystemData(CurveChangeState& state, double designHeadField, double shaftPowerField)
{
    // With both values stored, noteSystemDataChange sees no difference until one of the fields
    // changes again.
    state.LastDesignHead = designHeadField;
    state.LastShaftPower = shaftPowerField;
}

double roundedToDecimals(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    QString text = FieldText(decimals, 0, x);
    text.chop(1); // the field separator
    bool ok = false;
    const double value = text.toDouble(&ok);
    // If the text does not parse as a number, x is returned unrounded.
    return ok ? value : x;
}

// ---------------------------------------------------------------------------

std::optional<DesignPoint> designPointFromEfficiency(
    double efficiencyPercent, double flowConstant, double shaftPower, double designHead)
{
    if (designHead == 0)
        return std::nullopt;
    DesignPoint point;
    point.designEfficiency = efficiencyPercent / 100;
    point.controlEfficiency = efficiencyPercent / 100;
    point.reducedControlEfficiency = 0.9 * point.designEfficiency;
    const double flow = flowConstant * point.designEfficiency * shaftPower / designHead;
    if (!std::isfinite(flow))
        return std::nullopt;
    point.designFlow = roundedToDecimals(flow, 2);
    return point;
}

std::optional<DesignPoint> designPointFromFlow(double designFlow, double peakEfficiency,
    double flowConstant, double shaftPower, double designHead)
{
    if (designHead == 0)
        return std::nullopt;
    // The flow at an efficiency of 1. It is the divisor for the implied efficiency, so zero is
    // rejected along with non-finite values.
    const double flowAtFullEfficiency = flowConstant * shaftPower / designHead;
    if (flowAtFullEfficiency == 0 || !std::isfinite(flowAtFullEfficiency))
        return std::nullopt;
    // With a flow of 100 at full efficiency, a design flow of 80 implies 0.8. If the peak is 0.75,
    // the efficiency is limited to 0.75 below and the design flow becomes 75.
    double efficiency = designFlow / flowAtFullEfficiency;
    if (!std::isfinite(efficiency))
        return std::nullopt;
    if (efficiency > 1)
        efficiency = 1.0;
    // Rounding comes before the comparison with the peak, so an excess too small to show in the
    // field does not count: 0.8003 becomes 0.8 and is not limited by a peak of 0.8.
    efficiency = efficiencyAsShown(efficiency);

    DesignPoint point;
    // The entered flow is kept unrounded; only a flow recomputed from the peak is rounded to 2
    // decimals.
    point.designFlow = designFlow;
    if (efficiency > peakEfficiency) {
        efficiency = peakEfficiency;
        point.limitedToPeak = true;
        const double flow = flowConstant * efficiency * shaftPower / designHead;
        if (!std::isfinite(flow))
            return std::nullopt;
        point.designFlow = roundedToDecimals(flow, 2);
    }
    // The efficiency goes through its field text (1 decimal) and is read back.
    point.designEfficiency = efficiencyAsShown(efficiency);
    point.controlEfficiency = point.designEfficiency;
    point.reducedControlEfficiency = 0.9 * point.designEfficiency;
    return point;
}

CurveBuildResult buildCurveModel(CurveModel& model, const CurveInputs& in, MatrixSet& matrices)
{
    CurveBuildResult result;

    model.DesignHead = in.designHead;
    model.SetPointHead = in.setPointHead;
    model.RemovedDrop = in.removedDrop;
    model.StartFlow = in.startFlow;
    model.EndFlow = in.endFlow;
    if (model.EndFlow < model.StartFlow) {
        model.StartFlow = model.EndFlow;
        result.startMovedToEnd = true;
    }
    model.ShaftPower = in.shaftPower;
    result.reached = CurveBuildStep::Heads;

    // The peak is passed on only when the flow is the input. An entered efficiency is therefore
    // not compared with the peak, and limitedToPeak stays false for it.
    const std::optional<DesignPoint> point = in.efficiencyIsInput
        ? designPointFromEfficiency(
            in.designEfficiencyPercent, in.flowConstant, in.shaftPower, in.designHead)
        : designPointFromFlow(in.designFlow, in.peakEfficiencyPercent / 100, in.flowConstant,
            in.shaftPower, in.designHead);
    // Returning here leaves the new heads and start and end flows beside the previous design
    // point, so callers need to look at reached before using the model as a whole.
    if (!point)
        return result;
    model.DesignEfficiency = point->designEfficiency;
    model.ControlEfficiency = point->controlEfficiency;
    model.ReducedControlEfficiency = point->reducedControlEfficiency;
    model.PeakEfficiency = in.peakEfficiencyPercent / 100;
    model.AdditionalEfficiency = in.additionalEfficiencyPercent / 100;
    model.DesignFlow = point->designFlow;
    result.efficiencyLimitedToPeak = point->limitedToPeak;
    result.reached = CurveBuildStep::DesignPoint;

    // The design flow is 0 when the efficiency or shaft power is 0, or when a small flow such as
    // 0.004 is rounded to 2 decimals. The tiny replacement keeps the divisions by DesignFlow below
    // defined.
    if (model.DesignFlow == 0)
        model.DesignFlow = 0.0001;
    // Both ratios are computed before either is stored, so a failure cannot leave a new StartRatio
    // beside an old EndRatio.
    const std::optional<double> startRatio = finiteOrEmpty(model.StartFlow / model.DesignFlow);
    const std::optional<double> endRatio = finiteOrEmpty(model.EndFlow / model.DesignFlow);
    if (!startRatio || !endRatio)
        return result;
    model.StartRatio = *startRatio;
    model.EndRatio = *endRatio;
    result.reached = CurveBuildStep::Ratios;

    model.PeakEfficiencyFlow = in.peakEfficiencyFlow;
    model.AdditionalEfficiencyFlow = in.additionalEfficiencyFlow;
    model.DesignPointPressure = model.DesignHead;
    model.Point1Flow = in.point1Flow;
    model.Point2Flow = in.point2Flow;
    model.Point1Pressure = in.point1Pressure;
    model.Point2Pressure = in.point2Pressure;
    result.reached = CurveBuildStep::CurvePoints;

    if (model.DesignHead == 0)
        return result;
    // DesignPointPressure equals DesignHead, so the middle point normalises to head 1 at flow 1,
    // and the fitted curve passes through (1, 1) apart from rounding.
    const std::array<double, 3> heads { model.Point1Pressure / model.DesignHead,
        model.DesignPointPressure / model.DesignHead, model.Point2Pressure / model.DesignHead };
    const std::array<double, 3> flows { model.Point1Flow / model.DesignFlow,
        model.DesignFlow / model.DesignFlow, model.Point2Flow / model.DesignFlow };
    for (double v : heads)
        if (!std::isfinite(v))
            return result;
    for (double v : flows)
        if (!std::isfinite(v))
            return result;
    // The arrays are stored only after all six values proved finite, so heads and flows change
    // together.
    model.NormalizedHead = heads;
    model.NormalizedFlow = flows;
    result.reached = CurveBuildStep::Normalized;

    const std::optional<std::array<double, 4>> coefficients
        = fitCurveCoefficients(matrices, flows, heads, in.horizontalAtPoint1);
    // On an empty fit CurveCoefficients still belong to the previous build, although the
    // normalised points are already the new ones.
    if (!coefficients)
        return result;
    model.CurveCoefficients = *coefficients;
    result.reached = CurveBuildStep::Fit;
    return result;
}

// ---------------------------------------------------------------------------

namespace {

// Puts the rows into matrix, sized order x order.
template<int Order>
void fillMatrix(Matrix& matrix, const std::array<std::array<double, Order>, Order>& rows)
{
    // The size is set before the cells are filled. cell counts rows and columns from 1, the arrays
    // from 0, hence the r - 1 and c - 1.
    matrix.rows = Order;
    matrix.cols = Order;
    for (int r = 1; r <= Order; ++r)
        for (int c = 1; c <= Order; ++c)
            matrix.cell(r, c) = rows[size_t(r - 1)][size_t(c - 1)];
}

// Cramer's rule on the transposed system: row k holds the coefficients of
// unknown ck, so matrix 2k - 1 is the system with row k replaced by the
// right-hand side and matrix 2k the system itself.
template<int Order>
std::optional<std::array<double, 4>> solveByCramer(MatrixSet& matrices,
    const std::array<std::array<double, Order>, Order>& system,
    const std::array<double, Order>& rightHandSide)
{
    // All four matrix pairs are filled whatever the order. For the parabola, k = 4 has no unknown,
    // so matrices 7 and 8 both receive the plain system and the solving loop below does not reach
    // them.
    for (int k = 1; k <= 4; ++k) {
        fillMatrix<Order>(matrices[2 * k], system);
        if (k <= Order) {
            auto replaced = system;
            replaced[size_t(k - 1)] = rightHandSide;
            fillMatrix<Order>(matrices[2 * k - 1], replaced);
        } else {
            fillMatrix<Order>(matrices[2 * k - 1], system);
        }
    }
    // Starting from zeros is what makes c4 equal 0 for a system of order 3.
    std::array<double, 4> c {};
    for (int k = 1; k <= Order; ++k) {
        const double denominator = Determinant(matrices[2 * k]);
        if (denominator == 0)
            return std::nullopt;
        c[size_t(k - 1)] = Determinant(matrices[2 * k - 1]) / denominator;
        if (!std::isfinite(c[size_t(k - 1)]))
            return std::nullopt;
    }
    return c;
}

} // namespace

std::optional<std::array<double, 4>> fitCurveCoefficients(MatrixSet& matrices,
    const std::array<double, 3>& flow, const std::array<double, 3>& head, bool horizontal)
{
    const double q1 = flow[0], q2 = flow[1], q3 = flow[2];
    if (horizontal) {
        // Each column is one equation. The first is the derivative 3 c1 q^2 + 2 c2 q + c3 at point
        // 1, matched with 0 on the right-hand side; the other three put the curve through the
        // points, so their order must match head[0], head[1], head[2].
        const std::array<std::array<double, 4>, 4> system { {
            { 3 * q1 * q1, q1 * q1 * q1, q2 * q2 * q2, q3 * q3 * q3 },
            { 2 * q1, q1 * q1, q2 * q2, q3 * q3 },
            { 1, q1, q2, q3 },
            { 0, 1, 1, 1 },
        } };
        return solveByCramer<4>(matrices, system, { 0, head[0], head[1], head[2] });
    }
    // For example flows 0.5, 1, 1.5 with heads 1.2, 1, 0.6 give c1 = -0.4, c2 = 0.2, c3 = 1.2; at
    // q = 1.5 that is -0.9 + 0.3 + 1.2 = 0.6.
    const std::array<std::array<double, 3>, 3> system { {
        { q1 * q1, q2 * q2, q3 * q3 },
        { q1, q2, q3 },
        { 1, 1, 1 },
    } };
    return solveByCramer<3>(matrices, system, head); // c4 stays 0
}

std::optional<double> fanCurveHead(const std::array<double, 4>& c, bool horizontal, double q)
{
    // The flag decides what each coefficient means: c[0] belongs to q^3 in the cubic but to q^2 in
    // the parabola. A flag that differs from the one used in the fit would evaluate a different
    // curve.
    if (horizontal)
        return finiteOrEmpty(c[0] * q * q * q + c[1] * q * q + c[2] * q + c[3]);
    return finiteOrEmpty(c[0] * q * q + c[1] * q + c[2]);
}

std::optional<std::vector<double>> fanCurvePressures(const CurveModel& model, bool horizontal)
{
    std::vector<double> pressures;
    pressures.reserve(FanCurveTableLast + 1);
    // The index is the flow in percent, so entry 150 is the pressure at q = 1.5. One failing entry
    // discards the whole table, so a returned table has no gaps.
    for (int i = 0; i <= FanCurveTableLast; ++i) {
        const std::optional<double> head
            = fanCurveHead(model.CurveCoefficients, horizontal, i / 100.0);
        if (!head)
            return std::nullopt;
        const std::optional<double> pressure = finiteOrEmpty(*head * model.DesignHead);
        if (!pressure)
            return std::nullopt;
        pressures.push_back(*pressure);
    }
    return pressures;
}

std::optional<double> systemCurveHead(const CurveModel& model, double q)
{
    if (model.DesignHead == 0)
        return std::nullopt;
    // With DesignHead 4 and SetPointHead 0.8 the result is 0.2 at q = 0, (0.8 + 3.2 * 0.25) / 4 =
    // 0.4 at q = 0.5 and 1 at the design flow.
    return finiteOrEmpty(
        (model.SetPointHead + (model.DesignHead - model.SetPointHead) * q * q) / model.DesignHead);
}

std::optional<double> driveSystemHead(const CurveModel& model, double q)
{
    if (model.DesignHead == 0)
        return std::nullopt;
    // The removed drop scales with q^2, so this curve meets systemCurveHead at q = 0 and lies
    // lowest against it at high flow: with DesignHead 4 and a drop of 0.4 it reaches 0.9 at q = 1.
    return finiteOrEmpty(
        (model.SetPointHead + (model.DesignHead - model.SetPointHead - model.RemovedDrop) * q * q)
        / model.DesignHead);
}

// ---------------------------------------------------------------------------

bool updateEfficiencyCurve(CurveModel& model)
{
    // Stored before any test, so after a false result the minimum is already new while
    // EfficiencyWidth is still the previous one.
    model.MinimumEfficiency = model.PeakEfficiency / 3;
    if (model.DesignFlow == 0)
        return false;
    const double peakPosition = 100 * model.PeakEfficiencyFlow / model.DesignFlow;
    const double additionalPosition = 100 * model.AdditionalEfficiencyFlow / model.DesignFlow;
    const double span = model.PeakEfficiency - model.MinimumEfficiency;
    const double distance
        = (additionalPosition - peakPosition) * (additionalPosition - peakPosition);
    if (span == 0 || distance == 0)
        return false;
    const double ratio = (model.AdditionalEfficiency - model.MinimumEfficiency) / span;
    // The logarithm below needs a positive ratio; written this way the test also rejects NaN.
    if (!(ratio > 0))
        return false;
    // Solves the bell curve for its width. With peak 0.75, minimum 0.25 and additional efficiency
    // 0.5 the ratio is 0.5; positions 20 percent apart give a distance of 400, so the width is
    // 0.693 / 400, about 0.00173.
    const std::optional<double> width = finiteOrEmpty(-std::log(ratio) / distance);
    if (!width)
        return false;
    model.EfficiencyWidth = *width;
    return true;
}

std::optional<double> efficiencyAt(const CurveModel& model, double p)
{
    if (model.DesignFlow == 0)
        return std::nullopt;
    // Positions are in percent of DesignFlow because EfficiencyWidth was derived per percent
    // squared; p given as a fraction would flatten the curve.
    const double peakPosition = 100 * model.PeakEfficiencyFlow / model.DesignFlow;
    const double offset = p - peakPosition;
    return finiteOrEmpty(model.MinimumEfficiency
        + (model.PeakEfficiency - model.MinimumEfficiency)
            * std::exp(-model.EfficiencyWidth * offset * offset));
}

// ---------------------------------------------------------------------------

std::optional<SurgeLine> surgeLine(const CurveModel& model, bool horizontal)
{
    const double s = model.StartRatio;
    if (!std::isfinite(s))
        return std::nullopt;
    // The reference pressure is read at a whole percent, while the line itself runs to the
    // unrounded ratio: a StartRatio of 0.256 uses the fan curve at 0.26.
    const double m = roundHalfEven(s * 100);
    // The pressure table covers 0..800 % of the design flow only: a start
    // point beyond it has no reference pressure and is invalid system data.
    if (m < 0 || m > FanCurveTableLast)
        return std::nullopt;

    SurgeLine line;
    if (s == 0) {
        line.referencePressure = model.DesignHead;
    } else {
        const std::optional<double> head
            = fanCurveHead(model.CurveCoefficients, horizontal, m / 100);
        if (!head)
            return std::nullopt;
        const std::optional<double> pressure = finiteOrEmpty(*head * model.DesignHead);
        if (!pressure)
            return std::nullopt;
        line.referencePressure = *pressure;
    }

    // A StartRatio of 0.5 gives 150 steps that end at x = 0.5 with the reference pressure. From m
    // = 200 on, steps is zero or negative: the loop does not run and only the origin is returned,
    // and std::max keeps a negative count from becoming a huge size_t.
    const int steps = 200 - int(m);
    line.points.reserve(size_t(std::max(steps, 0) + 1));
    line.points.push_back({ 0, 0 });
    double x = 0;
    for (int i = 0; i < steps; ++i) {
        SurgePoint point;
        // A StartRatio of 0 would divide by zero in the parabola, so x and the pressure stay 0 and
        // all 200 points repeat the origin.
        if (s != 0) {
            x += s / steps;
            const std::optional<double> pressure
                = finiteOrEmpty(line.referencePressure / (s * s) * x * x);
            if (!pressure)
                return std::nullopt;
            point.pressure = *pressure;
        }
        point.flowRatio = x;
        line.points.push_back(point);
    }
    return line;
}

bool updateSurgeReference(CurveModel& model, bool horizontal)
{
    // The whole line is computed for this one value, so a point that is not finite also makes the
    // update fail and leaves the old reference in place.
    const std::optional<SurgeLine> line = surgeLine(model, horizontal);
    if (!line)
        return false;
    model.SurgeReferencePressure = line->referencePressure;
    return true;
}

std::optional<double> surgeLineHead(const CurveModel& model, double q)
{
    // SurgeReferencePressure must come from updateSurgeReference with the current StartRatio; at q
    // = StartRatio the result is then that pressure.
    if (model.StartRatio == 0)
        return std::nullopt;
    return finiteOrEmpty(
        model.SurgeReferencePressure / (model.StartRatio * model.StartRatio) * q * q);
}

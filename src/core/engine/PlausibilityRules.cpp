/*
 * Judges figures already gathered, without access to the form. The implied efficiency feeds the
 * first two rules, the lowest drawn curve point the third and the two entered powers the last. A
 * rule whose figures are missing stays silent, so incomplete input gives fewer warnings and no
 * error.
 */
#include "core/engine/PlausibilityRules.h"

#include <cmath>

namespace {

// A pressure this small a part of the design head counts as none.
constexpr double NegligiblePressure = 1e-6;

bool positive(const std::optional<double>& figure)
{
    return figure && std::isfinite(*figure) && *figure > 0;
}

} // namespace

std::optional<double> impliedEfficiencyPercent(const PlausibilityFigures& figures)
{
    // Written as a negated comparison so that a constant that is NaN is turned away too.
    if (!(figures.flowConstant > 0) || !positive(figures.designHead)
        || !positive(figures.shaftPower) || !positive(figures.designFlow))
        return std::nullopt;
    // With a constant of 6000, a flow of 6000, a head of 5 and a shaft power of 10 the result is
    // 50 %.
    const double percent = 100 * *figures.designFlow * *figures.designHead
        / (figures.flowConstant * *figures.shaftPower);
    if (!std::isfinite(percent))
        return std::nullopt;
    return percent;
}

std::optional<CurvePressure> lowestDrawnPressure(const CurveModel& model, bool horizontal)
{
    const std::optional<std::vector<double>> pressures = fanCurvePressures(model, horizontal);
    if (!pressures)
        return std::nullopt;
    std::optional<CurvePressure> lowest;
    // The index is the percentage of design flow, so flow and table entry belong together. Start
    // and end flow themselves count as inside, and among equal pressures the one at the lowest
    // flow is kept.
    for (int i = 0; i <= FanCurveTableLast; ++i) {
        const double flow = i / 100.0 * model.DesignFlow;
        if (flow < model.StartFlow || flow > model.EndFlow)
            continue;
        const double pressure = (*pressures)[static_cast<size_t>(i)];
        if (!lowest || pressure < lowest->pressure)
            lowest = CurvePressure { flow, pressure };
    }
    return lowest;
}

QList<PlausibilityWarning> plausibilityWarnings(const PlausibilityFigures& figures)
{
    QList<PlausibilityWarning> warnings;
    const std::optional<double> efficiency = impliedEfficiencyPercent(figures);
    // With a peak of 70 % the limit is 35 %: 30 % is reported, exactly 35 % is not.
    if (efficiency && positive(figures.peakEfficiencyPercent)
        && *efficiency < 0.5 * *figures.peakEfficiencyPercent)
        warnings.append({ PlausibilityRule::LowDesignEfficiency, *efficiency,
            *figures.peakEfficiencyPercent });
    if (efficiency && *efficiency > 100)
        warnings.append({ PlausibilityRule::HeadBeyondShaftPower, *efficiency, 100 });
    // A curve that ends at no pressure may come out of the fit a rounding
    // error below it: that is no negative pressure.
    const double negligible = NegligiblePressure * figures.designHead.value_or(1);
    if (figures.lowestCurvePoint && figures.lowestCurvePoint->pressure < -negligible)
        warnings.append({ PlausibilityRule::NegativeCurvePressure,
            figures.lowestCurvePoint->pressure, figures.lowestCurvePoint->flow });
    // Equal powers give no warning, only a drive strictly smaller than the motor.
    if (positive(figures.motorPower) && positive(figures.drivePower)
        && *figures.drivePower < *figures.motorPower)
        warnings.append(
            { PlausibilityRule::DriveBelowMotor, *figures.drivePower, *figures.motorPower });
    return warnings;
}

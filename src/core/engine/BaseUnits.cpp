/*
 * Converts pressures, flows and powers between the units fields show and the base units the engine
 * calculates in. Constant tables hold a factor per application, quantity and selection code, and
 * displayUnitFactor is the checked way into them: toBaseUnits divides by its result, FromBaseUnits
 * multiplies by it. An unknown code or a non-finite result comes back as an empty optional, so
 * callers must test before use. Only displayUnit reads the program's state; the conversions depend
 * on their arguments alone.
 */
#include "core/engine/BaseUnits.h"

#include "core/app/AppState.h"

#include <array>
#include <cmath>

namespace {

constexpr int UnitSlots = 6;

// 0 stands for "no unit at this code".
struct UnitRow
{
    std::array<double, UnitSlots> fan;
    std::array<double, UnitSlots> pump;
};

// The display units and their factors d, by selection code.
constexpr UnitRow PressureUnits {
    // in wg, cm wg, Pa, kPa, mBar
    { 1, 2.54, 249.082, 0.249082, 2.49082, 0 },
    // PSI, ft wg, m wg, kPa, MPa, Bar
    { 0.4335275, 1, 0.304878, 2.98608, 0.00298608, 0.0298608 },
};

constexpr UnitRow FlowUnits {
    // cfm, m3/min, m3/h, l/s, l/min, m3/s
    { 1, 0.0283, 1.699, 0.4719, 28.3168, 0.0004719474 },
    // GPM, m3/min, m3/h, l/s, l/min
    { 1, 0.0038, 0.2271, 0.0631, 3.7853, 0 },
};

constexpr UnitRow PowerUnits {
    // HP, kW
    { 1, KilowattFactor, 0, 0, 0, 0 },
    { 1, KilowattFactor, 0, 0, 0, 0 },
};

const std::array<double, UnitSlots>& unitsOf(Application application, Quantity quantity)
{
    const UnitRow& row = quantity == Quantity::Pressure ? PressureUnits
        : quantity == Quantity::Flow                    ? FlowUnits
                                                        : PowerUnits;
    return application == Application::Fan ? row.fan : row.pump;
}

} // namespace

double flowConstant(Application application)
{
    return application == Application::Fan ? FanFlowConstant : PumpFlowConstant;
}

// Counts the non-zero factors, which gives the range of valid codes only while the zeros stand
// last in a row: pump flow has 5 units, so codes 0 to 4.
int displayUnitCount(Application application, Quantity quantity)
{
    int count = 0;
    for (double factor : unitsOf(application, quantity))
        if (factor != 0)
            ++count;
    return count;
}

std::optional<double> displayUnitFactor(Application application, Quantity quantity, int selection)
{
    // Tested before the cast to size_t, which would turn a negative code into a huge index.
    if (selection < 0 || selection >= UnitSlots)
        return std::nullopt;
    const double factor = unitsOf(application, quantity)[size_t(selection)];
    if (factor == 0)
        return std::nullopt;
    return factor;
}

std::optional<double> toBaseUnits(
    Application application, Quantity quantity, int selection, double fieldValue)
{
    const std::optional<double> factor = displayUnitFactor(application, quantity, selection);
    if (!factor)
        return std::nullopt;
    // The factor is never 0 here. For a fan, 498.164 Pa gives 498.164 / 249.082 = 2 in wg.
    const double value = fieldValue / *factor;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> fromBaseUnits(
    Application application, Quantity quantity, int selection, double baseValue)
{
    return FromBaseUnits(application, quantity, selection)(baseValue);
}

// An unknown code does not fail here: the factor stays empty, and every call then returns an empty
// result.
FromBaseUnits::FromBaseUnits(Application application, Quantity quantity, int selection)
    : m_factor(displayUnitFactor(application, quantity, selection))
{
}

std::optional<double> FromBaseUnits::operator()(double baseValue) const
{
    if (!m_factor)
        return std::nullopt;
    const double value = baseValue * *m_factor;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

int displayUnit(Application application, Quantity quantity)
{
    const AppState& state = appState();
    switch (quantity) {
    case Quantity::Pressure:
        return application == Application::Pump ? state.PumpPressureUnit : state.FanPressureUnit;
    case Quantity::Flow:
        return application == Application::Pump ? state.PumpFlowUnit : state.FanFlowUnit;
    case Quantity::Power:
        return state.PowerUnit;
    }
    return 0;
}

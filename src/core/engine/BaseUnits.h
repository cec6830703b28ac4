#pragma once

#include <optional>

// Inside the engine every pressure is in the base pressure unit (in wg for a
// fan, ft wg for a pump), every flow in the base flow unit (cfm for a fan, GPM
// for a pump) and every power in horsepower. A field shows a value in the
// display unit the user selected; the factor d of that unit converts:
// base value = field value / d, field value = base value * d.

enum class Application { Fan, Pump };

enum class Quantity { Pressure, Flow, Power };

// flow * pressure / (constant * efficiency) = shaft horsepower.
inline constexpr double FanFlowConstant = 6362;
inline constexpr double PumpFlowConstant = 3960;

// kW per HP: a kW power field is divided by it when read.
inline constexpr double KilowattFactor = 0.746;

double flowConstant(Application application);

// Number of selection codes (0..count-1) of a quantity's unit list.
int displayUnitCount(Application application, Quantity quantity);

// The factor d of a unit selection; empty for a code without a unit.
// Power selections: 0 HP (d = 1), 1 kW (d = 0.746), for both applications.
std::optional<double> displayUnitFactor(Application application, Quantity quantity, int selection);

// The unit the program shows a quantity of an application in (the selection
// of displayUnitFactor), from the program's units.
int displayUnit(Application application, Quantity quantity);

// A field value in base units; empty for a code without a unit or a
// non-finite result.
std::optional<double> toBaseUnits(
    Application application, Quantity quantity, int selection, double fieldValue);

// A base value in the selected display unit; empty as above.
std::optional<double> fromBaseUnits(
    Application application, Quantity quantity, int selection, double baseValue);

// fromBaseUnits for many values of one unit (the points of a curve), with the
// unit's factor looked up once.
class FromBaseUnits
{
public:
    FromBaseUnits(Application application, Quantity quantity, int selection);
    std::optional<double> operator()(double baseValue) const;

private:
    std::optional<double> m_factor;
};

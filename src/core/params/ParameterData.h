#pragma once

#include <QtGlobal>
#include <cstddef>
#include <span>

// The built-in parameter list: name, unit text, limits, default and step of
// every parameter the program registers, for every unit the user can select.
// All numbers live in ParameterData.cpp.
namespace ParameterData {

struct Limits
{
    float minimum;
    float maximum;
    float defaultValue;
};

// A parameter that reads the same for fans and pumps in every unit.
struct FixedParameter
{
    quint16 number;
    const char* name; // English; translated in the shared table's context for messages
    const char* unit; // "" for none
    Limits limits;
    float step;
};

// A parameter whose unit and limits follow the selected pressure or flow unit.
struct UnitParameter
{
    quint16 number;
    const char* name; // as FixedParameter::name
};

// One selectable unit of a group of unit parameters: the unit text and the
// limits of each parameter of the group, in the group's order.
template<std::size_t N> struct UnitRow
{
    const char* unit;
    Limits limits[N];
};

using PressureRow = UnitRow<3>;
using FlowRow = UnitRow<8>;

// The unit rows of one application, indexed by unit code.
struct ApplicationTables
{
    std::span<const PressureRow> head; // headParameters()
    std::span<const PressureRow> curvePressure; // curvePressureParameters()
    std::span<const FlowRow> flow; // flowParameters()
};

// Every unit parameter is entered with two decimals.
constexpr float UnitParameterStep = 100.0f;

// The parameter that goes with the head parameters in the pump set.
constexpr quint16 ShaftPowerParameter = 22;

std::span<const FixedParameter> fixedParameters();
std::span<const UnitParameter, 3> headParameters(); // 20, 21, 23
std::span<const UnitParameter, 3> curvePressureParameters(); // 55, 56, 57
std::span<const UnitParameter, 8> flowParameters(); // 49..54, 58, 59

const ApplicationTables& fanTables(); // pressure codes 0..4, flow codes 0..5
const ApplicationTables& pumpTables(); // pressure codes 0..5, flow codes 0..4

// The set registered at program start: one row per group, the fan in "in.wg"
// and "cfm" with its curve pressures at 0 and raised flow minimums.
const ApplicationTables& startupTables();

} // namespace ParameterData

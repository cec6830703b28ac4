#include "core/params/ParameterRegistration.h"

#include "core/app/AppState.h"
#include "core/params/ParameterData.h"
#include "core/params/ParameterTable.h"

#include <array>
#include <unordered_map>

using namespace ParameterData;

namespace {

constexpr int NameLength = 38;
constexpr int UnitLength = 10;

// One parameter of a set as it is registered; no name: not part of the set.
struct Entry
{
    const char* name = nullptr;
    const char* unit = nullptr;
    Limits limits {};
    float step = 0;
};

// A set of parameters to register, indexed by number.
using ParameterSet = std::array<Entry, ParameterTable::Capacity + 1>;

// The row of unit code `code`, or nullptr for a code outside the table.
template<class Row> const Row* rowOf(std::span<const Row> rows, int code)
{
    return code >= 0 && std::size_t(code) < rows.size() ? &rows[std::size_t(code)] : nullptr;
}

// Puts a group of unit parameters in `row`'s unit into the set; no row leaves
// them out, so their records stay as they are.
template<std::size_t N>
void put(ParameterSet& set, std::span<const UnitParameter, N> parameters, const UnitRow<N>* row)
{
    if (!row)
        return;
    for (std::size_t i = 0; i < N; ++i)
        set[parameters[i].number]
            = { parameters[i].name, row->unit, row->limits[i], UnitParameterStep };
}

ParameterSet makeSet(const PressureRow* head, const PressureRow* curvePressure, const FlowRow* flow)
{
    ParameterSet set;
    for (const FixedParameter& parameter : fixedParameters())
        set[parameter.number]
            = { parameter.name, parameter.unit, parameter.limits, parameter.step };
    put(set, headParameters(), head);
    put(set, curvePressureParameters(), curvePressure);
    put(set, flowParameters(), flow);
    return set;
}

ParameterSet startupSet()
{
    const ApplicationTables& startup = startupTables();
    return makeSet(&startup.head[0], &startup.curvePressure[0], &startup.flow[0]);
}

// An unknown fan pressure unit registers the head in "in.wg" and keeps the
// curve pressures; an unknown flow unit registers "cfm".
ParameterSet fanSet(int pressureCode, int flowCode)
{
    const ApplicationTables& fan = fanTables();
    const PressureRow* head = rowOf(fan.head, pressureCode);
    const FlowRow* flow = rowOf(fan.flow, flowCode);
    return makeSet(head ? head : &fan.head[0], rowOf(fan.curvePressure, pressureCode),
        flow ? flow : &fan.flow[0]);
}

// An unknown pump pressure unit keeps the head and the shaft power and
// registers the curve pressures in "ft.wg"; an unknown flow unit registers "GPM".
ParameterSet pumpSet(int pressureCode, int flowCode)
{
    constexpr int FeetOfWater = 1;
    const ApplicationTables& pump = pumpTables();
    const PressureRow* head = rowOf(pump.head, pressureCode);
    const PressureRow* curvePressure = rowOf(pump.curvePressure, pressureCode);
    const FlowRow* flow = rowOf(pump.flow, flowCode);
    ParameterSet set
        = makeSet(head, curvePressure ? curvePressure : &pump.curvePressure[FeetOfWater],
            flow ? flow : &pump.flow[0]);
    if (!head)
        set[ShaftPowerParameter] = {};
    return set;
}

// A name or unit of the parameter tables as a QString, made once per run:
// the tables are static, so a text's address tells it apart.
const QString& tableText(const char* text)
{
    thread_local std::unordered_map<const char*, QString> made;
    auto found = made.find(text);
    if (found == made.end())
        found = made.emplace(text, QString::fromLatin1(text)).first;
    return found->second;
}

std::optional<QString> registerSet(ParameterTables& tables, const ParameterSet& set, bool refresh)
{
    for (int number = 1; number <= ParameterTable::Capacity; ++number) {
        const Entry& entry = set[std::size_t(number)];
        if (!entry.name)
            continue;
        const auto error = RegisterParameter(tables, quint16(number), QLatin1Char('A'), QLatin1Char('1'),
            quint16(number), tableText(entry.name), tableText(entry.unit),
            entry.limits.defaultValue, entry.limits.minimum, entry.limits.maximum, entry.step, 0,
            refresh);
        if (error)
            return error;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> RegisterParameter(ParameterTables& tables, quint16 number, QChar fieldLetter, QChar fieldDigit,
    quint16 fieldNumber, const QString& name, const QString& unit, float defaultValue,
    float minimum, float maximum, float step, quint8 editType, bool refresh)
{
    if (!refresh) {
        for (ParameterTable* table : { &tables.values, &tables.shadow })
            table->setCount(table->count() + 1);
        if (tables.values.count() > ParameterTable::Capacity)
            return QStringLiteral("Maximum number of parameters exceeded !");
    }

    const auto error = [number](const char* text) {
        return QLatin1String(text) + QString::number(number);
    };
    if (number < 1 || number > ParameterTable::Capacity)
        return error("PARAMETER NUMBER not in 1..300 LIST NO :");
    if (minimum >= maximum)
        return error("PARAMETER LIST ERROR MIN>=MAX LIST NO. :");
    if (step == 0.0f)
        return error("RANGE STEP LIST ERROR LIST NO. :");
    if (step < 1.0f)
        return error("RANGE STEP LIST ERROR LIST < 1 NO. :");
    if (defaultValue < minimum || defaultValue > maximum)
        return error("DEFAULT VALUE VF not in Range LIST NO :");
    if (editType > 2)
        return error("EDIT TYPE is not 0/1 LIST NO :");

    const ParameterRecord registered { number, fieldLetter, fieldDigit, fieldNumber,
        name.left(NameLength), unit.left(UnitLength), defaultValue, defaultValue, minimum, maximum,
        step, editType };
    for (ParameterTable* table : { &tables.values, &tables.shadow }) {
        ParameterRecord* record = table->record(number);
        if (!record)
            record = table->create(number);
        *record = registered;
    }
    return std::nullopt;
}

std::optional<QString> RegisterParameters(
    ParameterTables& tables, bool refresh, const AnalysisState& analysis)
{
    if (!refresh)
        return registerSet(tables, startupSet(), false);

    const AppState& state = appState();
    if (analysis.FanActive) {
        if (auto error = registerSet(tables, fanSet(state.FanPressureUnit, state.FanFlowUnit), true))
            return error;
    }
    if (analysis.PumpActive)
        return registerSet(tables, pumpSet(state.PumpPressureUnit, state.PumpFlowUnit), true);
    return std::nullopt;
}

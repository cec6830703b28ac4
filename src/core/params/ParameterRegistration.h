#pragma once

#include "core/app/AnalysisState.h"
#include "core/params/ParameterTable.h"

#include <QChar>
#include <QString>
#include <optional>

// Registers parameter `number` in the analysis's table and its shadow table:
// both records get the name (cut to 38 characters), the unit (cut to 10), the
// limits, the step, the edit type, and the default as default and current
// value. A first registration (`refresh` false) counts the parameter; a
// refresh overwrites the record in place, or creates it, uncounted, when the
// slot is still empty.
//
// Returns nullopt, or the message to show before the program ends. The checks
// run in this order and the first failure wins: capacity (after counting),
// number outside 1..300, Minimum >= Maximum, Step 0, Step < 1, default outside
// the limits, EditType above 2. A failed registration leaves both records as
// they were.
std::optional<QString> RegisterParameter(ParameterTables& tables, quint16 number, QChar fieldLetter, QChar fieldDigit,
    quint16 fieldNumber, const QString& name, const QString& unit, float defaultValue,
    float minimum, float maximum, float step, quint8 editType, bool refresh);

// `refresh` false: registers the start-up set (parameters 1..59, counted).
// `refresh` true: re-registers the fan set for the fan units of appState() if
// `analysis` is a fan analysis, then the pump set for the pump units if it is
// a pump analysis. Stops at the first error and returns its message.
std::optional<QString> RegisterParameters(
    ParameterTables& tables, bool refresh, const AnalysisState& analysis = {});

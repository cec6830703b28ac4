#pragma once

#include "cli/CliServices.h"
#include "cli/JsonWriter.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

class Analysis;
class AnalysisForm;

// The results of one analysis as JSON, gathered from its form (the texts of
// its fields and labels, its check boxes, its wizard page) and
// from the engine's values (the profiles in HP and kWh, the savings, the
// duty cycle and the curve model in base units).
//
// Keys: "file", "ok", "application", "page", "systemDataInvalid",
// "messages", "fields", "checks", "captions", "profiles", "savings",
// "operatingHours", "dutyPercent", "curve".
namespace AnalysisJson {

// The wizard page of Energy Savings.
inline constexpr int EnergySavingsPage = 4;

// The labels gathered under "captions": every figure of Energy Calculations
// and Energy Savings, the cost totals, the duty cycle and operating time
// totals, the curve data's check note and the unit labels beside the fields.
QStringList captionNames();

// The check boxes and comparison buttons gathered under "checks".
QStringList checkNames();

// The wizard page shown, or -1 when the wizard is not shown.
int shownPage(const AnalysisForm& form);

// True when the wizard shows Energy Savings.
bool reachedEnergySavings(const AnalysisForm& form);

// Writes the analysis as one object. `file` is written as given (null when
// it is null); `messages` in the order shown.
void write(JsonWriter& json, Analysis& analysis, const QJsonValue& file,
    const QList<CliServices::Shown>& messages);

// The same as an object.
QJsonObject gather(Analysis& analysis, const QJsonValue& file,
    const QList<CliServices::Shown>& messages);

// The JSON text of one object, or of an array of several, as QJsonDocument
// writes it indented.
QByteArray toText(const QList<QJsonObject>& analyses);

// The part of that text that analysis `index` of `count` adds, so that many
// analyses can be written one after another without keeping them all.
QByteArray arrayElement(const QJsonObject& analysis, qsizetype index, qsizetype count);
// The same, written straight from the analysis.
QByteArray arrayElement(Analysis& analysis, const QJsonValue& file,
    const QList<CliServices::Shown>& messages, qsizetype index, qsizetype count);

} // namespace AnalysisJson

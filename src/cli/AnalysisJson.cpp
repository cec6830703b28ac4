/*
 * Turns the present state of an analysis into JSON text, one object per analysis. The upper
 * helpers each write one part through a JsonWriter, mostly as pairs of a key and a lambda that
 * writes its value, and write puts them together into the whole object. Component names pass
 * through sortedNames first, and names the form lacks are left out. The text is built by element,
 * which adds the array's brackets, indent and commas, so pieces made for index 0 to count - 1 and
 * joined in that order form the complete output. A QJsonObject is obtained by parsing that same
 * text back.
 */
#include "cli/AnalysisJson.h"

#include "core/analysis/Analysis.h"
#include "core/engine/CurveModel.h"
#include "core/engine/EnergyAndCosts.h"
#include "core/engine/Engine.h"
#include "core/engine/SystemProfile.h"

#include <QJsonDocument>

namespace AnalysisJson {

namespace {

// Both bounds are included, which makes 59 numbers. They drive the field names A101 to A159 and
// also the captions A101Ext to A159Ext, so a change here alters two parts of the output.
constexpr int FirstField = 101;
constexpr int LastField = 159;

// The flow steps of the energy tables, from 100 % down to 10 %.
constexpr int FlowSteps[] = { 100, 90, 80, 70, 60, 50, 40, 30, 20, 10 };

// Room for one analysis, so that its text is not moved while it grows.
constexpr size_t AnalysisTextSize = 64 * 1024;

// Each element is widened to double, so containers of different number types can share this. An
// empty container gives an empty array, not null.
template<class Container> void numbers(JsonWriter& json, const Container& values)
{
    json.beginArray();
    for (const auto value : values)
        json.number(static_cast<double>(value));
    json.endArray();
}

// Reading each element into a plain bool also suits containers that hand out proxies instead of
// references, as std::vector<bool> does.
template<class Container> void flags(JsonWriter& json, const Container& values)
{
    json.beginArray();
    for (const bool value : values)
        json.boolean(value);
    json.endArray();
}

// The lambdas refer to the profile instead of copying its arrays, so they may only run while the
// caller's profile is alive, which holds for the length of this call.
void writeProfile(JsonWriter& json, const SystemProfile& profile)
{
    json.object({
        { QLatin1String("inputPower"), [&] { numbers(json, profile.InputPower); } },
        { QLatin1String("limitFlag"), [&] { flags(json, profile.LimitFlag); } },
        { QLatin1String("annualEnergy"), [&] { numbers(json, profile.AnnualEnergy); } },
        { QLatin1String("totalEnergy"), [&] { json.number(profile.TotalEnergy); } },
        { QLatin1String("energyCost"), [&] { json.number(profile.EnergyCost); } },
    });
}

// The key "damper" stands for a different profile in each application, picked by damper(). The key
// "guideVane" is written for a fan only; for a pump it is absent, not null.
void writeProfiles(JsonWriter& json, const SystemProfiles& profiles, bool pump)
{
    // Makes the lambda that writes one profile. It keeps a reference, so it must be given a
    // profile that outlives the json.object call, never a temporary.
    const auto profile = [&json](const SystemProfile& one) {
        return [&json, &one] { writeProfile(json, one); };
    };
    const SystemProfile& damper = profiles.damper(pump ? Application::Pump : Application::Fan);
    if (pump) {
        json.object({
            { QLatin1String("drive"), profile(profiles.Drive) },
            { QLatin1String("damper"), profile(damper) },
            { QLatin1String("cycling"), profile(profiles.Cycling) },
            { QLatin1String("constantVolume"), profile(profiles.ConstantVolume) },
        });
        return;
    }
    json.object({
        { QLatin1String("drive"), profile(profiles.Drive) },
        { QLatin1String("damper"), profile(damper) },
        { QLatin1String("cycling"), profile(profiles.Cycling) },
        { QLatin1String("constantVolume"), profile(profiles.ConstantVolume) },
        { QLatin1String("guideVane"), profile(profiles.GuideVane) },
    });
}

void writeSavings(JsonWriter& json, const Savings& savings)
{
    json.object({
        { QLatin1String("initialCostDifference"),
            [&] { json.number(savings.initialCostDifference); } },
        { QLatin1String("annualCostSavings"), [&] { json.number(savings.annualCostSavings); } },
        { QLatin1String("energyCostSavings"), [&] { json.number(savings.energyCostSavings); } },
        { QLatin1String("utilityIncentive"), [&] { json.number(savings.utilityIncentive); } },
        { QLatin1String("paybackYears"), [&] { json.number(savings.payback.years); } },
        { QLatin1String("paybackSeries"), [&] { numbers(json, savings.series); } },
    });
}

void writeCurve(JsonWriter& json, const CurveModel& model)
{
    // The value is captured by copy because the lambda runs after number() has returned, when a
    // reference to its parameter would dangle. Only json, which belongs to the caller, is held by
    // reference.
    const auto number = [&json](double value) { return [&json, value] { json.number(value); }; };
    json.object({
        { QLatin1String("DesignFlow"), number(model.DesignFlow) },
        { QLatin1String("DesignHead"), number(model.DesignHead) },
        { QLatin1String("SetPointHead"), number(model.SetPointHead) },
        { QLatin1String("RemovedDrop"), number(model.RemovedDrop) },
        { QLatin1String("ShaftPower"), number(model.ShaftPower) },
        { QLatin1String("DesignEfficiency"), number(model.DesignEfficiency) },
        { QLatin1String("PeakEfficiency"), number(model.PeakEfficiency) },
        { QLatin1String("AdditionalEfficiency"), number(model.AdditionalEfficiency) },
        { QLatin1String("PeakEfficiencyFlow"), number(model.PeakEfficiencyFlow) },
        { QLatin1String("AdditionalEfficiencyFlow"), number(model.AdditionalEfficiencyFlow) },
        { QLatin1String("CurveCoefficients"), [&] { numbers(json, model.CurveCoefficients); } },
        { QLatin1String("StartRatio"), number(model.StartRatio) },
        { QLatin1String("EndRatio"), number(model.EndRatio) },
        { QLatin1String("SurgeReferencePressure"), number(model.SurgeReferencePressure) },
        { QLatin1String("EfficiencyWidth"), number(model.EfficiencyWidth) },
    });
}

// Keeps the messages in the order given; an empty list gives an empty array. Here the keys are
// written one after the other by hand, so a new key has to be put at its sorted place.
void writeMessages(JsonWriter& json, const QList<CliServices::Shown>& messages)
{
    json.beginArray();
    for (const CliServices::Shown& message : messages) {
        // In the order of the keys: key, note, text.
        json.beginObject();
        json.key(QLatin1String("key"));
        json.string(message.key);
        // A note stands in the window beside the data; it needs no answer.
        if (message.note) {
            // Written only when true: a reader has to take a missing "note" as false.
            json.key(QLatin1String("note"));
            json.boolean(true);
        }
        json.key(QLatin1String("text"));
        json.string(message.text);
        json.endObject();
    }
    json.endArray();
}

// The names in the order of the JSON keys, each once.
QStringList sortedNames(QStringList names)
{
    // The sort goes by character code, not by number or language: END100 comes before END20, and
    // capitals come before small letters. Removing duplicates keeps the first of equal names and
    // so leaves the order intact.
    names.sort();
    names.removeDuplicates();
    return names;
}

// The components of `names` (sorted) that the form has, each with what
// `write` writes of it.
template<class Write>
void writeComponents(
    JsonWriter& json, const AnalysisForm& form, const QStringList& names, const Write& write)
{
    // A name the form lacks gets no key at all, which keeps it apart from a component whose text
    // is empty. Keys are written in the order of the list, so the caller must pass it sorted and
    // without duplicates.
    json.beginObject();
    for (const QString& name : names)
        if (form.has(name)) {
            json.key(name);
            write(name);
        }
    json.endObject();
}

void writeTexts(JsonWriter& json, const AnalysisForm& form, const QStringList& names)
{
    writeComponents(
        json, form, names, [&](const QString& name) { json.string(form.text(name)); });
}

// The fields A101..A159.
const QStringList& fieldNames()
{
    // Built on the first call and kept for all later ones, since many analyses may be written in
    // one run. All numbers have three digits, so the sorted order is also the numeric one.
    static const QStringList names = [] {
        QStringList fields;
        for (int number = FirstField; number <= LastField; ++number)
            fields << QStringLiteral("A%1").arg(number);
        return sortedNames(fields);
    }();
    return names;
}

void writeChecks(JsonWriter& json, const AnalysisForm& form)
{
    static const QStringList names = sortedNames(checkNames());
    writeComponents(
        json, form, names, [&](const QString& name) { json.boolean(form.checked(name)); });
}

void writeApplication(JsonWriter& json, const AnalysisState& state)
{
    // Exactly one of the two flags must be set. With neither or both the application is undecided
    // and null is written.
    if (state.FanActive && !state.PumpActive)
        json.string(u"fan");
    else if (state.PumpActive && !state.FanActive)
        json.string(u"pump");
    else
        json.null();
}

// Writes element `index` of `count` of an array as QJsonDocument lays the
// array out: "[" before the first, each indented by four spaces and followed
// by "," but the last, "]" after it; one analysis alone is the object itself.
template<class Write> QByteArray element(qsizetype index, qsizetype count, const Write& write)
{
    std::string text;
    // The object is written into this one buffer, and 64 KiB set aside at once saves repeated
    // growth. It is no limit: a longer text still fits, at the price of being moved.
    text.reserve(AnalysisTextSize);
    if (count == 1) {
        JsonWriter json(text);
        write(json);
        return QByteArray::fromStdString(text);
    }
    if (index == 0)
        text += "[\n";
    text += "    ";
    // The four spaces above indent only the opening brace; the 1 tells the writer that the object
    // stands one level inside the array, for the lines that follow.
    JsonWriter json(text, 1);
    write(json);
    // With count 3, index 0 gives "[", the object and a comma, index 1 the object and a comma, and
    // index 2 the object and "]". The count must therefore be known before the first element is
    // written.
    text += index + 1 < count ? ",\n" : "\n]\n";
    return QByteArray::fromStdString(text);
}

} // namespace

QStringList captionNames()
{
    QStringList names {
        // Energy Calculations
        QStringLiteral("SystemName"),
        QStringLiteral("SurgeLabel"),
        QStringLiteral("SurgeLabel2"),
        QStringLiteral("TOTHOURS2"),
        QStringLiteral("COMPARETOTALKWHR"),
        QStringLiteral("DRIVETOTALKWHR"),
        // Energy Savings
        QStringLiteral("SystemCompareLabel2"),
        QStringLiteral("INITCOSTCOMPARE"),
        QStringLiteral("ENERGYCOSTCOMPARE"),
        QStringLiteral("OTHERCOSTCOMPARE"),
        QStringLiteral("DRIVEPR"),
        QStringLiteral("INITCOSTDRIVE"),
        QStringLiteral("ENERGYCOSTDRIVE"),
        QStringLiteral("OTHERCOSTDRIVE"),
        QStringLiteral("INITIALCOSTSAVINGS"),
        QStringLiteral("UTILITYINCENTIVE"),
        QStringLiteral("ENERGYCOSTSAVINGS"),
        QStringLiteral("ANNUALCOSTSAVINGS"),
        QStringLiteral("PAYBACKLABEL"),
        // The cost totals, the duty cycle, the operating time and the curve data's note
        QStringLiteral("TOTAL_INI_COST_COMPARE"),
        QStringLiteral("TOTAL_INI_COST_DRIVE"),
        QStringLiteral("TOTAL_ANU_COST_COMPARE"),
        QStringLiteral("TOTAL_ANU_COST_DRIVE"),
        QStringLiteral("DUTYTOTAL"),
        QStringLiteral("SYSTEMFLOWTOTAL"),
        QStringLiteral("TOTHOURS"),
        QStringLiteral("NOTE2"),
    };
    for (const int step : FlowSteps) {
        // Only the SURGE and SD labels have their step padded to three digits. Step 50 gives
        // OT50P, OT50H, POWER50, ENC50, SURGE050, POWERD50, END50 and SD050; step 100 looks the
        // same either way.
        const QString padded = QStringLiteral("%1").arg(step, 3, 10, QLatin1Char('0'));
        names << QStringLiteral("OT%1P").arg(step) << QStringLiteral("OT%1H").arg(step)
              << QStringLiteral("POWER%1").arg(step) << QStringLiteral("ENC%1").arg(step)
              << QStringLiteral("SURGE%1").arg(padded) << QStringLiteral("POWERD%1").arg(step)
              << QStringLiteral("END%1").arg(step) << QStringLiteral("SD%1").arg(padded);
    }
    // A name is listed for every field number, whether or not the form has such a caption;
    // writeComponents drops those it lacks.
    for (int number = FirstField; number <= LastField; ++number)
        names << QStringLiteral("A%1Ext").arg(number);
    return names;
}

QStringList checkNames()
{
    return { QStringLiteral("HORIZ"), QStringLiteral("LOCKA144"), QStringLiteral("LOCKA149"),
        QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R4"), QStringLiteral("R5") };
}

// Gives the index of the wizard page, or -1 when the form has no wizard or the wizard is not
// shown. The index alone would not tell that a hidden wizard has no page in view.
int shownPage(const AnalysisForm& form)
{
    const QString wizard = QStringLiteral("CalcPanel");
    if (!form.has(wizard) || !form.shown(wizard))
        return -1;
    return form.index(wizard);
}

bool reachedEnergySavings(const AnalysisForm& form)
{
    return shownPage(form) == EnergySavingsPage;
}

// Reads what the analysis holds and starts no recalculation, so the file must have been opened and
// the page chosen beforehand. The page is read once, so that "ok" and "page" agree; "ok" repeats
// the test of reachedEnergySavings and has to change with it.
void write(JsonWriter& json, Analysis& analysis, const QJsonValue& file,
    const QList<CliServices::Shown>& messages)
{
    const AnalysisState& state = analysis.state();
    const AnalysisForm& form = analysis.form();
    const Engine& engine = analysis.engine();
    const EnergyAndCosts& energy = engine.energy();
    const int page = shownPage(form);
    static const QStringList captions = sortedNames(captionNames());
    json.object({
        { QLatin1String("file"), [&] { json.value(file); } },
        { QLatin1String("ok"), [&] { json.boolean(page == EnergySavingsPage); } },
        { QLatin1String("application"), [&] { writeApplication(json, state); } },
        { QLatin1String("page"),
            [&] {
                if (page < 0)
                    json.null();
                else
                    json.number(page);
            } },
        { QLatin1String("systemDataInvalid"), [&] { json.boolean(state.SystemDataInvalid); } },
        { QLatin1String("messages"), [&] { writeMessages(json, messages); } },
        { QLatin1String("fields"), [&] { writeTexts(json, form, fieldNames()); } },
        { QLatin1String("checks"), [&] { writeChecks(json, form); } },
        { QLatin1String("captions"), [&] { writeTexts(json, form, captions); } },
        { QLatin1String("profiles"),
            [&] {
                // Only a pump alone counts as a pump here. With neither or both flags set, the
                // profiles take the fan's form, guide vane included, while "application" is null.
                writeProfiles(json, energy.profiles(), state.PumpActive && !state.FanActive);
            } },
        { QLatin1String("savings"), [&] { writeSavings(json, energy.savings()); } },
        { QLatin1String("operatingHours"), [&] { json.number(energy.operatingHoursPerYear()); } },
        { QLatin1String("dutyPercent"), [&] { numbers(json, energy.dutyCycle().percent); } },
        { QLatin1String("curve"), [&] { writeCurve(json, engine.curveModel()); } },
    });
}

QJsonObject gather(
    Analysis& analysis, const QJsonValue& file, const QList<CliServices::Shown>& messages)
{
    // Index 0 of 1 makes element leave out the array's brackets, so the text parses as a plain
    // object. Going through the text keeps a single description of the content, in write.
    return QJsonDocument::fromJson(arrayElement(analysis, file, messages, 0, 1)).object();
}

QByteArray toText(const QList<QJsonObject>& analyses)
{
    QByteArray text;
    // The total count goes to every element, so a single analysis comes out as a bare object and
    // several as an array. An empty list gives an empty text.
    for (qsizetype i = 0; i < analyses.size(); ++i)
        text += arrayElement(analyses.at(i), i, analyses.size());
    return text;
}

// For an analysis already gathered. It shares element with the overload below, so both lay out the
// array alike.
QByteArray arrayElement(const QJsonObject& analysis, qsizetype index, qsizetype count)
{
    return element(index, count, [&analysis](JsonWriter& json) { json.value(analysis); });
}

// Writes straight from the live analysis without building a QJsonObject. The bytes returned are a
// copy of their own, so the analysis can go on to the next file afterwards.
QByteArray arrayElement(Analysis& analysis, const QJsonValue& file,
    const QList<CliServices::Shown>& messages, qsizetype index, qsizetype count)
{
    return element(index, count,
        [&](JsonWriter& json) { write(json, analysis, file, messages); });
}

} // namespace AnalysisJson

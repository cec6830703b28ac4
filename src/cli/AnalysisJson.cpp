#include "cli/AnalysisJson.h"

#include "core/analysis/Analysis.h"
#include "core/engine/CurveModel.h"
#include "core/engine/EnergyAndCosts.h"
#include "core/engine/Engine.h"
#include "core/engine/SystemProfile.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace AnalysisJson {

namespace {

constexpr int FirstField = 101;
constexpr int LastField = 159;

// The flow steps of the energy tables, from 100 % down to 10 %.
constexpr int FlowSteps[] = { 100, 90, 80, 70, 60, 50, 40, 30, 20, 10 };

template<class Container> QJsonArray numbers(const Container& values)
{
    QJsonArray array;
    for (const auto value : values)
        array.append(QJsonValue(static_cast<double>(value)));
    return array;
}

template<class Container> QJsonArray flags(const Container& values)
{
    QJsonArray array;
    for (const bool value : values)
        array.append(value);
    return array;
}

QJsonObject profileJson(const SystemProfile& profile)
{
    return {
        { QStringLiteral("inputPower"), numbers(profile.InputPower) },
        { QStringLiteral("limitFlag"), flags(profile.LimitFlag) },
        { QStringLiteral("annualEnergy"), numbers(profile.AnnualEnergy) },
        { QStringLiteral("totalEnergy"), profile.TotalEnergy },
        { QStringLiteral("energyCost"), profile.EnergyCost },
    };
}

QJsonObject profilesJson(const SystemProfiles& profiles, bool pump)
{
    QJsonObject json {
        { QStringLiteral("drive"), profileJson(profiles.Drive) },
        { QStringLiteral("damper"),
            profileJson(profiles.damper(pump ? Application::Pump : Application::Fan)) },
        { QStringLiteral("cycling"), profileJson(profiles.Cycling) },
        { QStringLiteral("constantVolume"), profileJson(profiles.ConstantVolume) },
    };
    if (!pump)
        json.insert(QStringLiteral("guideVane"), profileJson(profiles.GuideVane));
    return json;
}

QJsonObject savingsJson(const Savings& savings)
{
    return {
        { QStringLiteral("initialCostDifference"), savings.initialCostDifference },
        { QStringLiteral("annualCostSavings"), savings.annualCostSavings },
        { QStringLiteral("energyCostSavings"), savings.energyCostSavings },
        { QStringLiteral("utilityIncentive"), savings.utilityIncentive },
        { QStringLiteral("paybackYears"), savings.payback.years },
        { QStringLiteral("paybackSeries"), numbers(savings.series) },
    };
}

QJsonObject curveJson(const CurveModel& model)
{
    return {
        { QStringLiteral("DesignFlow"), model.DesignFlow },
        { QStringLiteral("DesignHead"), model.DesignHead },
        { QStringLiteral("SetPointHead"), model.SetPointHead },
        { QStringLiteral("RemovedDrop"), model.RemovedDrop },
        { QStringLiteral("ShaftPower"), model.ShaftPower },
        { QStringLiteral("DesignEfficiency"), model.DesignEfficiency },
        { QStringLiteral("PeakEfficiency"), model.PeakEfficiency },
        { QStringLiteral("AdditionalEfficiency"), model.AdditionalEfficiency },
        { QStringLiteral("PeakEfficiencyFlow"), model.PeakEfficiencyFlow },
        { QStringLiteral("AdditionalEfficiencyFlow"), model.AdditionalEfficiencyFlow },
        { QStringLiteral("CurveCoefficients"), numbers(model.CurveCoefficients) },
        { QStringLiteral("StartRatio"), model.StartRatio },
        { QStringLiteral("EndRatio"), model.EndRatio },
        { QStringLiteral("SurgeReferencePressure"), model.SurgeReferencePressure },
        { QStringLiteral("EfficiencyWidth"), model.EfficiencyWidth },
    };
}

QJsonArray messagesJson(const QList<CliServices::Shown>& messages)
{
    QJsonArray array;
    for (const CliServices::Shown& message : messages) {
        QJsonObject shown {
            { QStringLiteral("key"), message.key },
            { QStringLiteral("text"), message.text },
        };
        // A note stands in the window beside the data; it needs no answer.
        if (message.note)
            shown.insert(QStringLiteral("note"), true);
        array.append(shown);
    }
    return array;
}

// The texts of the fields A101..A159.
QJsonObject fieldsJson(const AnalysisForm& form)
{
    QJsonObject json;
    for (int number = FirstField; number <= LastField; ++number) {
        const QString name = QStringLiteral("A%1").arg(number);
        if (form.has(name))
            json.insert(name, form.text(name));
    }
    return json;
}

QJsonObject checksJson(const AnalysisForm& form)
{
    QJsonObject json;
    for (const QString& name : checkNames())
        if (form.has(name))
            json.insert(name, form.checked(name));
    return json;
}

QJsonObject captionsJson(const AnalysisForm& form)
{
    QJsonObject json;
    for (const QString& name : captionNames())
        if (form.has(name))
            json.insert(name, form.text(name));
    return json;
}

QJsonValue applicationJson(const AnalysisState& state)
{
    if (state.FanActive && !state.PumpActive)
        return QStringLiteral("fan");
    if (state.PumpActive && !state.FanActive)
        return QStringLiteral("pump");
    return QJsonValue::Null;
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
        const QString padded = QStringLiteral("%1").arg(step, 3, 10, QLatin1Char('0'));
        names << QStringLiteral("OT%1P").arg(step) << QStringLiteral("OT%1H").arg(step)
              << QStringLiteral("POWER%1").arg(step) << QStringLiteral("ENC%1").arg(step)
              << QStringLiteral("SURGE%1").arg(padded) << QStringLiteral("POWERD%1").arg(step)
              << QStringLiteral("END%1").arg(step) << QStringLiteral("SD%1").arg(padded);
    }
    for (int number = FirstField; number <= LastField; ++number)
        names << QStringLiteral("A%1Ext").arg(number);
    return names;
}

QStringList checkNames()
{
    return { QStringLiteral("HORIZ"), QStringLiteral("LOCKA144"), QStringLiteral("LOCKA149"),
        QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R4"), QStringLiteral("R5") };
}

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

QJsonObject gather(
    Analysis& analysis, const QJsonValue& file, const QList<CliServices::Shown>& messages)
{
    const AnalysisState& state = analysis.state();
    const AnalysisForm& form = analysis.form();
    const Engine& engine = analysis.engine();
    const EnergyAndCosts& energy = engine.energy();
    const int page = shownPage(form);
    return {
        { QStringLiteral("file"), file },
        { QStringLiteral("ok"), page == EnergySavingsPage },
        { QStringLiteral("application"), applicationJson(state) },
        { QStringLiteral("page"), page < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(page) },
        { QStringLiteral("systemDataInvalid"), state.SystemDataInvalid },
        { QStringLiteral("messages"), messagesJson(messages) },
        { QStringLiteral("fields"), fieldsJson(form) },
        { QStringLiteral("checks"), checksJson(form) },
        { QStringLiteral("captions"), captionsJson(form) },
        { QStringLiteral("profiles"),
            profilesJson(energy.profiles(), state.PumpActive && !state.FanActive) },
        { QStringLiteral("savings"), savingsJson(energy.savings()) },
        { QStringLiteral("operatingHours"), energy.operatingHoursPerYear() },
        { QStringLiteral("dutyPercent"), numbers(energy.dutyCycle().percent) },
        { QStringLiteral("curve"), curveJson(engine.curveModel()) },
    };
}

QByteArray toText(const QList<QJsonObject>& analyses)
{
    QByteArray text;
    for (qsizetype i = 0; i < analyses.size(); ++i)
        text += arrayElement(analyses.at(i), i, analyses.size());
    return text;
}

// An array is written as QJsonDocument writes it indented: "[", each object
// indented by four spaces and followed by "," but the last, "]".
QByteArray arrayElement(const QJsonObject& analysis, qsizetype index, qsizetype count)
{
    const QByteArray object = QJsonDocument(analysis).toJson(QJsonDocument::Indented);
    if (count == 1)
        return object;
    const QByteArrayView lines = QByteArrayView(object).chopped(1); // without the last "\n"
    QByteArray text;
    text.reserve(object.size() + 4 * object.count('\n') + 8);
    if (index == 0)
        text += "[\n";
    qsizetype start = 0;
    while (start < lines.size()) {
        qsizetype end = lines.indexOf('\n', start);
        end = end < 0 ? lines.size() : end + 1;
        text += "    ";
        text += lines.sliced(start, end - start);
        start = end;
    }
    text += index + 1 < count ? ",\n" : "\n]\n";
    return text;
}

} // namespace AnalysisJson

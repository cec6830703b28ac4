/*
 * Builds a main window in the test process and holds its widgets and engine values against a JSON
 * object. EnglishWindow prepares settings, global state and language, and can open a file and go
 * to the Energy Savings tab; differences then takes that window and collects one line of text for
 * each mismatch. The compare helpers share one convention: an empty string means equal, so results
 * can be chained or passed to a collector. Numbers are compared with no tolerance, so the JSON has
 * to carry each double without loss.
 */
#pragma once

#include "core/app/AppState.h"
#include "core/analysis/GlobalState.h"
#include "core/engine/CurveModel.h"
#include "core/engine/SystemProfile.h"
#include "core/files/AnalysisFileReader.h"
#include "gui/mainwindow/TFANFORM.h"
#include "support/ScriptedServices.h"
#include "support/TemporarySettings.h"
#include "core/text/SharedStringTable.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <memory>

// A main window in the test process, started like the program and switched
// to English, to hold against what ampelon-cli printed.
class EnglishWindow
{
public:
    // The order counts: the setting is written and the global state reset before the window is
    // built, and the language is chosen only once the window exists.
    EnglishWindow()
    {
        // The QSettings object is a temporary that ends with this statement; its destructor writes
        // the value out before the window is created.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
            QStringLiteral("SETUP"))
            .setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
        resetGlobalState();
        window = std::make_unique<TFANFORM>(services);
        window->show();
        appState().Language = 0;
        sharedStringTable().setLanguage(EnglishLanguage);
        window->analysis().chooseLanguage(EnglishLanguage);
        // Drops what the services recorded during start-up and the language switch, so a test
        // begins with empty records.
        services.clearRecords();
    }

    ~EnglishWindow()
    {
        // The state is reached through the window, so the flag has to be cleared before the window
        // is destroyed.
        window->analysis().state().Modified = false;
        window.reset();
    }

    // Looks the tab widget up by object name at each call; the callers use the result without a
    // null check and so rely on that name.
    QTabWidget* wizard() const
    {
        return window->findChild<QTabWidget*>(QStringLiteral("CalcPanel"));
    }

    // Opens a file as the recent entries do and chooses the Energy Savings tab.
    bool openAndChooseEnergySavings(const QString& fileName)
    {
        // When the file does not open, the tab stays as it was and the caller gets false.
        if (!window->fileCommands().OpenAnalysis(fileName))
            return false;
        // Indices start at 0, so this is the fifth tab. It is also the number that differences
        // expects as the JSON's "page".
        wizard()->setCurrentIndex(4);
        return true;
    }

    // The declaration order matters: the settings are in place before the constructor's body
    // writes to them, and as members are destroyed in reverse, settings and services outlive the
    // window.
    TemporarySettings settings;
    ScriptedServices services;
    std::unique_ptr<TFANFORM> window;
};

// Every result label of Energy Calculations and Energy Savings that the
// report reads, the cost totals, the duty cycle and operating time totals and
// the curve data's note.
inline QStringList requiredCaptions()
{
    // These fixed names are followed by eight more for each of ten load steps. Each name must be
    // both a key in the JSON's captions and the object name of a label.
    QStringList names { QStringLiteral("SystemName"), QStringLiteral("SurgeLabel"),
        QStringLiteral("SurgeLabel2"), QStringLiteral("COMPARETOTALKWHR"),
        QStringLiteral("DRIVETOTALKWHR"), QStringLiteral("ENERGYCOSTCOMPARE"),
        QStringLiteral("ENERGYCOSTDRIVE"), QStringLiteral("OTHERCOSTCOMPARE"),
        QStringLiteral("INITCOSTCOMPARE"), QStringLiteral("OTHERCOSTDRIVE"),
        QStringLiteral("INITCOSTDRIVE"), QStringLiteral("DRIVEPR"),
        QStringLiteral("INITIALCOSTSAVINGS"), QStringLiteral("ANNUALCOSTSAVINGS"),
        QStringLiteral("ENERGYCOSTSAVINGS"), QStringLiteral("UTILITYINCENTIVE"),
        QStringLiteral("PAYBACKLABEL"), QStringLiteral("SystemCompareLabel2"),
        QStringLiteral("TOTAL_INI_COST_DRIVE"), QStringLiteral("TOTAL_INI_COST_COMPARE"),
        QStringLiteral("TOTAL_ANU_COST_DRIVE"), QStringLiteral("TOTAL_ANU_COST_COMPARE"),
        QStringLiteral("DUTYTOTAL"), QStringLiteral("SYSTEMFLOWTOTAL"), QStringLiteral("TOTHOURS"),
        QStringLiteral("TOTHOURS2"), QStringLiteral("NOTE2") };
    for (const char* step : { "100", "90", "80", "70", "60", "50", "40", "30", "20", "10" }) {
        const QString s = QLatin1String(step);
        // Only the SURGE and SD names pad the step to three digits: step 50 gives POWER50, ENC50,
        // POWERD50, END50, OT50P, OT50H, SURGE050 and SD050.
        const QString padded = s.rightJustified(3, QLatin1Char('0'));
        names << QStringLiteral("POWER") + s << QStringLiteral("ENC") + s
              << QStringLiteral("POWERD") + s << QStringLiteral("END") + s
              << QStringLiteral("OT%1P").arg(s) << QStringLiteral("OT%1H").arg(s)
              << QStringLiteral("SURGE") + padded << QStringLiteral("SD") + padded;
    }
    return names;
}

namespace WindowComparison {

// Compares a JSON array with any container that has size() and an index operator, and reports the
// first difference only.
template<class Container>
QString compareNumbers(const QString& what, const QJsonValue& json, const Container& expected)
{
    const QJsonArray array = json.toArray();
    // Checked first so that the loop below cannot index past the end of expected. A value that is
    // missing or not an array becomes an empty array and is reported as 0 values.
    if (array.size() != qsizetype(expected.size()))
        return QStringLiteral("%1: %2 values, expected %3")
            .arg(what)
            .arg(array.size())
            .arg(expected.size());
    // The message prints 17 significant digits, enough to tell any two doubles apart: 0.1 + 0.2
    // shows as 0.30000000000000004, not as 0.3.
    for (qsizetype i = 0; i < array.size(); ++i)
        if (array.at(i).toDouble() != double(expected[i]))
            return QStringLiteral("%1[%2]: %3, the window has %4")
                .arg(what)
                .arg(i)
                .arg(array.at(i).toDouble(), 0, 'g', 17)
                .arg(double(expected[i]), 0, 'g', 17);
    return {};
}

// Compares one number exactly. An expected value that is not finite is always reported, since JSON
// has no number for it.
inline QString compareNumber(const QString& what, const QJsonValue& json, double expected)
{
    if (!json.isDouble() || json.toDouble() != expected)
        return QStringLiteral("%1: %2, the window has %3")
            .arg(what,
                QString::fromUtf8(
                    QJsonDocument(QJsonArray { json }).toJson(QJsonDocument::Compact)))
            .arg(expected, 0, 'g', 17);
    return {};
}

// Each step runs only while no difference has been found, so a profile adds at most one line to
// the result, the first mismatch in this order.
inline QString compareProfile(
    const QString& name, const QJsonObject& json, const SystemProfile& profile)
{
    QString difference = compareNumbers(name + QStringLiteral(".inputPower"),
        json.value(QStringLiteral("inputPower")), profile.InputPower);
    if (difference.isEmpty())
        difference = compareNumbers(name + QStringLiteral(".annualEnergy"),
            json.value(QStringLiteral("annualEnergy")), profile.AnnualEnergy);
    if (difference.isEmpty())
        difference = compareNumber(name + QStringLiteral(".totalEnergy"),
            json.value(QStringLiteral("totalEnergy")), profile.TotalEnergy);
    if (difference.isEmpty())
        difference = compareNumber(name + QStringLiteral(".energyCost"),
            json.value(QStringLiteral("energyCost")), profile.EnergyCost);
    const QJsonArray flags = json.value(QStringLiteral("limitFlag")).toArray();
    // Guards the loop below, which reads LimitFlag at each index of the JSON array.
    if (difference.isEmpty() && flags.size() != SystemProfile::PointCount)
        difference = name + QStringLiteral(".limitFlag: wrong size");
    // isBool() is needed besides the value: toBool() gives false for any other type, which would
    // match a flag that is not set.
    for (qsizetype i = 0; difference.isEmpty() && i < flags.size(); ++i)
        if (flags.at(i).toBool() != profile.LimitFlag[i] || !flags.at(i).isBool())
            difference = QStringLiteral("%1.limitFlag[%2] differs").arg(name).arg(i);
    return difference;
}

// What the JSON of ampelon-cli says against what the window shows and its
// engine holds; empty when everything is equal.
inline QString differences(const QJsonObject& json, TFANFORM& window)
{
    QStringList found;
    // Takes the result of a compare helper directly and keeps it only when it names a difference.
    const auto note = [&found](const QString& difference) {
        if (!difference.isEmpty())
            found << difference;
    };

    const auto* wizard = window.findChild<QTabWidget*>(QStringLiteral("CalcPanel"));
    // A missing or null page reads as -2. A tab widget's index is never below -1, so that cannot
    // pass for a match, even when no tab is current.
    if (json.value(QStringLiteral("page")).toInt(-2) != wizard->currentIndex())
        found << QStringLiteral("page");
    const AnalysisState& state = window.analysis().state();
    if (json.value(QStringLiteral("systemDataInvalid")).toBool() != state.SystemDataInvalid)
        found << QStringLiteral("systemDataInvalid");

    const QJsonObject captions = json.value(QStringLiteral("captions")).toObject();
    // Captions are checked from both sides: the required ones must be present, and then every
    // caption in the JSON, required or not, must equal the label of that name.
    for (const QString& name : requiredCaptions())
        if (!captions.contains(name))
            found << QStringLiteral("caption %1 missing").arg(name);
    for (auto it = captions.begin(); it != captions.end(); ++it) {
        const auto* label = window.findChild<QLabel*>(it.key());
        if (!label || label->text() != it.value().toString())
            found << QStringLiteral("caption %1: \"%2\", the window shows \"%3\"")
                         .arg(it.key(), it.value().toString(), label ? label->text() : QString());
    }

    const QJsonObject fields = json.value(QStringLiteral("fields")).toObject();
    int fieldCount = 0;
    // Not every number in the range needs a field: a number without one is skipped, and the fields
    // found are counted for the size check after the loop.
    for (int number = 101; number <= 159; ++number) {
        const QString name = QStringLiteral("A%1").arg(number);
        const auto* field = window.findChild<QLineEdit*>(name);
        if (!field)
            continue;
        ++fieldCount;
        // A missing key reads as an empty string and would match an empty field, hence the
        // isString() test.
        if (fields.value(name).toString() != field->text() || !fields.value(name).isString())
            found << QStringLiteral("field %1: \"%2\", the window shows \"%3\"")
                         .arg(name, fields.value(name).toString(), field->text());
    }
    // The loop starts from the window's fields and cannot see surplus keys in the JSON; the count
    // finds them.
    if (fields.size() != fieldCount)
        found << QStringLiteral("%1 fields, the window has %2").arg(fields.size()).arg(fieldCount);

    const QJsonObject checks = json.value(QStringLiteral("checks")).toObject();
    for (const char* name : { "HORIZ", "LOCKA144", "LOCKA149", "R1", "R2", "R4", "R5" }) {
        const auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
        const QJsonValue value = checks.value(QLatin1String(name));
        if (!value.isBool() || value.toBool() != button->isChecked())
            found << QStringLiteral("check %1").arg(QLatin1String(name));
    }
    // Seven is the length of the name list above; a button added there changes this number too.
    if (checks.size() != 7)
        found << QStringLiteral("%1 checks").arg(checks.size());

    const QJsonObject profiles = json.value(QStringLiteral("profiles")).toObject();
    SystemProfiles& windowProfiles = window.engine().energy().profiles();
    const bool pump = state.PumpActive;
    note(compareProfile(QStringLiteral("drive"), profiles.value(QStringLiteral("drive")).toObject(),
        windowProfiles.Drive));
    // The JSON has one "damper" key for two engine profiles: a pump's is held against PumpDamper,
    // a fan's against FanDamper.
    note(compareProfile(QStringLiteral("damper"),
        profiles.value(QStringLiteral("damper")).toObject(),
        pump ? windowProfiles.PumpDamper : windowProfiles.FanDamper));
    note(compareProfile(QStringLiteral("cycling"),
        profiles.value(QStringLiteral("cycling")).toObject(), windowProfiles.Cycling));
    note(compareProfile(QStringLiteral("constantVolume"),
        profiles.value(QStringLiteral("constantVolume")).toObject(),
        windowProfiles.ConstantVolume));
    // True in the two wrong cases: a pump with the key (true != false) and a fan without it (false
    // != true).
    if (pump != !profiles.contains(QStringLiteral("guideVane")))
        found << QStringLiteral("guideVane profile only for fans");
    if (!pump)
        note(compareProfile(QStringLiteral("guideVane"),
            profiles.value(QStringLiteral("guideVane")).toObject(), windowProfiles.GuideVane));

    const QJsonObject savings = json.value(QStringLiteral("savings")).toObject();
    const Savings& engineSavings = window.engine().energy().savings();
    note(compareNumber(QStringLiteral("initialCostDifference"),
        savings.value(QStringLiteral("initialCostDifference")),
        engineSavings.initialCostDifference));
    note(compareNumber(QStringLiteral("annualCostSavings"),
        savings.value(QStringLiteral("annualCostSavings")), engineSavings.annualCostSavings));
    note(compareNumber(QStringLiteral("energyCostSavings"),
        savings.value(QStringLiteral("energyCostSavings")), engineSavings.energyCostSavings));
    note(compareNumber(QStringLiteral("utilityIncentive"),
        savings.value(QStringLiteral("utilityIncentive")), engineSavings.utilityIncentive));
    note(compareNumber(QStringLiteral("paybackYears"),
        savings.value(QStringLiteral("paybackYears")), engineSavings.payback.years));
    note(compareNumbers(QStringLiteral("paybackSeries"),
        savings.value(QStringLiteral("paybackSeries")), engineSavings.series));

    note(compareNumber(QStringLiteral("operatingHours"),
        json.value(QStringLiteral("operatingHours")),
        window.engine().energy().operatingHoursPerYear()));
    note(compareNumbers(QStringLiteral("dutyPercent"), json.value(QStringLiteral("dutyPercent")),
        window.engine().energy().dutyCycle().percent));

    const QJsonObject curve = json.value(QStringLiteral("curve")).toObject();
    const CurveModel& model = window.engine().curveModel();
    // The first of each pair is both the JSON key and the label in the message, so it must be
    // spelled as the JSON spells it.
    const std::pair<const char*, double> values[] = { { "DesignFlow", model.DesignFlow },
        { "DesignHead", model.DesignHead }, { "SetPointHead", model.SetPointHead },
        { "RemovedDrop", model.RemovedDrop }, { "ShaftPower", model.ShaftPower },
        { "DesignEfficiency", model.DesignEfficiency }, { "PeakEfficiency", model.PeakEfficiency },
        { "AdditionalEfficiency", model.AdditionalEfficiency },
        { "PeakEfficiencyFlow", model.PeakEfficiencyFlow },
        { "AdditionalEfficiencyFlow", model.AdditionalEfficiencyFlow },
        { "StartRatio", model.StartRatio }, { "EndRatio", model.EndRatio },
        { "SurgeReferencePressure", model.SurgeReferencePressure },
        { "EfficiencyWidth", model.EfficiencyWidth } };
    for (const auto& [name, value] : values)
        note(compareNumber(QLatin1String(name), curve.value(QLatin1String(name)), value));
    note(compareNumbers(QStringLiteral("CurveCoefficients"),
        curve.value(QStringLiteral("CurveCoefficients")), model.CurveCoefficients));
    // The 14 single values above and CurveCoefficients make 15; any surplus key in the JSON
    // changes the size.
    if (curve.size() != 15)
        found << QStringLiteral("%1 curve values").arg(curve.size());

    // One difference per line. An empty list joins to an empty string, which tells the caller that
    // all is equal.
    return found.join(QLatin1Char('\n'));
}

} // namespace WindowComparison

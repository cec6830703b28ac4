// Every field the user leaves recalculates the whole analysis, so one pass of
// the mathematics and one full recalculation on the window must stay cheap.
#include "core/app/AppState.h"
#include "core/app/Matrix.h"
#include "core/analysis/GlobalState.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/CurveModel.h"
#include "core/engine/DutyCycle.h"
#include "core/engine/Energy.h"
#include "core/engine/Savings.h"
#include "core/engine/SystemProfile.h"
#include "gui/mainwindow/TFANFORM.h"
#include "core/services/ScriptedServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A fan: 4 in wg, 10 HP at 85 % (13519.25 cfm), the curve through
// 6000 cfm / 4.8 in wg and twice the design flow / 2 in wg.
CurveInputs fanInputs()
{
    CurveInputs in;
    in.flowConstant = FanFlowConstant;
    in.designHead = 4;
    in.setPointHead = 1;
    in.removedDrop = 0.5;
    in.startFlow = 3000;
    in.endFlow = 27038.5;
    in.shaftPower = 10;
    in.efficiencyIsInput = true;
    in.designEfficiencyPercent = 85;
    in.peakEfficiencyPercent = 85;
    in.additionalEfficiencyPercent = 68;
    in.peakEfficiencyFlow = 13519.25;
    in.additionalEfficiencyFlow = 6759.63;
    in.point1Flow = 6000;
    in.point2Flow = 27038.5;
    in.point1Pressure = 4.8;
    in.point2Pressure = 2;
    in.horizontalAtPoint1 = true;
    return in;
}

} // namespace

// The curve model, every power profile, the annual energy of every system and
// the savings: what one recalculation computes, without the window.
static void CoreMathematicsPass(benchmark::State& state)
{
    const CurveInputs inputs = fanInputs();
    const MotorData motor = *motorData(10, 15, 90, 96);
    const DutyHours hours
        = dutyHours(dutyCycleFrom100To10({ 0, 3, 9, 21, 23, 23, 16, 5, 0, 0 }), 8760);
    CurveModel model;
    SystemProfiles profiles;
    MatrixSet matrices;
    for (auto _ : state) {
        buildCurveModel(model, inputs, matrices);
        updateSurgeReference(model, true);
        computeSystemProfiles(Application::Fan, model, true, motor, profiles);
        for (SystemProfile* profile : { &profiles.Drive, &profiles.FanDamper, &profiles.Cycling,
                 &profiles.ConstantVolume, &profiles.GuideVane }) {
            const AnnualEnergy energy = annualEnergy(profile->InputPower, hours.atStep, 0.1);
            profile->AnnualEnergy = energy.perStep;
            profile->TotalEnergy = energy.total;
            profile->EnergyCost = energy.cost;
        }
        SavingsInput savings;
        savings.driveCost = 15000;
        savings.driveEnergyCost = profiles.Drive.EnergyCost;
        savings.compareEnergyCost = profiles.GuideVane.EnergyCost;
        savings.motorPower = 15;
        benchmark::DoNotOptimize(computeSavings(savings));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CoreMathematicsPass)->Unit(benchmark::kMicrosecond);

// Recalculate on an offscreen main window with a complete fan analysis:
// reading the fields, the model, the duty cycle, all profiles, the labels of
// step 5, the cost totals and the curve charts drawn twice.
static void RecalculateOnWindow(benchmark::State& state)
{
    QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
        QStringLiteral("SETUP"))
        .setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));

    ScriptedServices services;
    resetGlobalState();
    TFANFORM window(services);
    window.show();
    window.commands().FanAnalysisClick();
    for (const auto& [name, text] :
        { std::pair { "A120", "4" }, std::pair { "A121", "1" }, std::pair { "A123", "0.5" },
            std::pair { "A122", "10" }, std::pair { "A105", "15" }, std::pair { "A125", "15" },
            std::pair { "A104", "0.1" }, std::pair { "A109", "15000" } })
        window.findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
    Engine& engine = window.engine();
    engine.NoteSystemDataChange();
    engine.Recalculate();
    if (appState().SystemDataInvalid)
        state.SkipWithError("the analysis is not valid");

    for (auto _ : state)
        engine.Recalculate();
}
BENCHMARK(RecalculateOnWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

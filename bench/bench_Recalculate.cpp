// Every field the user leaves recalculates the whole analysis, so one pass of
// the mathematics and one recalculation of an analysis without a window must
// stay cheap.
#include "BenchMain.h"
#include "BenchSettings.h"
#include "cli/CliServices.h"
#include "FanStepTwo.h"
#include "core/analysis/Analysis.h"
#include "core/analysis/GlobalState.h"
#include "core/app/Matrix.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/CurveModel.h"
#include "core/engine/DutyCycle.h"
#include "core/engine/Energy.h"
#include "core/engine/Savings.h"
#include "core/engine/SystemProfile.h"

#include <QCoreApplication>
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
// the savings: what one recalculation computes, without the form.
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

// Recalculate on a new fan analysis without a window, its step-2 values typed
// in: the fields read, the model, the duty cycle, all profiles, the labels of
// the energy calculations, the cost totals and the curve charts' series
// filled twice.
static void RecalculateWithoutWindow(benchmark::State& state)
{
    BenchSettings settings;
    CliServices services;
    resetGlobalState();
    Analysis analysis(services);
    analysis.defineComponents();
    if (!analysis.create()) {
        state.SkipWithError("the analysis was not created");
        return;
    }
    analysis.start();
    analysis.commands().FanAnalysisClick();
    for (const auto& [name, text] : FanStepTwo)
        analysis.inputFields().typeAndLeave(QLatin1String(name), QLatin1String(text));

    // The typed analysis is complete: a recalculation writes its figures again.
    AnalysisForm& form = analysis.form();
    const QString label = QLatin1String(DriveEnergyLabel);
    const QString computed = form.text(label);
    form.setText(label, QString());
    analysis.engine().Recalculate();
    if (analysis.state().SystemDataInvalid || computed.isEmpty() || form.text(label) != computed) {
        state.SkipWithError("the typed analysis is not complete");
        return;
    }

    for (auto _ : state)
        analysis.engine().Recalculate();
    state.SetLabel(QStringLiteral("drive %1 kWh/year").arg(form.text(label)).toStdString());
}
BENCHMARK(RecalculateWithoutWindow)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}

// A person leaves a field of step 2 and waits for the window to follow: the
// exit check, the whole recalculation and every label and chart of the
// window updated. It must feel immediate.
#include "BenchMain.h"
#include "BenchSettings.h"
#include "cli/CliServices.h"
#include "FanStepTwo.h"
#include "core/analysis/GlobalState.h"
#include "core/text/TranslationTable.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <benchmark/benchmark.h>

namespace {

// Types a text into a field and leaves it with Tab, as a person does.
void typeAndTab(QLineEdit& field, const QString& text)
{
    field.setText(text);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &leave);
}

// Shows the wizard page that holds the field.
void showPageOf(TFANFORM& window, QLineEdit& field)
{
    auto* wizard = window.findChild<QTabWidget*>(QStringLiteral("CalcPanel"));
    for (int page = 0; wizard && page < wizard->count(); ++page)
        if (wizard->widget(page)->isAncestorOf(&field))
            wizard->setCurrentIndex(page);
}

} // namespace

// Leaves `name` with `first` and `second` in turn on a started fan analysis
// with its step-2 values typed in, on an offscreen main window showing step 2.
// With `painted` the events the exit posts (the charts' layouts and the
// repaint of the page shown) are handled too, as the window's event loop
// handles them before the person sees the result.
static void FieldExitInWindow(benchmark::State& state, const char* name, const char* first,
    const char* second, bool painted)
{
    BenchSettings settings;
    CliServices services;
    resetGlobalState();
    TFANFORM window(services);
    window.show();
    window.analysis().chooseLanguage(EnglishLanguage);
    window.commands().FanAnalysisClick();
    for (const auto& [step, text] : FanStepTwo)
        typeAndTab(*window.findChild<QLineEdit*>(QLatin1String(step)), QLatin1String(text));

    auto* field = window.findChild<QLineEdit*>(QLatin1String(name));
    auto* energy = window.findChild<QLabel*>(QLatin1String(DriveEnergyLabel));
    if (!field || !energy) {
        state.SkipWithError("the window lacks the field or the energy label");
        return;
    }
    showPageOf(window, *field);
    QApplication::processEvents();

    // Each of the two entries gives the drive's energy of its own.
    const QStringList texts { QLatin1String(first), QLatin1String(second) };
    QStringList figures;
    for (const QString& text : texts) {
        typeAndTab(*field, text);
        figures << energy->text();
    }
    if (window.analysis().state().SystemDataInvalid || figures.at(0).isEmpty()
        || figures.at(0) == figures.at(1)) {
        state.SkipWithError("the entries do not change the analysis");
        return;
    }

    qsizetype next = 0;
    for (auto _ : state) {
        typeAndTab(*field, texts.at(next));
        if (painted)
            QApplication::processEvents();
        next = 1 - next;
    }
    if (energy->text() != figures.at(1 - next))
        state.SkipWithError("the energy label did not follow the last entry");
}
BENCHMARK_CAPTURE(FieldExitInWindow, A120_design_head, "A120", "4", "4.5", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldExitInWindow, A120_design_head_painted, "A120", "4", "4.5", true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FieldExitInWindow, A122_shaft_power, "A122", "10", "11", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldExitInWindow, A122_shaft_power_painted, "A122", "10", "11", true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}

// The headless companion on many analysis files: how many files per second
// `ampelon-cli analyze` gets through in one call, and what one file costs
// inside it: a freshly started program, and one OpenAnalysis on the window.
#include "cli/AnalyzeCommand.h"
#include "cli/CliArguments.h"
#include "cli/CliMessageFilter.h"
#include "cli/CliProgram.h"
#include "core/files/AnalysisFileCommands.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The bundled example analyses.
QStringList exampleFiles()
{
    const QDir folder(QStringLiteral(AMPELON_EXAMPLES_DIR));
    QStringList files;
    for (const QString& name : folder.entryList({ QStringLiteral("*.DMC") }, QDir::Files))
        files << folder.filePath(name);
    return files;
}

// A private settings folder for the run, with the first start already done.
class BenchSettings
{
public:
    BenchSettings()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
            QStringLiteral("SETUP"))
            .setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

// One analyze call on range(0) files (the examples over and over), JSON
// written to memory: files per second is the figure to watch.
static void AnalyzeManyFiles(benchmark::State& state)
{
    BenchSettings settings;
    const QStringList examples = exampleFiles();
    if (examples.isEmpty()) {
        state.SkipWithError("no example analyses");
        return;
    }
    AnalyzeCommandLine command;
    command.language = 0;
    for (int i = 0; i < state.range(0); ++i)
        command.files << examples.at(i % examples.size());

    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (runAnalyze(command, out) != 0)
            state.SkipWithError("an example did not reach Energy Savings");
        benchmark::DoNotOptimize(out.data().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AnalyzeManyFiles)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// What every file starts from: the global state reset, the program's windows
// created and the main window shown.
static void FreshProgram(benchmark::State& state)
{
    BenchSettings settings;
    for (auto _ : state) {
        CliProgram program(0);
        benchmark::DoNotOptimize(program.created());
    }
}
BENCHMARK(FreshProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

// One OpenAnalysis of an example on the same window: the reading passes, the
// parameter table rebuilt, the fields filled and the analysis recalculated.
static void OpenAnalysisInWindow(benchmark::State& state)
{
    BenchSettings settings;
    const QStringList examples = exampleFiles();
    if (examples.isEmpty()) {
        state.SkipWithError("no example analyses");
        return;
    }
    CliProgram program(0);
    AnalysisFileCommands& commands = program.window().fileCommands();
    for (auto _ : state) {
        if (!commands.OpenAnalysis(examples.front()))
            state.SkipWithError("the example did not open");
        program.services().clearRecords();
    }
}
BENCHMARK(OpenAnalysisInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Energy Savings tab chosen after an open: one run of the page change handler.
static void EnergySavingsPageChange(benchmark::State& state)
{
    BenchSettings settings;
    const QStringList examples = exampleFiles();
    if (examples.isEmpty()) {
        state.SkipWithError("no example analyses");
        return;
    }
    CliProgram program(0);
    if (!program.window().fileCommands().OpenAnalysis(examples.front())) {
        state.SkipWithError("the example did not open");
        return;
    }
    for (auto _ : state)
        program.chooseEnergySavings();
}
BENCHMARK(EnergySavingsPageChange)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    installCliMessageFilter();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelon"));
    QApplication::setOrganizationName(QStringLiteral("VELMORA"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

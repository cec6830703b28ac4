// The headless companion on many analysis files: how many files per second
// `ampelon-cli analyze` gets through in one call, and what one file costs
// inside it: a freshly started program, then the file opened and the Energy
// Savings page chosen.
#include "BenchMain.h"
#include "BenchSettings.h"
#include "cli/AnalysisJson.h"
#include "cli/AnalyzeCommand.h"
#include "cli/CliMessageFilter.h"
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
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

} // namespace

// One analyze call on range(0) files (the examples over and over) in English,
// JSON written to memory: files per second is the figure to watch.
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

    qint64 written = 0;
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (runAnalyze(command, out) != 0)
            state.SkipWithError("an example did not reach Energy Savings");
        written = out.data().size();
        benchmark::DoNotOptimize(written);
    }
    state.counters["files/s"] = benchmark::Counter(
        double(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
    state.counters["JSON bytes/file"] = double(written) / double(state.range(0));
}
BENCHMARK(AnalyzeManyFiles)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What every file starts from: the global state reset, the analysis created
// and started, and its texts switched to English.
static void FreshProgram(benchmark::State& state)
{
    BenchSettings settings;
    for (auto _ : state) {
        CliProgram program(0);
        if (!program.created())
            state.SkipWithError("the analysis was not created");
    }
}
BENCHMARK(FreshProgram)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One file in a started program: OpenAnalysis of the next example (the
// reading passes, the parameter table rebuilt, the fields filled and the
// analysis recalculated), then the Energy Savings page chosen.
static void OpenAndChooseEnergySavings(benchmark::State& state)
{
    BenchSettings settings;
    const QStringList examples = exampleFiles();
    if (examples.isEmpty()) {
        state.SkipWithError("no example analyses");
        return;
    }
    CliProgram program(0);
    Analysis& analysis = program.analysis();
    qsizetype next = 0;
    for (auto _ : state) {
        if (!analysis.fileCommands().OpenAnalysis(examples.at(next)))
            state.SkipWithError("an example did not open");
        program.chooseEnergySavings();
        if (!AnalysisJson::reachedEnergySavings(analysis.form()))
            state.SkipWithError("an example did not reach Energy Savings");
        program.services().clearRecords();
        next = (next + 1) % examples.size();
    }
}
BENCHMARK(OpenAndChooseEnergySavings)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    installCliMessageFilter();
    return runBenchmarks<QCoreApplication>(argc, argv);
}

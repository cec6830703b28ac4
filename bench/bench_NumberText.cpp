// Every figure the windows show goes through the number text, so it must stay cheap.
#include "core/app/AppState.h"
#include "core/text/NumberText.h"

#include <benchmark/benchmark.h>

static void FormatFixedTwoDecimals(benchmark::State& state)
{
    appState().DecimalChar = QLatin1Char(',');
    appState().ThousandChar = QChar(0x00A0);
    double x = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFixed(2, x));
        x += 0.01;
    }
}
BENCHMARK(FormatFixedTwoDecimals);

static void TextToRealGrouped(benchmark::State& state)
{
    appState().DecimalChar = QLatin1Char('.');
    appState().ThousandChar = QLatin1Char(',');
    const QString text = QStringLiteral("1,234,567.89");
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToReal(text));
}
BENCHMARK(TextToRealGrouped);

// The report of one analysis: building it and writing its PDF, against a
// bare PDF writer that draws the same texts and charts straight away (what
// the report model itself costs), and the preview's first page.
#include "BenchMain.h"
#include "BenchSettings.h"
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"
#include "core/report/ReportChartPainter.h"
#include "core/report/ReportFonts.h"
#include "core/report/ReportRenderer.h"
#include "core/report/TOVRV.h"
#include "core/report/export/ExportSettings.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

// The first fan example, at the Energy Savings step.
struct ExampleAnalysis
{
    BenchSettings settings;
    CliProgram program { 2 };
    bool ready = false;

    ExampleAnalysis()
    {
        const QString file = QDir(QStringLiteral(AMPELON_EXAMPLES_DIR))
                                 .filePath(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        ready = program.created() && program.analysis().fileCommands().OpenAnalysis(file);
        if (ready)
            program.chooseEnergySavings();
    }
};

// Every text and chart of a report with its place on the sheet, as a bare
// writer would have them at hand.
struct Drawn
{
    QPointF origin;
    ReportItem item;
};

QList<Drawn> flatten(const ReportDocument& report, const QList<ReportPage>& pages, int page)
{
    QList<Drawn> drawn;
    for (const ReportPage::Placed& placed : pages.at(page).bands)
        for (const ReportItem& item : report.bands.at(placed.band).items)
            if (item.enabled && (item.hasChart || !item.text().trimmed().isEmpty()))
                drawn.append(
                    { QPointF(ReportUnits::margin, ReportUnits::margin + placed.top), item });
    return drawn;
}

} // namespace

// BuildReport and the whole PDF written to memory.
static void ReportToPdf(benchmark::State& state)
{
    ExampleAnalysis example;
    if (!example.ready) {
        state.SkipWithError("the example did not open");
        return;
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto report = BuildReport(example.program.analysis());
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        const ReportRenderer renderer(report->REP1());
        renderer.writePdf(pdf, ExportSettings().pages(renderer.pageCount()));
        bytes = pdf.size();
    }
    state.counters["PDF bytes"] = double(bytes);
}
BENCHMARK(ReportToPdf)->Unit(benchmark::kMillisecond);

// The same pages drawn on a bare PDF writer from texts and charts at hand:
// no report built, no layout, one drawText or chart per item.
static void BarePdfWriter(benchmark::State& state)
{
    ExampleAnalysis example;
    if (!example.ready) {
        state.SkipWithError("the example did not open");
        return;
    }
    const auto report = BuildReport(example.program.analysis());
    const QList<ReportPage> pages = layoutPages(report->REP1());
    QList<QList<Drawn>> content;
    for (int page = 0; page < pages.size(); ++page)
        content << flatten(report->REP1(), pages, page);
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        painter.scale(600 / ReportUnits::perInch, 600 / ReportUnits::perInch);
        for (int page = 0; page < content.size(); ++page) {
            if (page > 0)
                writer.newPage();
            for (const Drawn& one : content.at(page)) {
                const QRectF place = one.item.geometry.translated(one.origin);
                if (one.item.hasChart) {
                    ReportChartPainter::draw(painter, place, one.item.chart);
                    continue;
                }
                painter.setFont(ReportFonts::font(one.item.font, painter));
                painter.drawText(place, int(one.item.alignment), one.item.text());
            }
        }
    }
}
BENCHMARK(BarePdfWriter)->Unit(benchmark::kMillisecond);

// The preview's first page: the report built and its first page drawn at
// the screen's resolution.
static void PreviewFirstPage(benchmark::State& state)
{
    ExampleAnalysis example;
    if (!example.ready) {
        state.SkipWithError("the example did not open");
        return;
    }
    for (auto _ : state) {
        const auto report = BuildReport(example.program.analysis());
        const QImage page = ReportRenderer(report->REP1()).pageImage(0, 96);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(PreviewFirstPage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}

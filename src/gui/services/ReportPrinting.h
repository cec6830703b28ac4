#pragma once

class QPrinter;
struct ChartData;
struct ReportDocument;

// Printing on a printer the user chose: the report page by page, a chart
// of the analysis as a page of its own. False when the job could not start
// or the printer reports it failed or was aborted.
namespace ReportPrinting {

// Every page of the report on US Letter, the whole sheet: the report's
// layout carries its own margins. The job is named after the report's title.
bool printReport(QPrinter& printer, const ReportDocument& report);

// The chart over the printable area of one page, in the printer's
// orientation, inside a margin of half an inch.
bool printChart(QPrinter& printer, const ChartData& chart);

} // namespace ReportPrinting

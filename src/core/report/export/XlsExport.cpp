/*
 * Turns the placed texts into the cells of a workbook: left edges become columns, changes of line
 * become rows, and each cell is written as a number when readFigure finds a figure in it, as text
 * otherwise. Widths and row heights are gathered while the cells are written and set after them. A
 * separate function moves named items to fixed places; ExportToXls does not call it, so a caller
 * who wants that layout applies it before the export.
 */
#include "core/report/export/XlsExport.h"

#include "core/report/ReportFonts.h"
#include "core/report/export/BiffWorkbook.h"
#include "core/report/export/ExportFile.h"
#include "core/report/export/PlacedContent.h"
#include "core/report/export/ReportFigure.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

// Left edges closer than this (in 1/96 inch) make one column.
constexpr double sameColumn = 4;
// Room beside a figure in its cell, so that it is shown and not "###".
constexpr double figurePadding = 8;
// The default row holds text up to 10 points; a row with larger text is
// this many times its size high.
constexpr double defaultRowPoints = 10;
constexpr double lineSpacing = 1.3;

// The columns' left edges: the distinct left edges of the texts' items, an
// edge within sameColumn of a column's edge joining that column.
QList<double> columnEdges(const QList<PlacedText>& texts)
{
    QList<double> lefts;
    for (const PlacedText& text : texts)
        lefts << text.item->geometry.left();
    std::sort(lefts.begin(), lefts.end());
    QList<double> edges;
    // The distance is measured from the edge that opened the column, so near edges do not chain:
    // 50, 53 and 55 give the columns 50 and 55.
    for (double left : lefts)
        if (edges.isEmpty() || left - edges.last() > sameColumn)
            edges << left;
    return edges;
}

int columnOf(const QList<double>& edges, double left)
{
    // With edges 50 and 55, a left edge of 53 falls in column 0. Only a place left of the first
    // edge would give -1, and the edges came from these same texts.
    return int(std::upper_bound(edges.begin(), edges.end(), left) - edges.begin()) - 1;
}

// A cell's text and the first text placed in it, whose item gives the style.
struct CellText
{
    QString text;
    const PlacedText* first = nullptr;
};

BiffWorkbook::CellStyle cellStyle(const ReportItem& item)
{
    BiffWorkbook::CellStyle style;
    style.fontFamily = ReportFonts::documentFamily(item.font.family);
    style.pointSize = item.font.pointSize;
    style.bold = item.font.bold;
    style.color = item.color;
    style.alignment = item.alignment & Qt::AlignHorizontal_Mask;
    return style;
}

} // namespace

void arrangeForSpreadsheet(ReportDocument& report)
{
    const auto change = [&report](std::initializer_list<const char*> names,
                            const std::function<void(ReportItem&)>& how) {
        // Names the report does not have are skipped.
        for (const char* name : names)
            if (ReportItem* item = report.item(QLatin1String(name)))
                how(*item);
    };
    // moveLeft shifts an item and keeps its width; items given the same left edge share a column.
    const auto left = [](double edge) {
        return [edge](ReportItem& item) {
            item.geometry.moveLeft(edge);
        };
    };
    change({ "Footer2", "Footer3" }, [](ReportItem& item) { item.setText(QString()); });
    change({ "COSTSAVINGSLIST2", "DRIVESYSTEM2" }, left(100));
    change({ "DRIVESYSTEM2A" }, left(550));
    change({ "PAYBACKMEMO2" }, [](ReportItem& item) {
        item.geometry.setWidth(140);
        item.geometry.moveLeft(500);
    });
    change(
        { "DRIVESYSTEMA", "DRIVESYSTEM2" }, [](ReportItem& item) { item.geometry.moveTop(828); });
    change({ "DUTYCYCLE", "FLOWTIMEHRS", "Line01" }, left(368));
    change({ "DATATITLE2", "MOTORDATA2", "DRIVEDATA2", "ELECDATA2" }, left(120));
    change({ "FL1", "TL1", "TL2" }, [](ReportItem& item) { item.alignment = Qt::AlignLeft; });
}

bool ExportToXls(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings)
{
    const PlacedContent content = placedContent(report, settings);
    if (content.pages.isEmpty())
        return false;
    const QList<double> edges = columnEdges(content.texts);
    // Ordered by row, then column. The cells point into content.texts, so content must stay
    // unchanged while they are in use.
    std::map<std::pair<int, int>, CellText> cells;
    int row = -1;
    const PlacedText* previous = nullptr;
    for (const PlacedText& text : content.texts) {
        if (!previous || text.line != previous->line) {
            const bool newBand
                = previous && (text.page != previous->page || text.band != previous->band);
            // Rows start at 0, as the first text adds 1 to -1; a new band or page adds 2 and so
            // leaves an empty row between.
            row += newBand ? 2 : 1;
        }
        previous = &text;
        CellText& cell = cells[{ row, columnOf(edges, text.item->geometry.left()) }];
        if (cell.first) {
            // Texts of one line whose left edges fall in the same column meet here; joining them
            // with a space keeps them all.
            cell.text += QLatin1Char(' ') + text.text;
        } else {
            cell.text = text.text;
            cell.first = &text;
        }
    }

    const QString title = report.title.trimmed();
    BiffWorkbook workbook(title.isEmpty() ? QStringLiteral("Report") : title);
    QList<double> widths(edges.size());
    // The last column has no next edge, so it starts at 0 and grows with its texts below.
    for (qsizetype column = 0; column + 1 < edges.size(); ++column)
        widths[column] = edges.at(column + 1) - edges.at(column);
    std::map<int, double> largestText; // points, by row
    for (const auto& [place, cell] : cells) {
        BiffWorkbook::CellStyle style = cellStyle(*cell.first->item);
        largestText[place.first] = std::max(largestText[place.first], style.pointSize);
        const std::optional<ReportFigure> figure = readFigure(cell.text);
        double& width = widths[place.second];
        if (place.second + 1 == edges.size())
            width = std::max(width, cell.first->textWidth);
        if (figure) {
            style.numberFormat = figure->format;
            // A long text can run over into an empty cell beside it, but a number cannot: with 70
            // units to the next edge, a figure 66 wide makes the column 74.
            width = std::max(width, cell.first->textWidth + figurePadding);
            workbook.setNumber(place.first, place.second, figure->value, style);
        } else {
            workbook.setText(place.first, place.second, cell.text, style);
        }
    }
    for (qsizetype column = 0; column < widths.size(); ++column)
        workbook.setColumnWidth(int(column), widths.at(column));
    // A largest size of 14 points makes the row 18.2 high; rows of up to 10 points keep the
    // default height.
    for (const auto& [row, points] : largestText)
        if (points > defaultRowPoints)
            workbook.setRowHeight(row, points * lineSpacing);
    return writeFileSafely(fileName, [&](QIODevice& device) { return workbook.write(device); });
}

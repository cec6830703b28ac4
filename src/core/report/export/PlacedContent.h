#pragma once

#include "core/report/ReportModel.h"
#include "core/report/export/ExportSettings.h"

#include <QList>
#include <QRectF>
#include <QString>

// What the report prints and where, as the text formats (RTF, spreadsheet,
// plain text) read it: every line of text and every picture, chart and frame
// on its page. Places are in layout units (1/96 inch) from the sheet's top
// left corner, margins included, exactly where the renderer draws them.

// One line of text: a label's text or one line of a memo.
struct PlacedText
{
    int page = 1; // from 1
    int band = 0; // index into ReportDocument::bands
    // The lines of text counted from 0 through the chosen pages: texts side
    // by side on a page share their line.
    int line = 0;
    const ReportItem* item = nullptr; // its font, colour and alignment
    QString text;
    // Where the line is printed: the item's room for it, or for a label as
    // wide as its text the text's own extent.
    QRectF box;
    double textWidth = 0; // the width of the text in its font, on one line
    bool wraps = false; // a label that wraps its words inside box
};

// A picture, a chart or a frame (ReportItem kinds Image, Chart, Shape).
struct PlacedGraphic
{
    int page = 1; // from 1
    int band = 0;
    const ReportItem* item = nullptr;
    QRectF box;
};

// The report's content on the chosen pages. The items point into the
// report, which must outlive this.
struct PlacedContent
{
    int pageCount = 0; // of the whole report
    QList<int> pages; // the chosen ones, from 1

    // In reading order: page by page, band by band, each band's lines from
    // top to bottom, the texts of a line from left to right.
    QList<PlacedText> texts;
    // Page by page, in the order they are drawn (later ones on top).
    QList<PlacedGraphic> graphics;
};

// Lays the report out on its pages (layoutPages) and lists what each of the
// pages the settings choose shows. Disabled items, blank texts and graphics
// of no size print nothing and are left out.
PlacedContent placedContent(const ReportDocument& report, const ExportSettings& settings = {});

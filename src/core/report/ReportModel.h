#pragma once

#include "core/form/ChartData.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// The energy analysis report as a page description, without a painter: bands
// of items at their places in layout units of 1/96 inch, relative to the
// band. A report is built for one output and then dropped.
namespace ReportUnits {
constexpr double perInch = 96;
constexpr double pageWidth = 8.5 * perInch; // US Letter, portrait
constexpr double pageHeight = 11 * perInch;
constexpr double margin = 0.5 * perInch; // on all four sides
constexpr double printableWidth = pageWidth - 2 * margin; // 720
constexpr double printableHeight = pageHeight - 2 * margin; // 960
} // namespace ReportUnits

// A font as the layout names it; the renderer finds the installed face.
struct ReportFont
{
    QString family;
    double pointSize = 8;
    bool bold = false;

    bool operator==(const ReportFont&) const = default;
};

struct ReportItem
{
    enum class Kind { Label, Memo, Image, Shape, Chart };

    QString name;
    Kind kind = Kind::Label;
    QRectF geometry; // left, top, width, height
    // A label shows its first line; a memo every line, one under the other.
    QStringList lines;
    ReportFont font;
    QColor color = Qt::black; // of the text, or of a shape's frame
    Qt::Alignment alignment = Qt::AlignLeft;
    // A label as wide as its text: a left-aligned one keeps its left edge,
    // a right-aligned one its right edge.
    bool autoSize = false;
    QImage image; // stretched over the item
    ChartData chart; // drawn in the item when hasChart
    bool hasChart = false;
    bool enabled = true; // a disabled item prints nothing

    // A label's text; a memo's lines joined by line breaks.
    QString text() const;
    void setText(const QString& text);
    // A label shows nothing; a memo keeps its place with one line " ".
    void blank();
};

struct ReportBand
{
    QString name;
    double height = 0;
    bool enabled = true;
    bool startsNewPage = false;
    QList<ReportItem> items;
};

// The bands in their printing order and the title of the report (the
// preview's caption and the print job's name).
struct ReportDocument
{
    QString title;
    QList<ReportBand> bands;

    ReportBand* band(const QString& name);
    const ReportBand* band(const QString& name) const;
    // The item of the given name in any band; nullptr when there is none.
    ReportItem* item(const QString& name);
    const ReportItem* item(const QString& name) const;
};

// One printed page: the bands on it and where each starts, measured from the
// top of the printable area.
struct ReportPage
{
    struct Placed
    {
        int band = 0; // index into ReportDocument::bands
        double top = 0;
    };
    QList<Placed> bands;
};

// Lays the enabled bands of a report out on pages, none split: a band that
// starts a new page, or one that does not fit below the one before, begins
// the next page. A band of no height prints nothing. A band taller
// than a page fills its page and keeps every item at its place.
QList<ReportPage> layoutPages(const ReportDocument& report);

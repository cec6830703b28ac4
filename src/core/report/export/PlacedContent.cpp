/*
 * Lists the texts and graphics of the chosen pages with their places on the sheet. placedContent
 * walks pages, bands and items: placeTexts measures labels and memos and appends their lines,
 * graphics are appended in drawing order, and readBand then sorts and numbers the texts the band
 * has just added. One line counter runs through all of it, so texts of different bands never share
 * a line number.
 */
#include "core/report/export/PlacedContent.h"

#include "core/report/ReportFonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

// Texts whose tops lie less than this apart (about half a line of 8 pt) are
// read as one line of the page.
constexpr double sameLine = 6;

// Measures texts in layout units, as the renderer lays them out: on a
// device of 96 dots per inch one layout unit is one pixel.
class TextMeasure
{
public:
    TextMeasure()
        : m_device(1, 1, QImage::Format_RGB32)
    {
        // 96 / 0.0254 rounds to 3780 dots per metre, which Qt reads back as 96 dots per inch. One
        // pixel is enough, as nothing is drawn.
        m_device.setDotsPerMeterX(qRound(ReportUnits::perInch / 0.0254));
        m_device.setDotsPerMeterY(qRound(ReportUnits::perInch / 0.0254));
        m_painter.begin(&m_device);
    }

    QFontMetricsF metrics(const ReportFont& font)
    {
        return QFontMetricsF(ReportFonts::font(font, m_painter), &m_device);
    }

private:
    // Declared before the painter, so that it is destroyed after it.
    QImage m_device;
    QPainter m_painter;
};

bool blankText(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The texts of one item on a page, as the renderer places them.
void placeTexts(const ReportItem& item, QPointF origin, TextMeasure& measure, PlacedText on,
    QList<PlacedText>& texts)
{
    const QFontMetricsF metrics = measure.metrics(item.font);
    const double lineHeight = metrics.height();
    on.item = &item;
    if (item.kind == ReportItem::Kind::Memo) {
        double top = item.geometry.top();
        for (const QString& line : item.lines) {
            if (!blankText(line)) {
                on.text = line;
                on.textWidth = metrics.horizontalAdvance(line);
                on.box = QRectF(item.geometry.left(), top, item.geometry.width(), lineHeight)
                             .translated(origin);
                texts << on;
            }
            top += lineHeight;
        }
        return;
    }
    on.text = item.text();
    if (blankText(on.text))
        return;
    on.textWidth = metrics.horizontalAdvance(on.text);
    QRectF box = item.geometry;
    // A label that sizes itself, or has no width, takes the width of its text. Right-aligned ones
    // keep their right edge: from 100 to 150 with a text 80 wide, the box runs from 70 to 150.
    // Others keep their left edge.
    if (item.autoSize || box.width() <= 0) {
        if (item.alignment & Qt::AlignRight)
            box.setLeft(box.right() - on.textWidth);
        else
            box.setWidth(on.textWidth);
    }
    on.wraps = !item.autoSize && box.height() >= 2 * lineHeight;
    if (!on.wraps)
        box.setHeight(lineHeight);
    on.box = box.translated(origin);
    texts << on;
}

bool printsGraphic(const ReportItem& item)
{
    if (item.geometry.width() <= 0 || item.geometry.height() <= 0)
        return false;
    switch (item.kind) {
    case ReportItem::Kind::Image:
        return !item.image.isNull();
    case ReportItem::Kind::Chart:
        return item.hasChart;
    case ReportItem::Kind::Shape:
        return true;
    default:
        return false;
    }
}

// Numbers the lines of one band's texts and puts them in reading order.
void readBand(QList<PlacedText>::iterator first, QList<PlacedText>::iterator last, int& line)
{
    // Sorting by top first lets the search below stop at the first text too far down to belong to
    // the line.
    std::stable_sort(first, last,
        [](const PlacedText& a, const PlacedText& b) { return a.box.top() < b.box.top(); });
    for (auto begin = first; begin != last;) {
        // Distance is measured from the line's topmost text, not from the neighbour: tops of 0, 5
        // and 10 make two lines, 0 with 5 and then 10 alone. The first text always belongs to its
        // own line, so the loop moves on.
        const double top = begin->box.top();
        auto end = std::find_if(begin, last,
            [top](const PlacedText& text) { return text.box.top() - top >= sameLine; });
        std::stable_sort(begin, end,
            [](const PlacedText& a, const PlacedText& b) { return a.box.left() < b.box.left(); });
        for (auto text = begin; text != end; ++text)
            text->line = line;
        ++line;
        begin = end;
    }
}

} // namespace

PlacedContent placedContent(const ReportDocument& report, const ExportSettings& settings)
{
    PlacedContent content;
    const QList<ReportPage> pages = layoutPages(report);
    content.pageCount = int(pages.size());
    content.pages = settings.pages(content.pageCount);
    TextMeasure measure;
    int line = 0;
    for (int page = 0; page < pages.size(); ++page) {
        // Skipped pages are laid out all the same, so page numbers and pageCount are those of the
        // whole report.
        if (!content.pages.contains(page + 1))
            continue;
        for (const ReportPage::Placed& placed : pages.at(page).bands) {
            // Item geometry counts from its band, and the band's top from the margin.
            const QPointF origin(ReportUnits::margin, ReportUnits::margin + placed.top);
            // An index rather than an iterator, because appending texts may move the list's
            // storage.
            const qsizetype bandStart = content.texts.size();
            PlacedText on;
            on.page = page + 1;
            on.band = placed.band;
            for (const ReportItem& item : report.bands.at(placed.band).items) {
                if (!item.enabled)
                    continue;
                if (item.kind == ReportItem::Kind::Label || item.kind == ReportItem::Kind::Memo)
                    placeTexts(item, origin, measure, on, content.texts);
                else if (printsGraphic(item))
                    content.graphics << PlacedGraphic { page + 1, placed.band, &item,
                        item.geometry.translated(origin) };
            }
            readBand(content.texts.begin() + bandStart, content.texts.end(), line);
        }
    }
    return content;
}

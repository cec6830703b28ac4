/*
 * Paints one chart through QPainter in a single pass from the frame inwards. draw measures the
 * texts with the fonts it will use, cuts the strips for title, legend and axes off the free
 * rectangle, and gives the rest to the plot. Range then turns data values into painter coordinates
 * for the grid, bars, lines and ticks, so these line up with one another. A chart with categories
 * or bar values gets evenly spaced slots along the bottom instead of a numeric scale. The order of
 * painting matters: grid first, then bars, lines, the plot's frame and the labels.
 */
#include "core/report/ReportChartPainter.h"

#include "core/charts/AxisScale.h"
#include "core/report/ReportFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

// The chart is laid out from its frame inwards: the title on top, the legend
// at the bottom, above it the bottom axis' title and labels, the left axis'
// title and labels at the left; the plot takes what is left. Every text is
// measured in the painter's units and shortened where it would not fit.

namespace {

constexpr double frameWidth = 0.75;
constexpr double padding = 4; // inside the frame
constexpr double gap = 3; // between a text and what it belongs to
constexpr double tickLength = 3;
// A line of the window's width in pixels is drawn a little thinner on paper,
// where the chart is smaller than on the screen.
constexpr double lineScale = 0.75;
// The bars of a category take this share of its width, as the window's duty bars.
constexpr double barShare = 0.6;
constexpr double hatchStep = 4;

const QColor frameColour(0x70, 0x70, 0x70);
const QColor gridColour(0xdc, 0xdc, 0xdc);
const QColor axisColour(0x30, 0x30, 0x30);
// A series the window gives no colour of its own takes one of its chart
// theme (Qt Charts' light theme), in the order of the series.
const QColor themeColours[] = { QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53),
    QColor(0xf6, 0xa6, 0x25), QColor(0x6d, 0x5f, 0xd5), QColor(0xbf, 0x59, 0x3e) };

struct Fonts
{
    QFont title;
    QFont axisTitle;
    QFont label;
};

// An axis' range; one that is empty or not finite is taken from its minimum
// to one more.
struct Range
{
    double low = 0;
    double high = 1;

    explicit Range(const ChartAxis& axis)
    {
        // The minimum is settled first because the maximum is judged against it. A range of 5 to 5
        // becomes 5 to 6, and one with no finite minimum and a maximum of -2 becomes 0 to 1.
        if (std::isfinite(axis.minimum))
            low = axis.minimum;
        high = std::isfinite(axis.maximum) && axis.maximum > low ? axis.maximum : low + 1;
    }
    // The value's place between `from` (at low) and `to` (at high).
    double map(double value, double from, double to) const
    {
        // Nothing is clamped, so a value off the axis lands outside the plot and the caller has to
        // clip. Vertical axes pass the bottom as `from`: on a range of 0 to 100, the value 25
        // between 200 and 100 lands at 175.
        return from + (value - low) / (high - low) * (to - from);
    }
};

using Tick = AxisScale::Tick;

double widest(const QFontMetricsF& metrics, const QList<Tick>& ticks)
{
    double width = 0;
    for (const Tick& tick : ticks)
        width = std::max(width, metrics.horizontalAdvance(tick.label));
    return width;
}

// Every how many labels one is shown, so that neighbours keep a gap.
qsizetype labelStride(double labelSize, double spacing)
{
    if (spacing <= 0)
        return 1;
    // A label 20 wide at a spacing of 10 needs 26 with its gaps, so every third one is shown.
    return std::max<qsizetype>(1, qsizetype(std::ceil((labelSize + 2 * gap) / spacing)));
}

QColor colourOf(const ChartData& chart, const ChartSeries& series)
{
    if (series.colour.isValid())
        return series.colour;
    // The place in the list comes from the address, so `series` must be an element of chart.series
    // itself and not a copy. The sixth series takes the first theme colour again.
    const qsizetype index = &series - chart.series.constData();
    return themeColours[size_t(index) % std::size(themeColours)];
}

bool isBarChart(const ChartData& chart)
{
    return !chart.bottom.categories.isEmpty()
        || std::any_of(chart.series.begin(), chart.series.end(),
            [](const ChartSeries& one) { return !one.bars.isEmpty(); });
}

// The groups of bars: one per category, and one per value of the longest series.
qsizetype categoryCount(const ChartData& chart)
{
    // Three category names and a series of five bars make five groups. The result is at least 1
    // because the plot's width is divided by it.
    qsizetype count = chart.bottom.categories.size();
    for (const ChartSeries& one : chart.series)
        count = std::max(count, one.bars.size());
    return std::max<qsizetype>(count, 1);
}

// Tick values are the group numbers from 0; draw moves each to the middle of its slot. A group
// without a name shows its number counted from 1, so with three names the fourth group reads 4.
QList<Tick> categoryTicks(const ChartData& chart)
{
    QList<Tick> ticks;
    const qsizetype count = categoryCount(chart);
    for (qsizetype i = 0; i < count; ++i)
        ticks.append({ double(i),
            i < chart.bottom.categories.size() ? chart.bottom.categories.at(i)
                                               : QString::number(i + 1) });
    return ticks;
}

void hatch(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(colour, 0.6));
    const double height = rect.height();
    // Each step draws one line down to the left and its mirror image. The run goes past the width
    // by the height so that the slanted lines reach the far bottom corner: a rectangle 20 by 10
    // takes steps from 0 to 28.
    for (double d = 0; d <= rect.width() + height; d += hatchStep) {
        painter.drawLine(
            QPointF(rect.left() + d, rect.top()), QPointF(rect.left() + d - height, rect.bottom()));
        painter.drawLine(QPointF(rect.right() - d, rect.top()),
            QPointF(rect.right() - d + height, rect.bottom()));
    }
    painter.restore();
}

// A bar, or a legend's sample of it, in the look of its series: the duty
// cycle blue when its shares are complete, cross-hatched red when not.
void drawBar(QPainter& painter, const QRectF& rect, const ChartSeries& series, const QColor& colour)
{
    painter.save();
    switch (series.look) {
    case ChartSeries::Look::Normal:
        painter.setPen(QPen(colour.darker(140), 0.5));
        painter.setBrush(colour);
        painter.drawRect(rect);
        break;
    case ChartSeries::Look::Complete:
        painter.setPen(QPen(Qt::black, 0.5));
        painter.setBrush(QColor(Qt::blue));
        painter.drawRect(rect);
        break;
    case ChartSeries::Look::Incomplete:
        hatch(painter, rect, Qt::red);
        painter.setPen(QPen(Qt::red, 0.75));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        break;
    }
    painter.restore();
}

QPen linePen(const ChartSeries& series, const QColor& colour)
{
    QPen pen(colour, std::max(series.lineWidth, 1.0) * lineScale);
    pen.setStyle(series.dashed ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void drawLine(QPainter& painter, const QRectF& plot, const ChartData& chart,
    const ChartSeries& series, const Range& x, const Range& y)
{
    const QColor colour = colourOf(chart, series);
    QPainterPath path;
    bool broken = true;
    QList<QPointF> dots;
    for (const QPointF& point : series.points) {
        // A point that is not finite lifts the pen: points 1, 2, NaN, 4, 5 give two strokes, 1 to
        // 2 and 4 to 5. A lone point between two gaps gets no stroke and shows only as a dot, if
        // dots are on.
        if (!std::isfinite(point.x()) || !std::isfinite(point.y())) {
            broken = true;
            continue;
        }
        const QPointF at(x.map(point.x(), plot.left(), plot.right()),
            y.map(point.y(), plot.bottom(), plot.top()));
        if (broken)
            path.moveTo(at);
        else
            path.lineTo(at);
        broken = false;
        dots.append(at);
    }
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setPen(linePen(series, colour));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // The clip ends here, since it would cut the dots on the plot's edge in half.
    painter.restore();
    if (!series.pointsShown)
        return;
    // Whole dots at the points on the plot, also on its edges.
    const double radius = std::max(series.lineWidth, 1.0) * lineScale * 1.3;
    // The half unit of tolerance keeps points that rounding puts just off the edge; points farther
    // out get no dot.
    const QRectF onPlot = plot.adjusted(-0.5, -0.5, 0.5, 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPointF& dot : std::as_const(dots))
        if (onPlot.contains(dot))
            painter.drawEllipse(dot, radius, radius);
}

void drawBars(QPainter& painter, const QRectF& plot, const ChartData& chart, const Range& y)
{
    QList<const ChartSeries*> shown;
    for (const ChartSeries& one : chart.series)
        if (one.visible && !one.bars.isEmpty())
            shown.append(&one);
    if (shown.isEmpty())
        return;
    // Slots follow all series, bars only the visible ones. At a width of 300 with three categories
    // and two visible series, a slot is 100 and a bar 30, leaving 20 free on either side; the
    // second bar of the second category starts at 150.
    const double slot = plot.width() / double(categoryCount(chart));
    const double barWidth = slot * barShare / double(shown.size());
    // Bars grow from zero, or from the nearer end of an axis that leaves zero out: on 10 to 50
    // they start at 10. A negative value puts its top below the base, hence the min and max
    // further down.
    const double base = y.map(std::clamp(0.0, y.low, y.high), plot.bottom(), plot.top());
    for (qsizetype s = 0; s < shown.size(); ++s) {
        const ChartSeries& series = *shown.at(s);
        for (qsizetype i = 0; i < series.bars.size(); ++i) {
            const double value = series.bars.at(i);
            // A zero bar would still leave its outline as a line on the base, so it is skipped
            // like a value that is not finite.
            if (!std::isfinite(value) || value == 0)
                continue;
            const double left
                = plot.left() + slot * double(i) + slot * (1 - barShare) / 2 + barWidth * double(s);
            const double top = y.map(value, plot.bottom(), plot.top());
            drawBar(painter,
                QRectF(QPointF(left, std::min(top, base)),
                    QPointF(left + barWidth, std::max(top, base))),
                series, colourOf(chart, series));
        }
    }
}

struct LegendEntry
{
    const ChartSeries* series;
    QString text;
    double width;
};

constexpr double legendSample = 14;
constexpr double legendSpacing = 10;

// The legend's rows, each as wide as the room allows.
QList<QList<LegendEntry>> legendRows(
    const ChartData& chart, const QFontMetricsF& metrics, double roomWidth)
{
    QList<QList<LegendEntry>> rows;
    if (!chart.legendShown)
        return rows;
    double rowWidth = 0;
    for (const ChartSeries& one : chart.series) {
        const QString name = one.legend.trimmed();
        if (!one.visible || name.isEmpty())
            continue;
        const QString text
            = metrics.elidedText(name, Qt::ElideRight, roomWidth - legendSample - gap);
        const double width = legendSample + gap + metrics.horizontalAdvance(text);
        // In a room of 200, entries of 90, 90 and 50 fill a first row of 190 and put the third on
        // a second row, as 190 + 10 + 50 is too wide.
        if (rows.isEmpty() || rowWidth + legendSpacing + width > roomWidth) {
            rows.append(QList<LegendEntry>());
            rowWidth = width;
        } else {
            rowWidth += legendSpacing + width;
        }
        rows.last().append(LegendEntry { &one, text, width });
    }
    return rows;
}

void drawLegend(QPainter& painter, const QList<QList<LegendEntry>>& rows, const ChartData& chart,
    const QRectF& room, double top, double rowHeight)
{
    for (const QList<LegendEntry>& row : rows) {
        // Starting one spacing below zero cancels the one counted before the first entry: widths
        // 60 and 40 give 110.
        double width = -legendSpacing;
        for (const LegendEntry& entry : row)
            width += legendSpacing + entry.width;
        double left = room.center().x() - width / 2;
        const double middle = top + rowHeight / 2;
        for (const LegendEntry& entry : row) {
            const ChartSeries& series = *entry.series;
            const QColor colour = colourOf(chart, series);
            // A series with points and no bars shows a piece of its line; others, even one without
            // data, show a square in the look of their bars.
            if (series.bars.isEmpty() && !series.points.isEmpty()) {
                painter.setPen(linePen(series, colour));
                painter.drawLine(QPointF(left, middle), QPointF(left + legendSample, middle));
            } else {
                const double side = rowHeight * 0.6;
                drawBar(painter,
                    QRectF(left + (legendSample - side) / 2, middle - side / 2, side, side), series,
                    colour);
            }
            painter.setPen(axisColour);
            painter.drawText(QRectF(left + legendSample + gap, top, entry.width, rowHeight),
                Qt::AlignLeft | Qt::AlignVCenter, entry.text);
            left += entry.width + legendSpacing;
        }
        top += rowHeight;
    }
}

} // namespace

void ReportChartPainter::draw(
    QPainter& painter, const QRectF& area, const ChartData& chart, double pointSize)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const auto font = [&painter](double size, bool bold) {
        return ReportFonts::font(ReportFont { QStringLiteral("Tahoma"), size, bold }, painter);
    };
    const Fonts fonts { font(pointSize + 1, true), font(pointSize, true), font(pointSize, false) };
    const QFontMetricsF titleMetrics(fonts.title, painter.device());
    const QFontMetricsF axisTitleMetrics(fonts.axisTitle, painter.device());
    const QFontMetricsF labelMetrics(fonts.label, painter.device());
    const double labelHeight = labelMetrics.height();
    const double axisTitleHeight = axisTitleMetrics.height();

    painter.setPen(QPen(frameColour, frameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        area.adjusted(frameWidth / 2, frameWidth / 2, -frameWidth / 2, -frameWidth / 2));
    QRectF room = area.adjusted(padding, padding, -padding, -padding);

    // The title on top, the legend at the bottom.
    if (!chart.title.isEmpty()) {
        painter.setFont(fonts.title);
        painter.setPen(Qt::black);
        const QRectF line(room.left(), room.top(), room.width(), titleMetrics.height());
        painter.drawText(line, Qt::AlignCenter,
            titleMetrics.elidedText(chart.title, Qt::ElideRight, room.width()));
        room.setTop(line.bottom() + gap);
    }
    const QList<QList<LegendEntry>> legend = legendRows(chart, labelMetrics, room.width());
    if (!legend.isEmpty()) {
        const double height = labelHeight * double(legend.size());
        // drawLegend sets no font of its own and relies on this one, which is also the one its
        // rows were measured with.
        painter.setFont(fonts.label);
        drawLegend(painter, legend, chart, room, room.bottom() - height, labelHeight);
        room.setBottom(room.bottom() - height - gap);
    }

    // The plot inside the axes' titles and labels.
    const bool bars = isBarChart(chart);
    // In a chart that mixes bars and lines, the lines still follow this numeric range and not the
    // category slots.
    const Range x(chart.bottom);
    const Range y(chart.left);
    const QList<Tick> bottomTicks = bars ? categoryTicks(chart) : AxisScale::ticks(chart.bottom);
    const QList<Tick> leftTicks = AxisScale::ticks(chart.left);
    QRectF plot = room;
    if (!chart.left.title.isEmpty())
        plot.setLeft(plot.left() + axisTitleHeight + gap);
    plot.setLeft(plot.left() + widest(labelMetrics, leftTicks) + gap + tickLength);
    if (!chart.bottom.title.isEmpty())
        plot.setBottom(plot.bottom() - axisTitleHeight - gap);
    plot.setBottom(plot.bottom() - labelHeight - tickLength - 1);
    plot.setTop(plot.top() + labelHeight / 2);
    if (!bars) {
        // The first and the last bottom label stand centred under the plot's ends.
        const double first = labelMetrics.horizontalAdvance(bottomTicks.constFirst().label) / 2;
        const double last = labelMetrics.horizontalAdvance(bottomTicks.constLast().label) / 2;
        // At the left the half label needs room only beyond what the left axis already takes,
        // hence the larger of the two; at the right nothing else holds space for it.
        plot.setLeft(std::max(plot.left(), room.left() + first));
        plot.setRight(plot.right() - last);
    }
    // The texts have used up the area; the frame, title and legend drawn so far stay.
    if (plot.width() <= 1 || plot.height() <= 1) {
        painter.restore();
        return;
    }

    // Grid, series and the plot's frame.
    const auto bottomAt = [&](const Tick& tick) {
        if (!bars)
            return x.map(tick.value, plot.left(), plot.right());
        // There is one tick per category, so these slots match those in drawBars. With four at a
        // width of 200, tick 2 stands at 125, the middle of the third slot.
        const double slot = plot.width() / double(bottomTicks.size());
        return plot.left() + slot * (tick.value + 0.5);
    };
    painter.setPen(QPen(gridColour, 0.5));
    for (const Tick& tick : leftTicks) {
        const double at = y.map(tick.value, plot.bottom(), plot.top());
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    }
    if (!bars)
        for (const Tick& tick : bottomTicks) {
            const double at = bottomAt(tick);
            painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        }
    if (bars) {
        painter.save();
        painter.setClipRect(plot, Qt::IntersectClip);
        drawBars(painter, plot, chart, y);
        painter.restore();
    }
    for (const ChartSeries& one : chart.series)
        if (one.visible && one.bars.isEmpty())
            drawLine(painter, plot, chart, one, x, y);
    painter.setPen(QPen(axisColour, 0.75));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // Ticks and their labels; crowded labels leave some out.
    painter.setFont(fonts.label);
    // Several ticks have one space fewer than their number; the lower limit of 1 avoids dividing
    // by zero for a single tick. The ticks are all drawn and only labels are left out.
    const qsizetype leftStride = labelStride(
        labelHeight, plot.height() / double(std::max<qsizetype>(leftTicks.size() - 1, 1)));
    for (qsizetype i = 0; i < leftTicks.size(); ++i) {
        const double at = y.map(leftTicks.at(i).value, plot.bottom(), plot.top());
        painter.drawLine(QPointF(plot.left() - tickLength, at), QPointF(plot.left(), at));
        if (i % leftStride == 0)
            painter.drawText(QRectF(room.left(), at - labelHeight / 2,
                                 plot.left() - tickLength - gap - room.left(), labelHeight),
                Qt::AlignRight | Qt::AlignVCenter, leftTicks.at(i).label);
    }
    const double bottomSpacing = bars
        ? plot.width() / double(bottomTicks.size())
        : plot.width() / double(std::max<qsizetype>(bottomTicks.size() - 1, 1));
    const qsizetype bottomStride = labelStride(widest(labelMetrics, bottomTicks), bottomSpacing);
    for (qsizetype i = 0; i < bottomTicks.size(); ++i) {
        const double at = bottomAt(bottomTicks.at(i));
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + tickLength));
        // The label may use all the space its hidden neighbours leave: at a spacing of 30 and a
        // stride of 2 it gets 60, centred on the tick.
        if (i % bottomStride == 0)
            painter.drawText(QRectF(at - bottomSpacing * double(bottomStride) / 2,
                                 plot.bottom() + tickLength + 1,
                                 bottomSpacing * double(bottomStride), labelHeight),
                Qt::AlignHCenter | Qt::AlignTop, bottomTicks.at(i).label);
    }

    // The axes' titles: the left one turned to read upwards.
    painter.setFont(fonts.axisTitle);
    painter.setPen(Qt::black);
    if (!chart.bottom.title.isEmpty()) {
        // Centred under the plot as far as the room allows.
        const QString title
            = axisTitleMetrics.elidedText(chart.bottom.title, Qt::ElideRight, room.width());
        const double width = axisTitleMetrics.horizontalAdvance(title);
        // The clamp needs a lower bound not above the upper one, which is why the shortened title
        // is the one measured.
        const double left
            = std::clamp(plot.center().x() - width / 2, room.left(), room.right() - width);
        painter.drawText(QRectF(left, room.bottom() - axisTitleHeight, width, axisTitleHeight),
            Qt::AlignCenter, title);
    }
    if (!chart.left.title.isEmpty()) {
        const double length = plot.height() + labelHeight;
        // The origin moves to the middle of the title's strip before the turn, so the text
        // rectangle can be centred on zero. Its length runs along the plot's height, and the
        // restore below undoes the turn.
        painter.translate(room.left() + axisTitleHeight / 2, plot.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-length / 2, -axisTitleHeight / 2, length, axisTitleHeight),
            Qt::AlignCenter, axisTitleMetrics.elidedText(chart.left.title, Qt::ElideRight, length));
    }
    painter.restore();
}

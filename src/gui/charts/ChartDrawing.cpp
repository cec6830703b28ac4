/*
 * Copies a chart's content into plain data, and such data back onto a chart. read() describes the
 * axes and series a chart has; draw() writes onto the existing axes and onto the series and bar
 * sets whose object names match, and creates no series. The value axes made here are category axes
 * with labels on the tick values. drawAxis() stores range and tick settings on the axis, and a
 * handler of the plot's size reads them back to choose the labels again. Axis titles pass through
 * title() and setTitle(), so the data has them in one line even when the chart shows two.
 */
#include "gui/charts/ChartDrawing.h"

#include "core/charts/AxisScale.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

namespace ChartDrawing {

namespace {

// The dynamic properties of an axis titled in two lines: the flag, and the
// title in one line.
constexpr const char* TwoLinesProperty = "titleInTwoLines";
constexpr const char* TitleProperty = "titleInOneLine";
// The dynamic property of a chart whose axis labels follow its plot's height.
constexpr const char* FollowsPlotProperty = "followsPlotHeight";

QAbstractAxis* axisOf(const QChart& chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis*> axes = chart.axes(orientation);
    return axes.isEmpty() ? nullptr : axes.constFirst();
}

ChartAxis readAxis(QAbstractAxis* axis)
{
    ChartAxis data;
    if (!axis)
        return data;
    data.title = title(*axis);
    // A QCategoryAxis is a QValueAxis too, so the axes made by valueAxis() are read here as well.
    if (const auto* values = qobject_cast<const QValueAxis*>(axis)) {
        data.minimum = values->min();
        data.maximum = values->max();
        data.tickCount = values->tickCount();
        data.dynamicTicks = values->tickType() == QValueAxis::TicksDynamic;
        data.tickAnchor = values->tickAnchor();
        data.tickInterval = values->tickInterval();
    } else if (auto* groups = qobject_cast<QBarCategoryAxis*>(axis)) {
        data.categories = groups->categories();
    }
    return data;
}

// Qt gives each label of a vertical category axis the plot's height divided
// by one more than the number of labels, less its padding above and below,
// and cuts every label that is higher to "...". Where the plot is too low for
// a label at every tick, every second, fifth, tenth ... tick counted from 0
// keeps its label and its grid line.
QList<AxisScale::Tick> shownTicks(
    const QCategoryAxis& axis, const QList<AxisScale::Tick>& ticks, qreal plotHeight)
{
    constexpr qreal labelPadding = 2;
    // With a font 16 high a label needs 20. A plot 200 high then holds 9 labels, as 200 / 10 = 20.
    // Of 11 ticks starting at 0 every second is kept, which leaves 6, and 200 / 7 is about 28.
    const qreal labelHeight = QFontMetricsF(axis.labelsFont()).height() + 2 * labelPadding;
    const auto fit = [&](qsizetype count) { return plotHeight / (count + 1) >= labelHeight; };
    // A height of 0, as valueAxis() passes, means that the plot's size is not known yet: all ticks
    // stay.
    if (axis.orientation() != Qt::Vertical || plotHeight <= 0 || fit(ticks.size()))
        return ticks;
    // Without a tick at exactly 0 the count starts at the first tick.
    qsizetype origin = 0;
    for (qsizetype i = 0; i < ticks.size(); ++i)
        if (ticks.at(i).value == 0)
            origin = i;
    QList<AxisScale::Tick> shown;
    for (const int every : { 2, 5, 10, 20, 50, 100 }) {
        shown.clear();
        // i - origin is negative for ticks below 0, but its remainder is still 0 at the right
        // ones: of -20, -10, 0, 10, 20 every second is -20, 0, 20. The tick at origin stays in
        // each pass. If even every hundredth tick does not fit, that last choice is used.
        for (qsizetype i = 0; i < ticks.size(); ++i)
            if ((i - origin) % every == 0)
                shown.append(ticks.at(i));
        if (fit(shown.size()))
            break;
    }
    return shown;
}

// The ticks of a value axis, and the grid at them, are the labels of a
// category axis placed on their values: Qt's own number labels know no
// notation but the locale's.
void drawTicks(QCategoryAxis& axis, const ChartAxis& data, qreal plotHeight)
{
    const QList<AxisScale::Tick> ticks = shownTicks(axis, AxisScale::ticks(data), plotHeight);
    QStringList labels;
    for (const AxisScale::Tick& tick : ticks)
        labels.append(tick.label);
    // Changing labels can change the plot's size, which calls this function again through
    // followPlotHeight(); leaving an unchanged axis alone ends that cycle.
    bool same = axis.categoriesLabels() == labels && axis.startValue() == axis.min();
    for (qsizetype i = 0; same && i < ticks.size(); ++i)
        same = axis.endValue(labels.at(i)) == ticks.at(i).value;
    if (same)
        return;
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    // The old labels must be gone first: the axis refuses a label it already has, and an end value
    // not above the last one. The ticks therefore have to come in rising order and with different
    // labels.
    axis.setStartValue(axis.min());
    for (const AxisScale::Tick& tick : ticks)
        axis.append(tick.label, tick.value);
}

void drawAxis(QAbstractAxis* axis, const ChartAxis& data, qreal plotHeight)
{
    if (!axis)
        return;
    if (title(*axis) != data.title)
        setTitle(*axis, data.title);
    auto* values = qobject_cast<QValueAxis*>(axis);
    // Bar category axes get no more than their title; their categories are read but not written.
    if (!values)
        return;
    values->setRange(data.minimum, data.maximum);
    if (data.dynamicTicks) {
        values->setTickAnchor(data.tickAnchor);
        values->setTickInterval(data.tickInterval);
        values->setTickType(QValueAxis::TicksDynamic);
    } else {
        values->setTickType(QValueAxis::TicksFixed);
        values->setTickCount(data.tickCount);
    }
    // Comes last, because drawTicks() starts the labels at the axis's minimum, which setRange()
    // has to set first.
    if (auto* ticks = qobject_cast<QCategoryAxis*>(axis))
        drawTicks(*ticks, data, plotHeight);
}

// The labels of a vertical axis follow the height of the plot.
void followPlotHeight(QChart& chart)
{
    // draw() calls this each time; the flag keeps the handler from being connected more than once.
    if (chart.property(FollowsPlotProperty).toBool())
        return;
    chart.setProperty(FollowsPlotProperty, true);
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [&chart](const QRectF& plot) {
        if (auto* ticks = qobject_cast<QCategoryAxis*>(axisOf(chart, Qt::Vertical)))
            drawTicks(*ticks, readAxis(ticks), plot.height());
    });
}

void drawLook(QBarSet& set, ChartSeries::Look look)
{
    switch (look) {
    case ChartSeries::Look::Normal:
        break;
    case ChartSeries::Look::Complete:
        set.setBrush(QBrush(Qt::blue, Qt::SolidPattern));
        set.setBorderColor(Qt::black);
        break;
    case ChartSeries::Look::Incomplete:
        set.setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
        set.setBorderColor(Qt::red);
        break;
    }
}

} // namespace

ChartData read(const QChart& chart)
{
    ChartData data;
    data.title = chart.title();
    data.bottom = readAxis(axisOf(chart, Qt::Horizontal));
    data.left = readAxis(axisOf(chart, Qt::Vertical));
    for (const QAbstractSeries* series : chart.series()) {
        if (const auto* line = qobject_cast<const QLineSeries*>(series)) {
            ChartSeries one;
            // The object name is the key by which draw() finds the series again; the text the user
            // sees goes into legend.
            one.name = line->objectName();
            one.legend = line->name();
            one.points = line->points();
            one.visible = line->isVisible();
            one.colour = line->pen().color();
            one.lineWidth = line->pen().widthF();
            one.dashed = line->pen().style() != Qt::SolidLine;
            one.pointsShown = line->pointsVisible();
            data.series.append(one);
        } else if (const auto* bars = qobject_cast<const QBarSeries*>(series)) {
            // Each bar set becomes a series of its own. Visibility belongs to the whole bar
            // series, so its sets share one value.
            for (QBarSet* set : bars->barSets()) {
                ChartSeries one;
                one.name = set->objectName();
                one.legend = set->label();
                for (int i = 0; i < set->count(); ++i)
                    one.bars.append(set->at(i));
                one.visible = bars->isVisible();
                one.colour = set->color();
                data.series.append(one);
            }
        }
    }
    data.legendShown = chart.legend()->isVisible();
    return data;
}

void draw(QChart& chart, const ChartData& data)
{
    if (chart.title() != data.title)
        chart.setTitle(data.title);
    followPlotHeight(chart);
    // This is the height before the new content. If titles or labels change it, the
    // plotAreaChanged handler chooses the labels again.
    const qreal plotHeight = chart.plotArea().height();
    drawAxis(axisOf(chart, Qt::Horizontal), data.bottom, plotHeight);
    drawAxis(axisOf(chart, Qt::Vertical), data.left, plotHeight);
    for (QAbstractSeries* series : chart.series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            const ChartSeries* one = data.find(line->objectName());
            if (!one)
                continue;
            if (line->points() != one->points)
                line->replace(one->points);
            if (line->name() != one->legend)
                line->setName(one->legend);
            line->setVisible(one->visible);
        } else if (auto* bars = qobject_cast<QBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                const ChartSeries* one = data.find(set->objectName());
                if (!one)
                    continue;
                QList<double> shown;
                for (int i = 0; i < set->count(); ++i)
                    shown.append(set->at(i));
                if (shown != one->bars) {
                    set->remove(0, set->count());
                    set->append(one->bars);
                }
                if (set->label() != one->legend)
                    set->setLabel(one->legend);
                drawLook(*set, one->look);
                // Set on the whole bar series, so the last of its sets found in the data decides.
                bars->setVisible(one->visible);
            }
        }
    }
}

// The axis has no parent: the caller owns it until a chart takes it over.
QValueAxis* valueAxis(double minimum, double maximum, int tickCount)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ChartAxis data;
    data.minimum = minimum;
    data.maximum = maximum;
    data.tickCount = tickCount;
    drawAxis(axis, data, 0);
    return axis;
}

void setTitleInTwoLines(QAbstractAxis& axis)
{
    // Read before the flag is set: afterwards title() would look in the property, which is still
    // empty the first time, and the title would be lost.
    const QString oneLine = title(axis);
    axis.setProperty(TwoLinesProperty, true);
    setTitle(axis, oneLine);
}

QString title(const QAbstractAxis& axis)
{
    return axis.property(TwoLinesProperty).toBool() ? axis.property(TitleProperty).toString()
                                                    : axis.titleText();
}

void setTitle(QAbstractAxis& axis, const QString& title)
{
    if (!axis.property(TwoLinesProperty).toBool()) {
        axis.setTitleText(title);
        return;
    }
    axis.setProperty(TitleProperty, title);
    // The break goes before the last bracket: "Area (net) (ha)" gives "Area (net)" above "(ha)",
    // and the + 1 below drops the space between them. Without a bracket the title stays in one
    // line.
    const qsizetype unit = title.lastIndexOf(QLatin1String(" ("));
    // In two lines the title is rich text: its own characters are escaped.
    axis.setTitleText(unit < 0 ? title
                               : title.left(unit).toHtmlEscaped() + QLatin1String("<br>")
                                   + title.mid(unit + 1).toHtmlEscaped());
}

} // namespace ChartDrawing

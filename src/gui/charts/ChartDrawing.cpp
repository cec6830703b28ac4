#include "gui/charts/ChartDrawing.h"

#include "core/charts/AxisScale.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

namespace ChartDrawing {

namespace {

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
    data.title = axis->titleText();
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

// The ticks of a value axis, and the grid at them, are the labels of a
// category axis placed on their values: Qt's own number labels know no
// notation but the locale's.
void drawTicks(QCategoryAxis& axis, const ChartAxis& data)
{
    const QList<AxisScale::Tick> ticks = AxisScale::ticks(data);
    QStringList labels;
    for (const AxisScale::Tick& tick : ticks)
        labels.append(tick.label);
    bool same = axis.categoriesLabels() == labels && axis.startValue() == axis.min();
    for (qsizetype i = 0; same && i < ticks.size(); ++i)
        same = axis.endValue(labels.at(i)) == ticks.at(i).value;
    if (same)
        return;
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    axis.setStartValue(axis.min());
    for (const AxisScale::Tick& tick : ticks)
        axis.append(tick.label, tick.value);
}

void drawAxis(QAbstractAxis* axis, const ChartAxis& data)
{
    if (!axis)
        return;
    if (axis->titleText() != data.title)
        axis->setTitleText(data.title);
    auto* values = qobject_cast<QValueAxis*>(axis);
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
    if (auto* ticks = qobject_cast<QCategoryAxis*>(axis))
        drawTicks(*ticks, data);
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
    drawAxis(axisOf(chart, Qt::Horizontal), data.bottom);
    drawAxis(axisOf(chart, Qt::Vertical), data.left);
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
                bars->setVisible(one->visible);
            }
        }
    }
}

QValueAxis* valueAxis(double minimum, double maximum, int tickCount)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ChartAxis data;
    data.minimum = minimum;
    data.maximum = maximum;
    data.tickCount = tickCount;
    drawAxis(axis, data);
    return axis;
}

} // namespace ChartDrawing

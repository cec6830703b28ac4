#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

// What a chart of the analysis shows, without a widget: its title, two axes
// and its series as points (line series) or values (bar series). The window
// draws a chart from it; the report renders the same data.
struct ChartAxis
{
    QString title;
    double minimum = 0;
    double maximum = 100;
    int tickCount = 5;
    // Ticks at tickAnchor + n * tickInterval instead of tickCount even ticks.
    bool dynamicTicks = false;
    double tickAnchor = 0;
    double tickInterval = 0;
    // The axis of a bar chart: one label per group of bars, in order.
    QStringList categories;

    bool operator==(const ChartAxis&) const = default;
};

struct ChartSeries
{
    // The look of a bar series: the duty cycle shows whether its shares are complete.
    enum class Look { Normal, Complete, Incomplete };

    QString name; // the series' given name
    QString legend; // the name the legend shows
    QList<QPointF> points; // a line series
    QList<double> bars; // a bar series
    bool visible = true;
    Look look = Look::Normal;
    // How the window draws it: the colour of the line or the bars (none: a
    // colour of the chart's theme), the line's width in pixels, dashed or
    // solid, and a dot at every point.
    QColor colour;
    double lineWidth = 2;
    bool dashed = false;
    bool pointsShown = false;

    bool operator==(const ChartSeries&) const = default;
};

struct ChartData
{
    QString title;
    ChartAxis bottom;
    ChartAxis left;
    QList<ChartSeries> series;
    // A legend names the series; a chart of one curve to read has none.
    bool legendShown = true;

    // The series of the given name; nullptr when the chart has none.
    ChartSeries* find(const QString& name);
    const ChartSeries* find(const QString& name) const;

    bool operator==(const ChartData&) const = default;
};

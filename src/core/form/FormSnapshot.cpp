/*
 * Turns a form into JSON text and back, one object per component under the component's name.
 * Writing leaves out what equals the default, and reading puts the same default back for a missing
 * key, so the defaults on both sides must stay alike. The axis, series and chart helpers come in
 * pairs, one for each direction, and share their key names. The main window's form comes from a
 * built-in snapshot that is parsed once into a model form, from which other forms are then
 * defined.
 */
#include "core/form/FormSnapshot.h"

#include "core/form/AnalysisForm.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace FormSnapshot {

namespace {

// Both values share the type T, so a caller casts an enum to int on both sides. A value equal to
// `unset` leaves no key at all, and the reader then falls back to its own default.
template<class T> void put(QJsonObject& json, const char* key, const T& value, const T& unset)
{
    if (value != unset)
        json.insert(QLatin1String(key), value);
}

// Compares with a default-constructed axis, so the defaults stay in ChartAxis alone. An axis from
// 0 to 250 with 5 ticks and no title gives just {"maximum": 250}, since 0 and 5 are the defaults.
QJsonObject axisJson(const ChartAxis& axis)
{
    const ChartAxis unset;
    QJsonObject json;
    put(json, "title", axis.title, unset.title);
    put(json, "minimum", axis.minimum, unset.minimum);
    put(json, "maximum", axis.maximum, unset.maximum);
    put(json, "tickCount", axis.tickCount, unset.tickCount);
    put(json, "dynamicTicks", axis.dynamicTicks, unset.dynamicTicks);
    put(json, "tickAnchor", axis.tickAnchor, unset.tickAnchor);
    put(json, "tickInterval", axis.tickInterval, unset.tickInterval);
    if (!axis.categories.isEmpty())
        json.insert(QStringLiteral("categories"), QJsonArray::fromStringList(axis.categories));
    return json;
}

// Each field passes its own default as the fallback, so a missing key leaves it as ChartAxis sets
// it: {"maximum": 250} reads as 0 to 250 with 5 ticks.
ChartAxis readAxis(const QJsonObject& json)
{
    ChartAxis axis;
    axis.title = json.value(QLatin1String("title")).toString(axis.title);
    axis.minimum = json.value(QLatin1String("minimum")).toDouble(axis.minimum);
    axis.maximum = json.value(QLatin1String("maximum")).toDouble(axis.maximum);
    axis.tickCount = json.value(QLatin1String("tickCount")).toInt(axis.tickCount);
    axis.dynamicTicks = json.value(QLatin1String("dynamicTicks")).toBool(axis.dynamicTicks);
    axis.tickAnchor = json.value(QLatin1String("tickAnchor")).toDouble(axis.tickAnchor);
    axis.tickInterval = json.value(QLatin1String("tickInterval")).toDouble(axis.tickInterval);
    for (const QJsonValue category : json.value(QLatin1String("categories")).toArray())
        axis.categories.append(category.toString());
    return axis;
}

QJsonObject seriesJson(const ChartSeries& series)
{
    const ChartSeries unset;
    // The name is written even when empty, as ChartData::find() goes by it.
    QJsonObject json { { QStringLiteral("name"), series.name } };
    put(json, "legend", series.legend, unset.legend);
    if (!series.points.isEmpty()) {
        QJsonArray points;
        for (const QPointF& point : series.points)
            points.append(QJsonArray { point.x(), point.y() });
        json.insert(QStringLiteral("points"), points);
    }
    if (!series.bars.isEmpty()) {
        QJsonArray bars;
        for (const double bar : series.bars)
            bars.append(bar);
        json.insert(QStringLiteral("bars"), bars);
    }
    put(json, "visible", series.visible, unset.visible);
    // The look is stored as its number, so reordering the values of ChartSeries::Look would change
    // the meaning of stored snapshots.
    put(json, "look", int(series.look), int(unset.look));
    // An invalid colour means that the theme chooses; without the key the reader leaves the colour
    // invalid again.
    if (series.colour.isValid())
        json.insert(QStringLiteral("colour"), series.colour.name());
    put(json, "lineWidth", series.lineWidth, unset.lineWidth);
    put(json, "dashed", series.dashed, unset.dashed);
    put(json, "pointsShown", series.pointsShown, unset.pointsShown);
    return json;
}

ChartSeries readSeries(const QJsonObject& json)
{
    ChartSeries series;
    series.name = json.value(QLatin1String("name")).toString();
    series.legend = json.value(QLatin1String("legend")).toString();
    // A point is a pair [x, y]; a coordinate that is missing or not a number reads as 0.
    for (const QJsonValue point : json.value(QLatin1String("points")).toArray())
        series.points.append({ point[0].toDouble(), point[1].toDouble() });
    for (const QJsonValue bar : json.value(QLatin1String("bars")).toArray())
        series.bars.append(bar.toDouble());
    series.visible = json.value(QLatin1String("visible")).toBool(series.visible);
    series.look = ChartSeries::Look(json.value(QLatin1String("look")).toInt(int(series.look)));
    if (json.contains(QLatin1String("colour")))
        series.colour = QColor(json.value(QLatin1String("colour")).toString());
    series.lineWidth = json.value(QLatin1String("lineWidth")).toDouble(series.lineWidth);
    series.dashed = json.value(QLatin1String("dashed")).toBool(series.dashed);
    series.pointsShown = json.value(QLatin1String("pointsShown")).toBool(series.pointsShown);
    return series;
}

// Both axes and the series list are written even when they hold nothing but defaults, as {} and
// [].
QJsonObject chartJson(const ChartData& chart)
{
    QJsonObject json;
    put(json, "title", chart.title, QString());
    json.insert(QStringLiteral("bottom"), axisJson(chart.bottom));
    json.insert(QStringLiteral("left"), axisJson(chart.left));
    QJsonArray series;
    for (const ChartSeries& one : chart.series)
        series.append(seriesJson(one));
    json.insert(QStringLiteral("series"), series);
    put(json, "legendShown", chart.legendShown, true);
    return json;
}

ChartData readChart(const QJsonObject& json)
{
    ChartData chart;
    chart.title = json.value(QLatin1String("title")).toString();
    chart.bottom = readAxis(json.value(QLatin1String("bottom")).toObject());
    chart.left = readAxis(json.value(QLatin1String("left")).toObject());
    for (const QJsonValue one : json.value(QLatin1String("series")).toArray())
        chart.series.append(readSeries(one.toObject()));
    chart.legendShown = json.value(QLatin1String("legendShown")).toBool(chart.legendShown);
    return chart;
}

} // namespace

// A component with nothing but defaults still gets an empty object, because its key is what tells
// read() that it exists. QJsonObject keeps its keys sorted, so the order of names() is not stored:
// a form read back receives its components in key order.
QByteArray write(const AnalysisForm& form)
{
    QJsonObject components;
    for (const QString& name : form.names()) {
        QJsonObject json;
        put(json, "text", form.text(name), QString());
        put(json, "checked", form.checked(name), false);
        put(json, "shown", form.shown(name), true);
        put(json, "enabled", form.enabled(name), true);
        put(json, "index", form.index(name), 0);
        put(json, "tag", form.tag(name), 0);
        put(json, "look", int(form.look(name)), int(AnalysisForm::Look::Normal));
        // Most state is compared field by field, but a chart is compared whole: one equal to an
        // empty ChartData gets no key.
        if (form.chart(name) != ChartData())
            json.insert(QStringLiteral("chart"), chartJson(form.chart(name)));
        const AnalysisForm::Traits traits = form.traits(name);
        put(json, "translated", traits.translated, false);
        put(json, "checkable", traits.checkable, false);
        put(json, "field", traits.field, false);
        put(json, "maxLength", traits.maxLength, 0);
        components.insert(name, json);
    }
    return QJsonDocument(components).toJson(QJsonDocument::Indented);
}

// Text that is not a JSON object is refused before the form is touched. Otherwise the state goes
// in through the form's ordinary setters, so a form with observers announces what changes.
// Components the snapshot doesn't name keep their state.
bool read(AnalysisForm& form, const QByteArray& text, QString* error)
{
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parsed);
    if (!document.isObject()) {
        // Valid JSON can still be the wrong kind, such as an array; the parser then has no error
        // to report, so the reason is given here.
        if (error)
            *error = parsed.error == QJsonParseError::NoError ? QStringLiteral("not a JSON object")
                                                              : parsed.errorString();
        return false;
    }
    const QJsonObject components = document.object();
    for (auto it = components.begin(); it != components.end(); ++it) {
        const QString name = it.key();
        const QJsonObject json = it.value().toObject();
        AnalysisForm::Traits traits;
        traits.translated = json.value(QLatin1String("translated")).toBool();
        traits.checkable = json.value(QLatin1String("checkable")).toBool();
        traits.field = json.value(QLatin1String("field")).toBool();
        traits.maxLength = json.value(QLatin1String("maxLength")).toInt();
        // The traits go in before the text, so that the form knows a field's maxLength when its
        // text arrives.
        form.setTraits(name, traits);
        form.setText(name, json.value(QLatin1String("text")).toString());
        form.setChecked(name, json.value(QLatin1String("checked")).toBool());
        // Shown and enabled default to true, unlike the other flags, so they need the explicit
        // fallback.
        form.setShown(name, json.value(QLatin1String("shown")).toBool(true));
        form.setEnabled(name, json.value(QLatin1String("enabled")).toBool(true));
        form.setIndex(name, json.value(QLatin1String("index")).toInt());
        form.setTag(name, json.value(QLatin1String("tag")).toInt());
        form.setLook(name, AnalysisForm::Look(json.value(QLatin1String("look")).toInt()));
        // Without this key a chart the form already has stays, whereas the other state of the
        // component goes back to its defaults.
        if (json.contains(QLatin1String("chart")))
            form.setChart(name, readChart(json.value(QLatin1String("chart")).toObject()));
    }
    return true;
}

void defineMainWindow(AnalysisForm& form)
{
    // The static's initialiser runs on the first call only, so later calls skip the parsing and
    // just copy from the model. The model is const and must stay unchanged, as every later form
    // starts from it.
    static const std::unique_ptr<AnalysisForm> model = [] {
        auto parsed = std::make_unique<AnalysisForm>();
        read(*parsed, mainWindow());
        return parsed;
    }();
    form.defineComponents(*model);
}

// Gives an empty array when the resource cannot be opened; read() refuses that, as it is no JSON
// object.
QByteArray mainWindow()
{
    QFile file(QStringLiteral(":/form/TFANFORM.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace FormSnapshot

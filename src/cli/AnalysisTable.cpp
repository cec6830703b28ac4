/*
 * Turns the JSON of an analysis into a row of seven texts and lays such rows out as an aligned
 * plain-text table. analysisRow builds one row at a time; analysisTable takes them all together,
 * because a column's width depends on its longest cell in the whole table. The two share nothing
 * but the order and number of the cells, so a column added to one must be added to the other.
 */
#include "cli/AnalysisTable.h"

#include <QStringList>
#include <algorithm>

namespace {

struct Column
{
    QString heading;
    bool rightAligned;
};

// A missing "captions" object or name ends as an empty text, as QJsonValue gives an empty default
// for an absent value.
QString caption(const QJsonObject& analysis, const char* name)
{
    return analysis.value(QStringLiteral("captions"))
        .toObject()
        .value(QLatin1String(name))
        .toString()
        .trimmed();
}

} // namespace

QStringList analysisRow(const QJsonObject& analysis)
{
    const QString file = analysis.value(QStringLiteral("file")).toString();
    const QString application = analysis.value(QStringLiteral("application")).toString();
    const QString none = QStringLiteral("-");
    // A missing "ok" reads as false. This row must also have seven cells, since analysisTable
    // indexes them by column.
    if (!analysis.value(QStringLiteral("ok")).toBool())
        return { file, application.isEmpty() ? none : application, QStringLiteral("not analysed"),
            none, none, none, none };
    return { file, application, caption(analysis, "SystemCompareLabel2"),
        caption(analysis, "DRIVETOTALKWHR"), caption(analysis, "COMPARETOTALKWHR"),
        caption(analysis, "ENERGYCOSTSAVINGS"), caption(analysis, "PAYBACKLABEL") };
}

QString analysisTable(const QList<QStringList>& analyses)
{
    const QList<Column> columns {
        { QStringLiteral("File"), false },
        { QStringLiteral("Application"), false },
        { QStringLiteral("Comparison system"), false },
        { QStringLiteral("Drive kWh/yr"), true },
        { QStringLiteral("Comparison kWh/yr"), true },
        { QStringLiteral("Savings/yr"), true },
        { QStringLiteral("Payback"), false },
    };
    QList<QStringList> rows;
    QStringList headings;
    for (const Column& column : columns)
        headings << column.heading;
    rows << headings;
    rows += analyses;

    // The headings are the first row measured, so "File" above "fan1.DMC" gives a width of 8.
    QList<qsizetype> widths(columns.size(), 0);
    for (const QStringList& cells : std::as_const(rows))
        for (qsizetype i = 0; i < columns.size(); ++i)
            widths[i] = std::max(widths[i], cells.at(i).size());

    QString table;
    for (const QStringList& cells : std::as_const(rows)) {
        QStringList padded;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // The last column gets no padding, which would only trail the line.
            const bool last = i + 1 == columns.size();
            if (columns.at(i).rightAligned)
                padded << cells.at(i).rightJustified(widths.at(i));
            else
                padded << (last ? cells.at(i) : cells.at(i).leftJustified(widths.at(i)));
        }
        table += padded.join(QStringLiteral("  ")) + QLatin1Char('\n');
    }
    return table;
}

/*
 * Converts item text between one string and the stored lines, finds bands and items by name, and
 * spreads the bands over pages. The lookups return pointers into the document's own lists, so a
 * result holds only until those lists change. layoutPages reads just heights and flags, and its
 * pages refer to bands by index.
 */
#include "core/report/ReportModel.h"

#include <algorithm>

QString ReportItem::text() const
{
    if (kind == Kind::Label)
        return lines.value(0);
    return lines.join(QLatin1Char('\n'));
}

void ReportItem::setText(const QString& text)
{
    if (kind == Kind::Label)
        lines = QStringList { text };
    else
        lines = text.split(QLatin1Char('\n'));
}

void ReportItem::blank()
{
    if (kind == Kind::Memo)
        lines = QStringList { QStringLiteral(" ") };
    else
        lines = QStringList { QString() };
}

ReportBand* ReportDocument::band(const QString& name)
{
    for (ReportBand& one : bands)
        if (one.name == name)
            return &one;
    return nullptr;
}

const ReportBand* ReportDocument::band(const QString& name) const
{
    return const_cast<ReportDocument*>(this)->band(name);
}

ReportItem* ReportDocument::item(const QString& name)
{
    for (ReportBand& one : bands)
        for (ReportItem& item : one.items)
            if (item.name == name)
                return &item;
    return nullptr;
}

const ReportItem* ReportDocument::item(const QString& name) const
{
    return const_cast<ReportDocument*>(this)->item(name);
}

QList<ReportPage> layoutPages(const ReportDocument& report)
{
    QList<ReportPage> pages;
    double used = 0;
    for (int index = 0; index < report.bands.size(); ++index) {
        const ReportBand& band = report.bands.at(index);
        if (!band.enabled || band.height <= 0)
            continue;
        // False only before the first printed band, so startsNewPage on that band does not leave
        // an empty page ahead of it.
        const bool pageBegun = !pages.isEmpty() && !pages.constLast().bands.isEmpty();
        // Heights 300, 500 and 200 put two bands on page one at 0 and 300; 800 + 200 exceeds 960,
        // so the third starts page two.
        const bool fits = used + band.height <= ReportUnits::printableHeight;
        if (!pageBegun || band.startsNewPage || !fits) {
            pages.append(ReportPage {});
            used = 0;
        }
        pages.last().bands.append({ index, used });
        used = std::min(used + band.height, ReportUnits::printableHeight);
    }
    return pages;
}

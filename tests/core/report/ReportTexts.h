#pragma once

#include "core/report/ReportModel.h"

#include <QStringList>

// A label's text, a memo's lines joined by line breaks.
inline QString itemText(const ReportDocument& report, const char* name)
{
    return report.item(QLatin1String(name))->text();
}

inline QStringList itemLines(const ReportDocument& report, const char* name)
{
    return report.item(QLatin1String(name))->lines;
}

// The texts a report prints, read from the report itself: the non-blank
// lines of the enabled labels and memos of the bands that print.
inline QStringList printedTexts(const ReportDocument& report)
{
    QStringList texts;
    for (const ReportBand& band : report.bands) {
        if (!band.enabled || band.height <= 0)
            continue;
        for (const ReportItem& item : band.items) {
            if (!item.enabled
                || (item.kind != ReportItem::Kind::Label && item.kind != ReportItem::Kind::Memo))
                continue;
            const QStringList lines
                = item.kind == ReportItem::Kind::Label ? QStringList { item.text() } : item.lines;
            for (const QString& line : lines)
                if (!line.trimmed().isEmpty())
                    texts << line;
        }
    }
    return texts;
}

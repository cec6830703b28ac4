#pragma once

#include "ReaderTools.h"

#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Poppler's command-line readers, to check a PDF as a PDF viewer sees it.
namespace PopplerTools {

inline bool available()
{
    for (const char* tool : { "pdfinfo", "pdffonts", "pdftotext", "pdftoppm" })
        if (!ReaderTools::available(QLatin1String(tool)))
            return false;
    return true;
}

// The tool's standard output; empty when it failed.
inline QByteArray run(const QString& tool, const QStringList& arguments)
{
    return ReaderTools::run(tool, arguments);
}

// One word of a page as pdftotext -bbox places it, in points from the top left.
struct Word
{
    int page = 0; // from 1
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline QList<Word> words(const QString& pdf)
{
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") }));
    static const QRegularExpression pattern(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> result;
    int page = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(html)) {
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        Word word;
        word.page = page;
        word.xMin = match.captured(1).toDouble();
        word.yMin = match.captured(2).toDouble();
        word.xMax = match.captured(3).toDouble();
        word.yMax = match.captured(4).toDouble();
        word.text = match.captured(5)
                        .replace(QLatin1String("&amp;"), QLatin1String("&"))
                        .replace(QLatin1String("&lt;"), QLatin1String("<"))
                        .replace(QLatin1String("&gt;"), QLatin1String(">"))
                        .replace(QLatin1String("&quot;"), QLatin1String("\""));
        result << word;
    }
    return result;
}

// One page rendered by pdftoppm at the given resolution.
inline QImage page(const QString& pdf, int page, int dotsPerInch)
{
    const QByteArray png = run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch),
            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), QStringLiteral("-singlefile"), pdf });
    return QImage::fromData(png, "PNG");
}

} // namespace PopplerTools

/*
 * Lays out the placed texts of the chosen pages as lines of fixed-width characters. Neighbouring
 * texts of the same line are gathered, turned into one string by their columns, and added once a
 * text of another line follows. This relies on placedContent giving the texts in reading order,
 * since each is compared only with the one before it.
 */
#include "core/report/export/TextExport.h"

#include "core/report/export/ExportFile.h"
#include "core/report/export/PlacedContent.h"

#include <QIODevice>

namespace {

// Layout units (1/96 inch) a character of the file stands for: 120
// characters across the printable width of a page.
constexpr double characterWidth = 6;
constexpr int columnGap = 2;

// The column a text starts at, by its place on the page and its alignment.
int designedColumn(const PlacedText& text)
{
    // A place 60 units right of the margin gives column 10; a place left of the margin can give a
    // negative column, which fileLine raises to 0.
    const auto column = [](double x) {
        return qRound((x - ReportUnits::margin) / characterWidth);
    };
    const int length = int(text.text.size());
    const Qt::Alignment alignment = text.item->alignment;
    if (alignment & Qt::AlignRight)
        return column(text.box.right()) - length;
    if (alignment & Qt::AlignHCenter)
        return column(text.box.center().x()) - length / 2;
    return column(text.box.left());
}

// The texts of one line of the page, left to right.
QString fileLine(const QList<const PlacedText*>& texts)
{
    QString line;
    for (const PlacedText* text : texts) {
        int start = std::max(designedColumn(*text), 0);
        // A text whose column is already taken is pushed right: after a line of 20 characters, one
        // designed for column 15 starts at 22.
        if (!line.isEmpty())
            start = std::max(start, int(line.size()) + columnGap);
        line += QString(start - line.size(), QLatin1Char(' ')) + text->text;
    }
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

QStringList fileLines(const PlacedContent& content)
{
    QStringList lines;
    QList<const PlacedText*> current;
    const PlacedText* previous = nullptr;
    const auto flush = [&] {
        if (!current.isEmpty())
            lines << fileLine(current);
        current.clear();
    };
    for (const PlacedText& text : content.texts) {
        if (previous && text.line != previous->line) {
            // The finished line goes out first, so that an empty line lands after it.
            flush();
            const bool newBand = text.page != previous->page || text.band != previous->band;
            const bool gap = text.box.top() - previous->box.bottom() > previous->box.height();
            if (newBand || gap)
                lines << QString();
        }
        current << &text;
        previous = &text;
    }
    // No text follows the last line to set it off, so it is added here.
    flush();
    return lines;
}

} // namespace

bool ExportToText(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings)
{
    const PlacedContent content = placedContent(report, settings);
    if (content.pages.isEmpty())
        return false;
    QByteArray file("\xEF\xBB\xBF");
    for (const QString& line : fileLines(content))
        file += line.toUtf8() + "\r\n";
    return writeFileSafely(
        fileName, [&](QIODevice& device) { return device.write(file) == file.size(); });
}

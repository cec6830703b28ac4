/*
 * Renders report charts through ReportChartPainter, into an image or a one-page PDF, and measures
 * the result. Drawing takes place in layout units, with the painter scaled to the device. The
 * measuring functions work on image pixels: bars() first finds the plot's bottom edge and then
 * counts coloured pixels above it, column by column.
 */
#include "ChartPictures.h"

#include "core/report/ReportChartPainter.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

namespace ChartPictures {

namespace {

// Pixels per layout unit: 150 / 96 = 1.5625.
constexpr double scale = dotsPerInch / unitsPerInch;

bool dark(QRgb pixel)
{
    return qRed(pixel) < 0xa0 && qGreen(pixel) < 0xa0 && qBlue(pixel) < 0xa0;
}

} // namespace

QImage image(const QList<ChartData>& charts, const QList<QRectF>& areas, QSizeF sheet)
{
    // Rounded up so that a partly covered last pixel is kept: a chart of 337 by 265 units gives
    // 527 by 415 pixels.
    QImage picture(
        QSize(int(std::ceil(sheet.width() * scale)), int(std::ceil(sheet.height() * scale))),
        QImage::Format_RGB32);
    // Set before the painter starts, because font sizes in points become pixels through the
    // image's resolution.
    const int dotsPerMetre = int(std::lround(dotsPerInch / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    // Needs an area for each chart, at the same index.
    for (qsizetype i = 0; i < charts.size(); ++i)
        ReportChartPainter::draw(painter, areas.at(i), charts.at(i));
    return picture;
}

QImage image(const ChartData& chart)
{
    return image({ chart }, { QRectF(QPointF(0, 0), chartSize) }, chartSize);
}

QRect pixels(const QRectF& area)
{
    // Rounds outwards, so pixels only partly inside the area are included.
    return QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect();
}

QByteArray pdf(const ChartData& chart)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Layout units to points: 337 / 96 * 72 = 252.75 wide.
    writer.setPageSize(QPageSize(chartSize / unitsPerInch * 72, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.scale(writer.resolution() / unitsPerInch, writer.resolution() / unitsPerInch);
    ReportChartPainter::draw(painter, QRectF(QPointF(0, 0), chartSize), chart);
    // Ending the painter completes the PDF, so it must come before the buffer is read.
    painter.end();
    return buffer.data();
}

QString pdfTool(const QString& tool, const QByteArray& pdf)
{
    const QString program = QStandardPaths::findExecutable(tool);
    QTemporaryDir dir;
    if (program.isEmpty() || !dir.isValid())
        return {};
    QFile file(dir.filePath(QStringLiteral("chart.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    // Flushes the data to disk before the other program opens the file.
    file.close();
    QStringList arguments { file.fileName() };
    // Without the dash pdftotext writes a text file instead of standard output.
    if (tool == QLatin1String("pdftotext"))
        arguments << QStringLiteral("-");
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool near(QRgb pixel, const QColor& colour, int distance)
{
    return std::abs(qRed(pixel) - colour.red()) <= distance
        && std::abs(qGreen(pixel) - colour.green()) <= distance
        && std::abs(qBlue(pixel) - colour.blue()) <= distance;
}

int count(const QImage& image, const QRect& rect, const QColor& colour, int distance)
{
    // Both edges of the rectangle are counted, and it must lie inside the image.
    int found = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            found += near(image.pixel(x, y), colour, distance) ? 1 : 0;
    return found;
}

int plotBottom(const QImage& image)
{
    QList<int> darkInRow(image.height(), 0);
    int most = 0;
    // Inside the chart's own frame, which runs along the picture's edges.
    constexpr int frame = 3;
    for (int y = frame; y < image.height() - frame; ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkInRow[y] += dark(image.pixel(x, y)) ? 1 : 0;
        most = std::max(most, darkInRow[y]);
    }
    // Searches upwards for a row with at least nine tenths of the darkest row's count: with 400
    // dark pixels at most, 360 are enough.
    for (int y = image.height() - frame - 1; y >= frame; --y)
        if (darkInRow[y] >= most * 9 / 10)
            return y;
    return -1;
}

QList<Bar> bars(const QImage& image, const QColor& colour)
{
    const int bottom = plotBottom(image);
    QList<int> column(image.width(), 0);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < bottom; ++y)
            column[x] += near(image.pixel(x, y), colour) ? 1 : 0;
    QList<Bar> found;
    for (int x = 0; x < image.width();) {
        if (column[x] == 0) {
            ++x;
            continue;
        }
        const int from = x;
        while (x < image.width() && column[x] > 0)
            ++x;
        // Narrower runs are not taken as bars. Columns 10 to 14 give the centre 12, and column 12
        // supplies the height; touching bars of one colour count as one.
        if (x - from >= 3)
            found.append({ (from + x - 1) / 2.0, column[(from + x - 1) / 2] });
    }
    return found;
}

} // namespace ChartPictures

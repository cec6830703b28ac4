#include "core/report/export/RtfExport.h"

#include "core/report/ReportChartPainter.h"
#include "core/report/ReportFonts.h"
#include "core/report/export/ExportFile.h"
#include "core/report/export/PlacedContent.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QPainter>

// What is written, and nothing more (RTF 1, as Word 97 and later, WordPad
// and LibreOffice read it):
// - \rtf1\ansi\ansicpg1252\deff0 and \uc1: a character outside ASCII is
//   \uN (N its UTF-16 unit as a signed 16-bit number) followed by \'3f, a
//   "?" for readers without Unicode, so Cyrillic survives (a bare "?" would
//   do, but some readers then lose the text up to the next blank); \, { and
//   } are escaped;
// - a font table of the faces in use (\fswiss), a colour table of the
//   colours in use, \info with the title, the page view (\viewkind1);
// - the page: US Letter (\paperw12240\paperh15840) with margins of half an
//   inch (\margl720\margr720\margt720\margb720);
// - each line of text in a frame at its place on the page: \pard\pvpg\phpg
//   \posxN\posyN\abswN\abshN (twips from the sheet's top left corner; the
//   height is the least), aligned \ql, \qr or \qc, in its face \fN, size
//   \fsN, \b and colour \cfN. A frame is somewhat wider than the text needs,
//   widened away from the edge the text is aligned to, so other faces of the
//   same size do not wrap it; a label that wraps keeps its own width;
// - each picture (a chart, the brand picture, the company logo) as a PNG
//   {\pict\pngblip\picwN\pichN\picwgoalN\pichgoalN hex} in a frame of its
//   place and size;
// - each frame line of the report (a rectangle) as a drawing shape
//   {\shp{\*\shpinst\shpleftN\shptopN\shprightN\shpbottomN\shpbxpage
//   \shpbypage ...}} behind the text, with its line colour;
// - the frames of a page are anchored to one empty paragraph that ends the
//   page and holds its shapes; it holds \page on every page but the last.

namespace {

constexpr int twipsPerUnit = 15; // 1440 twips to the inch, 96 layout units
// A frame of a line of text is wider than its text by this share and some
// units more.
constexpr double frameRoom = 0.15;
constexpr double frameSlack = 4;

int twips(double units)
{
    return qRound(units * twipsPerUnit);
}

QByteArray number(int value)
{
    return QByteArray::number(value);
}

QByteArray rtfText(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}')
            out += '\\' + QByteArray(1, char(unit));
        else if (unit == u'\t')
            out += "\\tab ";
        else if (unit < 0x20)
            out += ' ';
        else if (unit < 0x80)
            out += char(unit);
        else
            out += "\\u" + number(qint16(unit)) + "\\'3f";
    }
    return out;
}

// The faces and colours in use, numbered as their tables list them.
class Tables
{
public:
    int font(const QString& family)
    {
        const QString face = ReportFonts::documentFamily(family);
        if (!m_fonts.contains(face))
            m_fonts << face;
        return int(m_fonts.indexOf(face));
    }

    int color(const QColor& color)
    {
        const QRgb rgb = color.rgb();
        if (!m_colors.contains(rgb))
            m_colors << rgb;
        return int(m_colors.indexOf(rgb)) + 1; // 0 is the automatic colour
    }

    QByteArray header() const
    {
        QByteArray out("{\\fonttbl");
        for (qsizetype index = 0; index < m_fonts.size(); ++index)
            out += "{\\f" + number(int(index)) + "\\fswiss " + rtfText(m_fonts.at(index)) + ";}";
        out += "}\n{\\colortbl;";
        for (QRgb rgb : m_colors)
            out += "\\red" + number(qRed(rgb)) + "\\green" + number(qGreen(rgb)) + "\\blue"
                + number(qBlue(rgb)) + ';';
        return out + "}\n";
    }

private:
    QStringList m_fonts;
    QList<QRgb> m_colors;
};

QByteArray frame(const QRectF& box)
{
    return "\\pard\\plain\\pvpg\\phpg\\posx" + number(twips(box.left())) + "\\posy"
        + number(twips(box.top())) + "\\absw" + number(twips(box.width())) + "\\absh"
        + number(twips(box.height()));
}

// The frame of a line of text: roomier than the text, keeping the edge the
// text is aligned to, and on the sheet.
QRectF textFrame(const PlacedText& text)
{
    if (text.wraps)
        return text.box;
    QRectF box = text.box;
    const double width = std::max(box.width(), text.textWidth * (1 + frameRoom) + frameSlack);
    const Qt::Alignment alignment = text.item->alignment;
    if (alignment & Qt::AlignRight)
        box.setLeft(box.right() - width);
    else if (alignment & Qt::AlignHCenter)
        box = QRectF(box.center().x() - width / 2, box.top(), width, box.height());
    else
        box.setWidth(width);
    if (box.left() < 0)
        box.moveLeft(0);
    if (box.right() > ReportUnits::pageWidth)
        box.moveRight(ReportUnits::pageWidth);
    return box;
}

QByteArray textParagraph(const PlacedText& text, Tables& tables)
{
    const Qt::Alignment alignment = text.item->alignment;
    const char* align = alignment & Qt::AlignRight ? "\\qr"
        : alignment & Qt::AlignHCenter             ? "\\qc"
                                                   : "\\ql";
    const ReportFont& font = text.item->font;
    return frame(textFrame(text)) + align + "\\f" + number(tables.font(font.family)) + "\\fs"
        + number(qRound(font.pointSize * 2)) + (font.bold ? "\\b" : "") + "\\cf"
        + number(tables.color(text.item->color)) + ' ' + rtfText(text.text) + "\\par\n";
}

// A chart or an image as drawn at its place, at the given resolution.
QImage pictureOf(const PlacedGraphic& graphic, double dotsPerInch)
{
    const double scale = dotsPerInch / ReportUnits::perInch;
    QImage image((graphic.box.size() * scale).toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    const QRectF area(QPointF(0, 0), graphic.box.size());
    if (graphic.item->kind == ReportItem::Kind::Chart)
        ReportChartPainter::draw(painter, area, graphic.item->chart);
    else
        painter.drawImage(area, graphic.item->image);
    return image;
}

QByteArray pictureParagraph(const PlacedGraphic& graphic, double dotsPerInch)
{
    const QImage image = pictureOf(graphic, dotsPerInch);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    QByteArray out = frame(graphic.box) + "{\\pict\\pngblip\\picw" + number(image.width())
        + "\\pich" + number(image.height()) + "\\picwgoal" + number(twips(graphic.box.width()))
        + "\\pichgoal" + number(twips(graphic.box.height())) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype at = 0; at < hex.size(); at += 128)
        out += hex.mid(at, 128) + '\n';
    return out + "}\\par\n";
}

QByteArray shapeProperty(const char* name, int value)
{
    return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + number(value) + "}}";
}

// A frame line of the report as a rectangle of the page, behind the text.
QByteArray shape(const PlacedGraphic& graphic, int id)
{
    const QRectF& box = graphic.box;
    const QColor color = graphic.item->color;
    const int bgr = color.red() | color.green() << 8 | color.blue() << 16;
    return "{\\shp{\\*\\shpinst\\shpleft" + number(twips(box.left())) + "\\shptop"
        + number(twips(box.top())) + "\\shpright" + number(twips(box.right())) + "\\shpbottom"
        + number(twips(box.bottom())) + "\\shpfhdr0\\shpbxpage\\shpbypage\\shpwr3\\shpwrk0"
        + "\\shpfblwtxt1\\shpz" + number(id) + "\\shplid" + number(1024 + id)
        + shapeProperty("shapeType", 1) + shapeProperty("fFilled", 0) + shapeProperty("fLine", 1)
        + shapeProperty("lineColor", bgr) + shapeProperty("lineWidth", 9525)
        + shapeProperty("fBehindDocument", 1) + "}}";
}

} // namespace

bool ExportToRtf(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings)
{
    const PlacedContent content = placedContent(report, settings);
    if (content.pages.isEmpty())
        return false;
    Tables tables;
    QByteArray body;
    int shapes = 0;
    for (int page : content.pages) {
        QByteArray anchor;
        for (const PlacedGraphic& graphic : content.graphics) {
            if (graphic.page != page)
                continue;
            if (graphic.item->kind == ReportItem::Kind::Shape) {
                anchor += shape(graphic, ++shapes);
                continue;
            }
            const QByteArray picture = pictureParagraph(graphic, settings.dotsPerInch);
            if (picture.isEmpty())
                return false;
            body += picture;
        }
        for (const PlacedText& text : content.texts)
            if (text.page == page)
                body += textParagraph(text, tables);
        body += "\\pard\\plain\\fs2 " + anchor + (page == content.pages.last() ? "" : "\\page")
            + "\\par\n";
    }

    QByteArray file("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n");
    file += tables.header();
    file += "{\\info{\\title " + rtfText(report.title) + "}}\n";
    file += "\\viewkind1\\paperw" + number(twips(ReportUnits::pageWidth)) + "\\paperh"
        + number(twips(ReportUnits::pageHeight));
    for (const char* side : { "\\margl", "\\margr", "\\margt", "\\margb" })
        file += side + number(twips(ReportUnits::margin));
    file += '\n' + body + "}\n";
    return writeFileSafely(
        fileName, [&](QIODevice& device) { return device.write(file) == file.size(); });
}

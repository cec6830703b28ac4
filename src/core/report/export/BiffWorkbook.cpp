#include "core/report/export/BiffWorkbook.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

// What is written, and nothing more:
//
// The compound file (OLE2, version 3, 512-byte sectors): the header with
// its list of FAT sectors (at most 109 of them, so files up to about 7 MB),
// then the Workbook stream in consecutive sectors, one directory sector (the
// root entry and the "Workbook" stream) and the FAT. A stream shorter than
// 4096 bytes would belong in the mini stream; the Workbook stream is padded
// with zeros to 4096 bytes instead, which readers leave after the last EOF.
//
// The Workbook stream (BIFF8): records of a 2-byte type, a 2-byte length and
// their data, little-endian throughout.
// - Globals: BOF (workbook), CODEPAGE 1200 (texts in UTF-16), WINDOW1, FONT
//   (four default Arial 10 fonts, then one per face, size, weight and colour
//   in use; font index 4 does not exist, so these count from 5), FORMAT (the
//   custom number formats from index 164), XF (15 style XFs and the default
//   cell XF, then one cell XF per cell style from 16), STYLE (Normal),
//   BOUNDSHEET, EOF.
// - The sheet: BOF (worksheet), COLINFO per column with a width, DIMENSIONS,
//   then the rows in blocks of 32: the block's ROW records for rows with a
//   height of their own, and one LABEL (a UTF-16 text) or NUMBER (an IEEE
//   double) per cell in row order; WINDOW2, EOF. (No INDEX and DBCELL
//   records: they only speed up reading.)
// Colours are indexes of the standard palette (8 black to 23 gray).

namespace {

enum RecordType : quint16 {
    BofRecord = 0x0809,
    EofRecord = 0x000A,
    CodepageRecord = 0x0042,
    Window1Record = 0x003D,
    FontRecord = 0x0031,
    FormatRecord = 0x041E,
    XfRecord = 0x00E0,
    StyleRecord = 0x0293,
    BoundSheetRecord = 0x0085,
    ColInfoRecord = 0x007D,
    DimensionsRecord = 0x0200,
    RowRecord = 0x0208,
    LabelRecord = 0x0204,
    NumberRecord = 0x0203,
    Window2Record = 0x023E,
};

constexpr quint16 workbookGlobals = 0x0005;
constexpr quint16 worksheetSubstream = 0x0010;
constexpr quint16 utf16CodePage = 1200;
constexpr int defaultFonts = 4;
constexpr int styleXfs = 15;
constexpr int defaultCellXf = 15;
constexpr int firstCellXf = 16;
constexpr int firstCustomFormat = 164;
constexpr double digitPixels = 7; // width of "0" in the default font, Arial 10
constexpr int rowBlock = 32;

// Little-endian values appended to a byte array.
class Bytes
{
public:
    Bytes& u8(quint8 value)
    {
        m_data.append(char(value));
        return *this;
    }
    Bytes& u16(quint16 value) { return append(value); }
    Bytes& u32(quint32 value) { return append(value); }
    Bytes& f64(double value)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return append(bits);
    }
    Bytes& utf16(const QString& text)
    {
        for (QChar c : text)
            u16(c.unicode());
        return *this;
    }
    Bytes& zeros(qsizetype count)
    {
        m_data.append(count, '\0');
        return *this;
    }
    Bytes& bytes(const QByteArray& data)
    {
        m_data.append(data);
        return *this;
    }
    // A text with a one-byte length (ShortXLUnicodeString), always UTF-16.
    Bytes& shortText(const QString& text) { return u8(quint8(text.size())).u8(1).utf16(text); }
    // A text with a two-byte length (XLUnicodeString), always UTF-16.
    Bytes& text(const QString& text) { return u16(quint16(text.size())).u8(1).utf16(text); }

    const QByteArray& data() const { return m_data; }

private:
    template<typename T> Bytes& append(T value)
    {
        const T little = qToLittleEndian(value);
        m_data.append(reinterpret_cast<const char*>(&little), sizeof little);
        return *this;
    }

    QByteArray m_data;
};

void record(Bytes& out, RecordType type, const Bytes& body)
{
    out.u16(type).u16(quint16(body.data().size())).bytes(body.data());
}

Bytes bof(quint16 kind)
{
    // BIFF8, built by Excel 97 (build 3515 of 1996); lowest version BIFF8.
    Bytes body;
    body.u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x0006);
    return body;
}

// The standard palette's first colours, from index 8.
const QRgb standardPalette[] = {
    0x000000, // black
    0xFFFFFF, // white
    0xFF0000, // red
    0x00FF00, // green
    0x0000FF, // blue
    0xFFFF00, // yellow
    0xFF00FF, // magenta
    0x00FFFF, // cyan
    0x800000, // dark red
    0x008000, // dark green
    0x000080, // navy
    0x808000, // olive
    0x800080, // purple
    0x008080, // teal
    0xC0C0C0, // silver
    0x808080, // gray
};

quint16 paletteIndex(const QColor& color)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int index = 0; index < int(std::size(standardPalette)); ++index) {
        const QColor entry(standardPalette[index]);
        const int distance = (entry.red() - color.red()) * (entry.red() - color.red())
            + (entry.green() - color.green()) * (entry.green() - color.green())
            + (entry.blue() - color.blue()) * (entry.blue() - color.blue());
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return quint16(8 + best);
}

Bytes font(const QString& family, double pointSize, bool bold, quint16 color)
{
    Bytes body;
    // The weight says bold; so does the first option bit, for older readers.
    body.u16(quint16(qRound(pointSize * 20))).u16(bold ? 1 : 0).u16(color).u16(bold ? 700 : 400);
    body.u16(0); // no superscript or subscript
    body.u8(0).u8(2).u8(1).u8(0); // no underline, a swiss face, the default character set
    body.shortText(family.left(255));
    return body;
}

quint8 horizontalAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return 3;
    if (alignment & Qt::AlignHCenter)
        return 2;
    return 1;
}

// An XF: a style XF (parent none) or a cell XF of the Normal style; no
// borders, no pattern, bottom-aligned.
Bytes xf(quint16 fontIndex, quint16 formatIndex, bool style, quint8 alignment)
{
    Bytes body;
    body.u16(fontIndex).u16(formatIndex);
    body.u16(style ? 0xFFF5 : 0x0001); // locked; a style with no parent, or a cell of style 0
    body.u8(quint8(alignment | 0x20)).u8(0).u8(0);
    body.u8(style ? 0x00 : 0xFC); // a cell XF sets its own format, font, alignment and the rest
    body.u32(0).u32(0).u16(0x20C0); // no borders; pattern colours 64 and 65 (window colours)
    return body;
}

// The fonts, formats and XFs the cell styles need.
struct StyleTables
{
    QList<Bytes> fonts; // after the default ones
    QStringList formats; // from firstCustomFormat
    QList<Bytes> xfs; // one per cell style, from firstCellXf

    explicit StyleTables(const QList<BiffWorkbook::CellStyle>& styles)
    {
        QList<QByteArray> fontKeys;
        for (const BiffWorkbook::CellStyle& style : styles) {
            const Bytes one
                = font(style.fontFamily, style.pointSize, style.bold, paletteIndex(style.color));
            qsizetype fontAt = fontKeys.indexOf(one.data());
            if (fontAt < 0) {
                fontAt = fontKeys.size();
                fontKeys << one.data();
                fonts << one;
            }
            quint16 formatIndex = 0; // General
            if (!style.numberFormat.isEmpty()) {
                qsizetype formatAt = formats.indexOf(style.numberFormat);
                if (formatAt < 0) {
                    formatAt = formats.size();
                    formats << style.numberFormat;
                }
                formatIndex = quint16(firstCustomFormat + formatAt);
            }
            xfs << xf(quint16(defaultFonts + 1 + fontAt), formatIndex, false,
                horizontalAlignment(style.alignment));
        }
    }
};

// The compound file around one stream named "Workbook"; empty when the
// stream is too long for the FAT sectors the header lists.
QByteArray compoundFile(QByteArray stream)
{
    constexpr qsizetype sector = 512;
    constexpr qsizetype smallestStream = 4096;
    constexpr quint32 endOfChain = 0xFFFFFFFE;
    constexpr quint32 fatSector = 0xFFFFFFFD;
    constexpr quint32 freeSector = 0xFFFFFFFF;
    constexpr quint32 noStream = 0xFFFFFFFF;
    constexpr quint32 entriesPerFatSector = sector / 4;
    constexpr quint32 headerFatSectors = 109;

    if (stream.size() < smallestStream)
        stream.append(smallestStream - stream.size(), '\0');
    const quint32 streamSize = quint32(stream.size());
    stream.append((sector - stream.size() % sector) % sector, '\0');
    const quint32 streamSectors = quint32(stream.size() / sector);
    quint32 fatSectors = 1;
    while (streamSectors + 1 + fatSectors > fatSectors * entriesPerFatSector)
        ++fatSectors;
    if (fatSectors > headerFatSectors)
        return {};
    const quint32 directorySector = streamSectors;
    const quint32 firstFatSector = streamSectors + 1;

    Bytes file;
    file.u32(0xE011CFD0).u32(0xE11AB1A1).zeros(16); // signature, no class
    file.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).zeros(6); // version 3, 512-byte sectors
    file.u32(0).u32(fatSectors).u32(directorySector).u32(0);
    file.u32(quint32(smallestStream)).u32(endOfChain).u32(0); // no mini FAT
    file.u32(endOfChain).u32(0); // no further FAT sector lists
    for (quint32 index = 0; index < headerFatSectors; ++index)
        file.u32(index < fatSectors ? firstFatSector + index : freeSector);
    file.bytes(stream);

    const auto entry = [&file](const QString& name, quint8 type, quint32 child, quint32 start,
                           quint32 size) {
        const qsizetype named = file.data().size();
        file.utf16(name);
        file.zeros(64 - (file.data().size() - named));
        file.u16(quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2)).u8(type).u8(type ? 1 : 0);
        file.u32(noStream).u32(noStream).u32(child).zeros(16).u32(0).zeros(16);
        file.u32(start).u32(size).u32(0);
    };
    entry(QStringLiteral("Root Entry"), 5, 1, endOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, noStream, 0, streamSize);
    entry(QString(), 0, noStream, 0, 0);
    entry(QString(), 0, noStream, 0, 0);

    for (quint32 index = 0; index < fatSectors * entriesPerFatSector; ++index) {
        if (index + 1 < streamSectors)
            file.u32(index + 1);
        else if (index + 1 == streamSectors || index == directorySector)
            file.u32(endOfChain);
        else if (index >= firstFatSector && index < firstFatSector + fatSectors)
            file.u32(fatSector);
        else
            file.u32(freeSector);
    }
    return file.data();
}

QString validSheetName(QString name)
{
    for (QChar c : { u':', u'\\', u'/', u'?', u'*', u'[', u']' })
        name.remove(c);
    name = name.trimmed().left(31);
    return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

} // namespace

BiffWorkbook::BiffWorkbook(const QString& sheetName)
    : m_sheetName(validSheetName(sheetName))
{
}

void BiffWorkbook::setText(int row, int column, const QString& text, const CellStyle& style)
{
    Cell cell;
    cell.text = text.left(maxTextLength);
    setCell(row, column, cell, style);
}

void BiffWorkbook::setNumber(int row, int column, double value, const CellStyle& style)
{
    Cell cell;
    cell.number = value;
    cell.isNumber = true;
    setCell(row, column, cell, style);
}

void BiffWorkbook::setCell(int row, int column, Cell cell, const CellStyle& style)
{
    if (row < 0 || row >= maxRows || column < 0 || column >= maxColumns)
        return;
    qsizetype index = m_styles.indexOf(style);
    if (index < 0) {
        index = m_styles.size();
        m_styles << style;
    }
    cell.style = int(index);
    m_cells[{ row, column }] = cell;
}

void BiffWorkbook::setColumnWidth(int column, double pixels)
{
    if (column >= 0 && column < maxColumns)
        m_columnWidths[column] = pixels;
}

void BiffWorkbook::setRowHeight(int row, double points)
{
    if (row >= 0 && row < maxRows)
        m_rowHeights[row] = points;
}

QByteArray BiffWorkbook::globals(quint32 sheetOffset) const
{
    const StyleTables tables(m_styles);
    Bytes out;
    record(out, BofRecord, bof(workbookGlobals));
    record(out, CodepageRecord, Bytes().u16(utf16CodePage));
    Bytes window;
    window.u16(0).u16(0).u16(12000).u16(9000).u16(0x0038).u16(0).u16(0).u16(1).u16(600);
    record(out, Window1Record, window);
    for (int index = 0; index < defaultFonts; ++index)
        record(out, FontRecord, font(QStringLiteral("Arial"), 10, false, 0x7FFF));
    for (const Bytes& one : tables.fonts)
        record(out, FontRecord, one);
    for (qsizetype index = 0; index < tables.formats.size(); ++index)
        record(out, FormatRecord,
            Bytes().u16(quint16(firstCustomFormat + index)).text(tables.formats.at(index)));
    for (int index = 0; index < styleXfs; ++index)
        record(out, XfRecord, xf(0, 0, true, 0));
    record(out, XfRecord, xf(0, 0, false, 0));
    for (const Bytes& one : tables.xfs)
        record(out, XfRecord, one);
    record(out, StyleRecord, Bytes().u16(0x8000).u8(0).u8(0xFF)); // Normal, on XF 0
    record(out, BoundSheetRecord, Bytes().u32(sheetOffset).u8(0).u8(0).shortText(m_sheetName));
    record(out, EofRecord, Bytes());
    return out.data();
}

QByteArray BiffWorkbook::worksheet() const
{
    Bytes out;
    record(out, BofRecord, bof(worksheetSubstream));
    for (const auto& [column, pixels] : m_columnWidths) {
        const auto width = quint16(std::clamp(qRound(pixels * 256 / digitPixels), 0, 0xFFFF));
        Bytes body;
        body.u16(quint16(column)).u16(quint16(column)).u16(width).u16(defaultCellXf);
        body.u16(0).u16(0); // not hidden, no outline
        record(out, ColInfoRecord, body);
    }
    quint32 lastRow = 0;
    quint16 lastColumn = 0;
    for (const auto& [place, cell] : m_cells) {
        lastRow = std::max(lastRow, quint32(place.first + 1));
        lastColumn = std::max(lastColumn, quint16(place.second + 1));
    }
    record(out, DimensionsRecord, Bytes().u32(0).u32(lastRow).u16(0).u16(lastColumn).u16(0));
    // A row of its own height: its first and last column but one, the height
    // in twips, the flags (a height of its own, the reserved bit 8) and the
    // default cell XF.
    const auto rowRecord = [this](int row, double points) {
        const auto begin = m_cells.lower_bound({ row, 0 });
        const auto end = m_cells.lower_bound({ row + 1, 0 });
        const bool empty = begin == end;
        Bytes body;
        body.u16(quint16(row)).u16(quint16(empty ? 0 : begin->first.second));
        body.u16(quint16(empty ? 0 : std::prev(end)->first.second + 1));
        body.u16(quint16(std::clamp(qRound(points * 20), 1, 0x7FFF))).u16(0).u16(0);
        body.u32(0x0140 | quint32(defaultCellXf) << 16);
        return body;
    };
    const int rows
        = std::max(int(lastRow), m_rowHeights.empty() ? 0 : m_rowHeights.rbegin()->first + 1);
    for (int first = 0; first < rows; first += rowBlock) {
        const int next = first + rowBlock;
        for (auto height = m_rowHeights.lower_bound(first);
             height != m_rowHeights.end() && height->first < next; ++height)
            record(out, RowRecord, rowRecord(height->first, height->second));
        const auto end = m_cells.lower_bound({ next, 0 });
        for (auto cell = m_cells.lower_bound({ first, 0 }); cell != end; ++cell) {
            const auto& [place, content] = *cell;
            Bytes body;
            body.u16(quint16(place.first)).u16(quint16(place.second));
            body.u16(quint16(firstCellXf + content.style));
            if (content.isNumber)
                record(out, NumberRecord, body.f64(content.number));
            else
                record(out, LabelRecord, body.text(content.text));
        }
    }
    Bytes window;
    window.u16(0x06B6).u16(0).u16(0).u16(64).u16(0).u16(0).u16(0).u32(0); // grid, headers, selected
    record(out, Window2Record, window);
    record(out, EofRecord, Bytes());
    return out.data();
}

QByteArray BiffWorkbook::workbookStream() const
{
    const quint32 sheetOffset = quint32(globals(0).size());
    return globals(sheetOffset) + worksheet();
}

bool BiffWorkbook::write(QIODevice& device) const
{
    const QByteArray file = compoundFile(workbookStream());
    return !file.isEmpty() && device.write(file) == file.size();
}

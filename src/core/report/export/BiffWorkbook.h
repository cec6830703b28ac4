#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <map>
#include <utility>

class QIODevice;

// A workbook of one worksheet, written as an Excel 97-2003 file: a BIFF8
// "Workbook" stream in an OLE2 compound file. Cells hold texts or numbers,
// each with a font, a colour, a horizontal alignment and a number format;
// columns may have widths. See BiffWorkbook.cpp for the records written.
class BiffWorkbook
{
public:
    // How a cell looks.
    struct CellStyle
    {
        QString fontFamily = QStringLiteral("Arial");
        double pointSize = 10;
        bool bold = false;
        QColor color = Qt::black; // shown in the nearest colour of the standard palette
        Qt::Alignment alignment = Qt::AlignLeft; // left, right or centred
        QString numberFormat; // for numbers, e.g. "#,##0.00"; empty for General

        bool operator==(const CellStyle&) const = default;
    };

    static constexpr int maxRows = 65536;
    static constexpr int maxColumns = 256;
    static constexpr int maxTextLength = 255; // longer texts are cut

    // The sheet's name: at most 31 characters, none of : \ / ? * [ ];
    // others are dropped, and an empty name becomes "Sheet1".
    explicit BiffWorkbook(const QString& sheetName);

    // A cell (row and column from 0) takes a text or a number; a cell outside
    // the sheet's 65536 rows and 256 columns is ignored.
    void setText(int row, int column, const QString& text, const CellStyle& style);
    void setNumber(int row, int column, double value, const CellStyle& style);
    // A column's width in pixels at 96 dots per inch.
    void setColumnWidth(int column, double pixels);
    // A row's height in points; rows without one have the default height.
    void setRowHeight(int row, double points);

    QString sheetName() const { return m_sheetName; }

    // Writes the file; false when the device fails.
    bool write(QIODevice& device) const;

private:
    struct Cell
    {
        QString text;
        double number = 0;
        bool isNumber = false;
        int style = 0; // index into m_styles
    };

    void setCell(int row, int column, Cell cell, const CellStyle& style);
    QByteArray workbookStream() const;
    QByteArray globals(quint32 sheetOffset) const;
    QByteArray worksheet() const;

    QString m_sheetName;
    QList<CellStyle> m_styles;
    std::map<std::pair<int, int>, Cell> m_cells; // by row, then column
    std::map<int, double> m_columnWidths;
    std::map<int, double> m_rowHeights;
};

#include "ExportFailure.h"
#include "FanReport.h"
#include "ReaderTools.h"
#include "ReportTexts.h"
#include "core/report/export/BiffWorkbook.h"
#include "core/report/export/XlsExport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The workbook writer and the report as a spreadsheet, as xlrd (a real
// BIFF reader) reads them: the sheet, each text in its cell, figures as
// numbers with their formats, fonts, alignments and column widths.
class tst_XlsExport : public QObject
{
    Q_OBJECT

private:
    static constexpr int textCell = 1; // xlrd's cell types
    static constexpr int numberCell = 2;

    // What xlrd reads of the file (see xls_cells.py); empty when it fails.
    static QJsonObject read(const QString& file)
    {
        const QString script = QDir(qEnvironmentVariable("AMPELON_SOURCE_DIR"))
                                   .filePath(u"tests/core/report/xls_cells.py"_s);
        return QJsonDocument::fromJson(
            ReaderTools::run(ReaderTools::debianPython, { script, file }))
            .object();
    }

    static QJsonObject firstSheet(const QJsonObject& book)
    {
        return book.value(u"sheets"_s).toArray().first().toObject();
    }

    static QList<QJsonObject> cells(const QJsonObject& sheet)
    {
        QList<QJsonObject> all;
        for (const QJsonValue& cell : sheet.value(u"cells"_s).toArray())
            all << cell.toObject();
        return all;
    }

    static QJsonObject cellAt(const QJsonObject& sheet, int row, int column)
    {
        for (const QJsonObject& cell : cells(sheet))
            if (cell.value(u"row"_s).toInt() == row && cell.value(u"column"_s).toInt() == column)
                return cell;
        return {};
    }

    // The text cell that holds exactly the text.
    static QJsonObject textCellOf(const QJsonObject& sheet, const QString& text)
    {
        for (const QJsonObject& cell : cells(sheet))
            if (cell.value(u"type"_s).toInt() == textCell
                && cell.value(u"value"_s).toString() == text.trimmed())
                return cell;
        return {};
    }

    // The workbook saved in the folder; empty when it could not be.
    static QString saved(const BiffWorkbook& book, const QTemporaryDir& folder)
    {
        const QString file = folder.filePath(u"book.xls"_s);
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && book.write(out) ? file : QString();
    }

    static int row(const QJsonObject& cell) { return cell.value(u"row"_s).toInt(-1); }
    static int column(const QJsonObject& cell) { return cell.value(u"column"_s).toInt(-1); }

    // The report rearranged for a spreadsheet and exported: its sheet as
    // xlrd reads it.
    static QJsonObject arrangedSheet(ReportDocument& report)
    {
        arrangeForSpreadsheet(report);
        QTemporaryDir folder;
        const QString target = folder.filePath(u"report.xls"_s);
        return ExportToXls(report, target) ? firstSheet(read(target)) : QJsonObject();
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(ReaderTools::debianPython)
            || QProcess::execute(ReaderTools::debianPython, { u"-c"_s, u"import xlrd"_s }) != 0)
            QSKIP("python3-xlrd is not installed");
    }

    // A small workbook: its sheet name made valid, texts in UTF-16 (a long
    // one cut), numbers with their formats, fonts, colours, alignments and a
    // column width; cells beyond the sheet left out.
    void cellsOfAWorkbook()
    {
        BiffWorkbook book(u"Costs: [2024]/Q1"_s);
        BiffWorkbook::CellStyle heading;
        heading.fontFamily = u"Tahoma"_s;
        heading.pointSize = 8;
        heading.bold = true;
        heading.color = QColor(0, 0, 250);
        heading.alignment = Qt::AlignRight;
        book.setText(0, 0, u"Итого:"_s, heading);
        BiffWorkbook::CellStyle money;
        money.numberFormat = u"#,##0.0\" руб.\""_s;
        book.setNumber(1, 2, 1234.5, money);
        book.setText(2, 1, QString(300, u'x'), {});
        BiffWorkbook::CellStyle percent;
        percent.numberFormat = u"0.0%"_s;
        percent.color = QColor(128, 128, 128);
        book.setNumber(3, 0, -0.125, percent);
        book.setText(BiffWorkbook::maxRows, 0, u"beyond"_s, {});
        book.setText(0, BiffWorkbook::maxColumns, u"beyond"_s, {});
        book.setColumnWidth(2, 70);
        book.setRowHeight(1, 25);
        book.setRowHeight(40, 30); // a row without cells

        QTemporaryDir folder;
        const QJsonObject read = tst_XlsExport::read(saved(book, folder));
        QCOMPARE(read.value(u"biff"_s).toInt(), 80);
        QCOMPARE(read.value(u"codepage"_s).toInt(), 1200);
        QCOMPARE(read.value(u"sheets"_s).toArray().size(), 1);
        const QJsonObject sheet = firstSheet(read);
        QCOMPARE(sheet.value(u"name"_s).toString(), u"Costs 2024Q1"_s);
        QCOMPARE(sheet.value(u"rows"_s).toInt(), 4);
        QCOMPARE(sheet.value(u"columns"_s).toInt(), 3);
        QCOMPARE(cells(sheet).size(), 4);

        const QJsonObject total = cellAt(sheet, 0, 0);
        QCOMPARE(total.value(u"type"_s).toInt(), textCell);
        QCOMPARE(total.value(u"value"_s).toString(), u"Итого:"_s);
        QCOMPARE(total.value(u"font"_s).toString(), u"Tahoma"_s);
        QCOMPARE(total.value(u"points"_s).toDouble(), 8.0);
        QVERIFY(total.value(u"bold"_s).toBool());
        QCOMPARE(total.value(u"colour"_s).toInt(), 12); // the palette's blue
        QCOMPARE(total.value(u"align"_s).toInt(), 3); // right

        const QJsonObject amount = cellAt(sheet, 1, 2);
        QCOMPARE(amount.value(u"type"_s).toInt(), numberCell);
        QCOMPARE(amount.value(u"value"_s).toDouble(), 1234.5);
        QCOMPARE(amount.value(u"format"_s).toString(), money.numberFormat);
        QCOMPARE(amount.value(u"font"_s).toString(), u"Arial"_s);
        QVERIFY(!amount.value(u"bold"_s).toBool());

        QCOMPARE(cellAt(sheet, 2, 1).value(u"value"_s).toString(), QString(255, u'x'));

        const QJsonObject share = cellAt(sheet, 3, 0);
        QCOMPARE(share.value(u"value"_s).toDouble(), -0.125);
        QCOMPARE(share.value(u"format"_s).toString(), u"0.0%"_s);
        QCOMPARE(share.value(u"colour"_s).toInt(), 23); // gray
        QCOMPARE(share.value(u"align"_s).toInt(), 1); // left

        // 70 pixels are ten widths of "0" in Arial 10, counted in 256ths.
        QCOMPARE(sheet.value(u"widths"_s).toObject().value(u"2"_s).toInt(), 2560);
        // Heights in twips, the rows without one left out.
        const QJsonObject heights = sheet.value(u"heights"_s).toObject();
        QCOMPARE(heights.value(u"1"_s).toInt(), 500);
        QCOMPARE(heights.value(u"40"_s).toInt(), 600);
        QVERIFY(!heights.contains(u"0"_s));
    }

    // A workbook of many cells spans many sectors of the compound file and
    // several sectors of its allocation table; an empty one is padded.
    void workbookSizes_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one cell") << 1 << 1;
        QTest::newRow("30000 cells") << 300 << 100;
    }

    void workbookSizes()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        BiffWorkbook book(u"Figures"_s);
        double sum = 0;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                book.setNumber(row, column, row * 1000.0 + column, {});
                sum += row * 1000.0 + column;
            }
        QTemporaryDir folder;
        const QString file = saved(book, folder);
        QVERIFY(!file.isEmpty());
        QCOMPARE(QFileInfo(file).size() % 512, 0);

        const QJsonObject sheet = firstSheet(read(file));
        QCOMPARE(sheet.value(u"name"_s).toString(), u"Figures"_s);
        QCOMPARE(sheet.value(u"rows"_s).toInt(), rows);
        QCOMPARE(sheet.value(u"columns"_s).toInt(), columns);
        const QList<QJsonObject> all = cells(sheet);
        QCOMPARE(all.size(), rows * columns);
        double readSum = 0;
        for (const QJsonObject& cell : all) {
            QCOMPARE(cell.value(u"value"_s).toDouble(), row(cell) * 1000.0 + column(cell));
            readSum += cell.value(u"value"_s).toDouble();
        }
        QCOMPARE(readSum, sum);
    }

    // The fan report rearranged for a spreadsheet, on one sheet: each memo a
    // column of consecutive rows, the texts of a line of the page on one
    // row, figures as numbers, everything else as texts.
    void reportOnOneSheet()
    {
        FanReport fan(0);
        QVERIFY(fan.ready());
        ReportDocument& report = fan.report();
        const QJsonObject sheet = arrangedSheet(report);
        QCOMPARE(sheet.value(u"name"_s).toString(), u"Ampelon®"_s);
        // The title's row high enough for its 20 points.
        const QString titleRow
            = QString::number(row(textCellOf(sheet, itemText(report, "ReportTitle"))));
        QVERIFY(sheet.value(u"heights"_s).toObject().value(titleRow).toInt() >= 20 * 20);

        // Every text in a cell: as a text, or as the number it shows.
        static const QRegularExpression notFigure(u"[^0-9.]"_s);
        for (const QString& text : printedTexts(report)) {
            bool found = false;
            for (const QJsonObject& cell : cells(sheet)) {
                const QJsonValue value = cell.value(u"value"_s);
                if (cell.value(u"type"_s).toInt() == textCell)
                    found = value.toString().contains(text.trimmed());
                else if (text.contains(u'%'))
                    found = qFuzzyCompare(
                        value.toDouble() * 100, QString(text).remove(notFigure).toDouble());
                else
                    found = qFuzzyCompare(
                        value.toDouble(), QString(text).remove(notFigure).toDouble());
                if (found)
                    break;
            }
            QVERIFY2(found, qPrintable(text));
        }
        QVERIFY(textCellOf(sheet, u"Ampelon®"_s).isEmpty()); // the footers are emptied

        // The duty cycle: a row per flow step, the five figures side by side.
        const QStringList flows = itemLines(report, "FLOW");
        QVERIFY(flows.size() >= 2);
        int firstRow = -1;
        QList<int> figureColumns;
        for (qsizetype index = 0; index < flows.size(); ++index) {
            const QString flow = flows.at(index);
            const double share = QString(flow).remove(u'%').toDouble() / 100;
            QJsonObject flowCell;
            for (const QJsonObject& cell : cells(sheet))
                if (flowCell.isEmpty() && row(cell) >= firstRow + index
                    && cell.value(u"type"_s).toInt() == numberCell
                    && cell.value(u"format"_s).toString() == u"#,##0%"_s
                    && qFuzzyCompare(cell.value(u"value"_s).toDouble(), share))
                    flowCell = cell;
            QVERIFY2(!flowCell.isEmpty(), qPrintable(flow));
            if (index == 0)
                firstRow = row(flowCell);
            QCOMPARE(row(flowCell), firstRow + index);
            QList<int> columns { column(flowCell) };
            for (const char* name : { "FLOWTIMEPERC", "EnergyCompareMemo", "EnergyDriveMemo" }) {
                const QString shown = itemLines(report, name).at(index).trimmed();
                int found = -1;
                for (int at = 0; at < sheet.value(u"columns"_s).toInt() && found < 0; ++at) {
                    const QJsonObject cell = cellAt(sheet, row(flowCell), at);
                    if (cell.value(u"type"_s).toInt() == numberCell
                        && QLocale(QLocale::English)
                                .toString(cell.value(u"value"_s).toDouble(), 'f', 0)
                            == shown)
                        found = at;
                }
                QVERIFY2(found > columns.last(), qPrintable(shown));
                columns << found;
            }
            if (index == 0)
                figureColumns = columns;
            QCOMPARE(columns, figureColumns);
        }
        // The headings of the duty cycle on one row above it.
        const int headings = row(textCellOf(sheet, itemText(report, "FL1")));
        QVERIFY(headings >= 0 && headings < firstRow);
        for (const char* heading : { "TL1", "TL2", "gtQRLabel12", "gtQRLabel14" })
            QCOMPARE(row(textCellOf(sheet, itemText(report, heading))), headings);

        // Totals: energy in grouped whole numbers, money with its symbol.
        const QJsonObject total = textCellOf(sheet, itemText(report, "DUTYCYCLE2"));
        QVERIFY(!total.isEmpty());
        bool energyTotal = false;
        for (const QJsonObject& cell : cells(sheet))
            if (row(cell) == row(total) && cell.value(u"format"_s).toString() == u"#,##0"_s
                && QLocale(QLocale::English).toString(cell.value(u"value"_s).toDouble(), 'f', 0)
                    == itemText(report, "TOTKWHRCOMP"))
                energyTotal = true;
        QVERIFY(energyTotal);
        const QString savings = itemText(report, "SAVINGSMONEY");
        QVERIFY(savings.endsWith(u" $"_s));
        const QJsonObject label = textCellOf(sheet, itemText(report, "gtQRLabel11"));
        bool money = false;
        for (const QJsonObject& cell : cells(sheet))
            if (row(cell) == row(label) && cell.value(u"type"_s).toInt() == numberCell
                && cell.value(u"format"_s).toString() == u"#,##0\" $\""_s
                && QLocale(QLocale::English).toString(cell.value(u"value"_s).toDouble(), 'f', 0)
                        + u" $"_s
                    == savings)
                money = true;
        QVERIFY(money);

        // Names in the first column, each value beside its name in one column
        // for all, as the rearrangement lines them up.
        QSet<int> valueColumns;
        for (const char* names : { "DATATITLE", "MOTORDATA", "DRIVEDATA", "ELECDATA" })
            for (const QString& name : itemLines(report, names)) {
                const QJsonObject cell = textCellOf(sheet, name);
                QCOMPARE(column(cell), 0);
                int beside = -1;
                for (int at = 1; at < sheet.value(u"columns"_s).toInt() && beside < 0; ++at)
                    if (!cellAt(sheet, row(cell), at).isEmpty())
                        beside = at;
                valueColumns << beside;
            }
        QCOMPARE(valueColumns.size(), 1);
        QVERIFY(*valueColumns.begin() > 0);

        // The cost details after an empty row.
        const int costs = row(textCellOf(sheet, itemText(report, "gtQRLabel18")));
        QVERIFY(costs > firstRow);
        for (const QJsonObject& cell : cells(sheet))
            QVERIFY(row(cell) != costs - 1);
    }

    // The Russian report: the texts in cells with their letters intact.
    void cyrillicTexts()
    {
        FanReport fan(2);
        QVERIFY(fan.ready());
        ReportDocument& report = fan.report();
        const QJsonObject sheet = arrangedSheet(report);
        for (const char* name : { "gtQRLabel10", "gtQRLabel18", "DUTYCYCLE2", "gtQRLabel17" })
            QVERIFY2(!textCellOf(sheet, itemText(report, name)).isEmpty(), name);
        QVERIFY(!textCellOf(sheet, u"Данные системы"_s).isEmpty());
    }

    // The layout change before the export, item by item.
    void arrangedForSpreadsheet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("geometry"); // left, top, width, height after the change
        QTest::addColumn<bool>("alignedLeft");
        QTest::newRow("COSTSAVINGSLIST2")
            << u"COSTSAVINGSLIST2"_s << QRectF(100, 747, 100, 54) << false;
        QTest::newRow("DRIVESYSTEM2") << u"DRIVESYSTEM2"_s << QRectF(100, 828, 98, 67) << false;
        QTest::newRow("DRIVESYSTEM2A") << u"DRIVESYSTEM2A"_s << QRectF(550, 747, 104, 70) << false;
        QTest::newRow("PAYBACKMEMO2") << u"PAYBACKMEMO2"_s << QRectF(500, 878, 140, 22) << false;
        QTest::newRow("DRIVESYSTEMA") << u"DRIVESYSTEMA"_s << QRectF(11, 828, 198, 75) << true;
        QTest::newRow("DUTYCYCLE") << u"DUTYCYCLE"_s << QRectF(368, 616, 48, 17) << false;
        QTest::newRow("FLOWTIMEHRS") << u"FLOWTIMEHRS"_s << QRectF(368, 454, 48, 139) << false;
        QTest::newRow("Line01") << u"Line01"_s << QRectF(368, 596, 48, 17) << false;
        QTest::newRow("DATATITLE2") << u"DATATITLE2"_s << QRectF(120, 411, 130, 66) << false;
        QTest::newRow("MOTORDATA2") << u"MOTORDATA2"_s << QRectF(120, 500, 130, 34) << false;
        QTest::newRow("DRIVEDATA2") << u"DRIVEDATA2"_s << QRectF(120, 555, 130, 52) << false;
        QTest::newRow("ELECDATA2") << u"ELECDATA2"_s << QRectF(120, 628, 130, 34) << false;
        QTest::newRow("FL1") << u"FL1"_s << QRectF(309, 433, 60, 17) << true;
        QTest::newRow("TL1") << u"TL1"_s << QRectF(386, 433, 55, 17) << true;
        QTest::newRow("TL2") << u"TL2"_s << QRectF(459, 433, 79, 17) << true;
        QTest::newRow("unchanged") << u"FLOW"_s << QRectF(323, 454, 46, 139) << false;
    }

    void arrangedForSpreadsheet()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, geometry);
        QFETCH(bool, alignedLeft);
        FanReport fan(0);
        QVERIFY(fan.ready());
        ReportDocument& report = fan.report();
        arrangeForSpreadsheet(report);
        const ReportItem* item = report.item(name);
        QVERIFY(item);
        QCOMPARE(item->geometry, geometry);
        QCOMPARE(item->alignment == Qt::AlignLeft, alignedLeft);
        for (const char* footer : { "Footer2", "Footer3" })
            QVERIFY(itemText(report, footer).isEmpty());
    }

    // A folder where the file should go: the export fails and leaves nothing.
    void failingTargetLeavesNothing() { QVERIFY(failsOnAFolder(ExportToXls, u"report.xls"_s)); }
};

QTEST_MAIN(tst_XlsExport)
#include "tst_XlsExport.moc"

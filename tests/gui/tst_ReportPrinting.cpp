// Printing the report and a chart on a printer, here one that writes a PDF
// file, read back with pdfinfo: the pages, their size and orientation, the
// job's name, and the failure of a printer that cannot start the job.
#include "core/form/ChartData.h"
#include "core/report/ReportRenderer.h"
#include "gui/services/ReportPrinting.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What pdfinfo tells of a file: "Pages", "Page size", "Title", ...
QString pdfInfo(const QString& file, const QString& field)
{
    QProcess info;
    info.start(u"pdfinfo"_s, { file });
    if (!info.waitForFinished() || info.exitCode() != 0)
        return {};
    const QRegularExpression line(u"^"_s + QRegularExpression::escape(field) + u":\\s*(.*)$"_s,
        QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).trimmed();
}

// A report of the given number of pages: each band starts a page of its own.
ReportDocument report(int pages)
{
    ReportDocument document;
    document.title = u"Ampelon®"_s;
    for (int page = 0; page < pages; ++page) {
        ReportBand band;
        band.name = u"Band%1"_s.arg(page);
        band.height = 200;
        band.startsNewPage = true;
        ReportItem label;
        label.name = u"Label%1"_s.arg(page);
        label.geometry = QRectF(10, 10, 300, 30);
        label.setText(u"Page %1"_s.arg(page + 1));
        band.items << label;
        document.bands << band;
    }
    return document;
}

} // namespace

class tst_ReportPrinting : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    void printTo(QPrinter& printer, const QString& name)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(name));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
    }

    // Every page on US Letter, whatever page the printer had before, in a job
    // named after the report's title.
    void printsEveryPageOfTheReport()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
        printTo(printer, u"report.pdf"_s);
        QVERIFY(ReportPrinting::printReport(printer, report(3)));
        const QString file = m_dir.filePath(u"report.pdf"_s);
        QCOMPARE(pdfInfo(file, u"Pages"_s), u"3"_s);
        QVERIFY(pdfInfo(file, u"Page size"_s).startsWith(u"612 x 792 pts"_s));
        QCOMPARE(pdfInfo(file, u"Title"_s), u"Ampelon®"_s);
    }

    // One page in the orientation the user chose.
    void printsAChartOnOnePage_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("size");
        QTest::newRow("landscape") << int(QPageLayout::Landscape) << u"792 x 612 pts"_s;
        QTest::newRow("portrait") << int(QPageLayout::Portrait) << u"612 x 792 pts"_s;
    }

    void printsAChartOnOnePage()
    {
        QFETCH(int, orientation);
        QFETCH(QString, size);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Orientation(orientation));
        printTo(printer, u"chart.pdf"_s);
        ChartData chart;
        chart.title = u"Duty Cycle"_s;
        QVERIFY(ReportPrinting::printChart(printer, chart));
        const QString file = m_dir.filePath(u"chart.pdf"_s);
        QCOMPARE(pdfInfo(file, u"Pages"_s), u"1"_s);
        QVERIFY(pdfInfo(file, u"Page size"_s).startsWith(size));
    }

    // A printer that cannot start the job fails both.
    void failsWhenThePrinterCannotPrint()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(u"missing/folder/out.pdf"_s));
        QVERIFY(!ReportPrinting::printReport(printer, report(1)));
        QVERIFY(!ReportPrinting::printChart(printer, ChartData {}));
    }
};

QTEST_MAIN(tst_ReportPrinting)
#include "tst_ReportPrinting.moc"

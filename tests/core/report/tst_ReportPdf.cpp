#include "PopplerTools.h"
#include "ReportAnalysis.h"
#include "core/report/ReportOutput.h"
#include "core/report/ReportRenderer.h"
#include "core/report/export/PdfExport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
#include <cmath>

// The exported PDF as a PDF reader sees it: Letter pages, every font
// embedded, each text at its place on the page, the charts as drawn.
class tst_ReportPdf : public QObject
{
    Q_OBJECT

private:
    // A point of the layout (1/96 inch from the band's top left, the band at
    // the top of the printable area) in PDF points from the page's top left.
    static double points(double layout) { return (48 + layout) * 0.75; }

    // The report with a company and a prepared-by block, as PDF.
    static QString exported(ReportAnalysis& analysis, const QTemporaryDir& folder)
    {
        appState().SettingsWindow.CompanyInfo = QStringLiteral("Velmora Engineering\nMoscow");
        appState().SettingsWindow.PRBY = QStringLiteral("Ivan Petrov");
        const QString target = folder.filePath(QStringLiteral("report.pdf"));
        const auto report = BuildReport(analysis.analysis());
        return ExportToPdf(report->REP1(), target) ? target : QString();
    }

    struct Expected
    {
        int page;
        const char* word;
        const char* edge; // "left" or "right": the edge the text is aligned to
        double x; // layout units
        double top;
    };

    static void checkPlaces(
        const QList<PopplerTools::Word>& words, std::initializer_list<Expected> expected)
    {
        constexpr double tolerance = 3; // points
        for (const Expected& place : expected) {
            const QString word = QString::fromUtf8(place.word);
            bool found = false;
            QStringList seen;
            for (const PopplerTools::Word& one : words) {
                if (one.page != place.page || one.text != word)
                    continue;
                const double x = qstrcmp(place.edge, "left") == 0 ? one.xMin : one.xMax;
                seen << QStringLiteral("(%1, %2)").arg(x).arg(one.yMin);
                if (std::abs(x - points(place.x)) <= tolerance
                    && std::abs(one.yMin - points(place.top)) <= tolerance)
                    found = true;
            }
            QVERIFY2(found,
                qPrintable(QStringLiteral("\"%1\" on page %2 expected at (%3, %4), seen at %5")
                               .arg(word)
                               .arg(place.page)
                               .arg(points(place.x))
                               .arg(points(place.top))
                               .arg(seen.join(QLatin1Char(' ')))));
        }
    }

private slots:
    void initTestCase()
    {
        if (!PopplerTools::available())
            QSKIP("poppler-utils are not installed");
    }

    // Letter pages (612 x 792 points), one for the summary, the costs and
    // the charts, and every font embedded.
    void pagesAndFonts()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        QTemporaryDir folder;
        const QString pdf = exported(fan, folder);
        QVERIFY(!pdf.isEmpty());
        const QString info
            = QString::fromUtf8(PopplerTools::run(QStringLiteral("pdfinfo"), { pdf }));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts"))),
            qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Ampelon®"))));

        const QStringList fonts
            = QString::fromUtf8(PopplerTools::run(QStringLiteral("pdffonts"), { pdf }))
                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                  .mid(2);
        QVERIFY(!fonts.isEmpty());
        QStringList families;
        for (const QString& font : fonts) {
            const QStringList columns = font.simplified().split(QLatin1Char(' '));
            // name type encoding emb sub uni object ID: "emb" is the fourth from the end.
            QVERIFY2(columns.size() >= 7 && columns.at(columns.size() - 5) == QLatin1String("yes"),
                qPrintable(font));
            families << columns.first();
        }
        QVERIFY2(families.join(QLatin1Char(' ')).contains(QLatin1String("Tahoma")),
            qPrintable(families.join(QLatin1Char(' '))));
    }

    // A page range writes those pages only: the second page alone is the costs page.
    void pageRange()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("costs.pdf"));
        ExportSettings settings;
        settings.firstPage = 2;
        settings.lastPage = 2;
        QVERIFY(ExportToPdf(BuildReport(fan.analysis())->REP1(), pdf, settings));
        const QString info
            = QString::fromUtf8(PopplerTools::run(QStringLiteral("pdfinfo"), { pdf }));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))), qPrintable(info));
        const QString text = QString::fromUtf8(
            PopplerTools::run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }));
        const QString wholeReport = QString::fromUtf8(PopplerTools::run(
            QStringLiteral("pdftotext"), { exported(fan, folder), QStringLiteral("-") }));
        const QStringList pages = wholeReport.split(QLatin1Char('\f'));
        QVERIFY(pages.size() >= 3);
        QCOMPARE(text.split(QLatin1Char('\f')).first(), pages.at(1));
    }

    // Each block of the fan report where the layout puts it.
    void fanTextsAtTheirPlaces()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        QTemporaryDir folder;
        const QString pdf = exported(fan, folder);
        const QList<PopplerTools::Word> words = PopplerTools::words(pdf);
        QVERIFY(!words.isEmpty());
        checkPlaces(words,
            {
                { 1, "Ampelon", "right", 698, 105 }, // the title
                { 1, "Дата:", "left", 428, 162 },
                { 1, "Velmora", "left", 8, 92 }, // the company block
                { 1, "Ivan", "left", 427, 211 }, // prepared by
                { 1, "Данные", "left", 8, 390 }, // system data
                { 1, "Итого:", "left", 328, 616 }, // its totals
                { 1, "Экономия,", "left", 448, 640 }, // the savings
                { 1, "Вычисления", "left", 19, 913 }, // the disclaimer
                { 2, "Информация", "left", 251, 12 }, // the cost details
                { 2, "Ampelon®", "left", 299, 917 },
                { 3, "Ampelon®", "left", 299, 941 }, // the charts page
            });
        // The first row of the duty cycle table (its first step with a share),
        // the customer block and the payback, filled from the window.
        const QString firstRow
            = BuildReport(fan.analysis())->REP1().item(u"FLOW"_s)->lines.value(0);
        QVERIFY(!firstRow.isEmpty());
        checkPlaces(words, { { 1, qPrintable(firstRow), "right", 369, 454 } });
        const QString customer
            = fan.form().text(QStringLiteral("PREPFORMEMO")).section(QLatin1Char(' '), 0, 0);
        if (!customer.isEmpty())
            checkPlaces(words, { { 1, qPrintable(customer), "left", 8, 211 } });
        const QString payback
            = fan.form().text(QStringLiteral("Simple01")).section(QLatin1Char(' '), 0, 0);
        checkPlaces(words, { { 1, qPrintable(payback), "left", 323, 878 } });
    }

    // The pump report: its application name and the same places.
    void pumpTextsAtTheirPlaces()
    {
        ReportAnalysis pump(QStringLiteral("chilled-water-pump-throttling-valve.DMC"));
        QVERIFY(pump.ready());
        QTemporaryDir folder;
        const QString pdf = exported(pump, folder);
        const QList<PopplerTools::Word> words = PopplerTools::words(pdf);
        const QString application = pump.form()
                                        .text(QStringLiteral("Pump_Application_Name"))
                                        .section(QLatin1Char(' '), 0, 0);
        checkPlaces(words,
            {
                { 1, qPrintable(application), "left", 8, 363 },
                { 1, "Данные", "left", 8, 390 },
                { 1, "Итого:", "left", 328, 616 },
                { 1, "Вычисления", "left", 19, 913 },
            });
    }

    // The charts page as a PDF viewer draws it looks like the same page
    // drawn directly: the charts are in the PDF, as vectors and texts.
    void theChartsPageMatchesItsDrawing()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        QTemporaryDir folder;
        const auto report = BuildReport(fan.analysis());
        const QString pdf = folder.filePath(QStringLiteral("charts.pdf"));
        QVERIFY(ExportToPdf(report->REP1(), pdf));
        constexpr int dpi = 100;
        const QImage viewed = PopplerTools::page(pdf, 3, dpi).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = ReportRenderer(report->REP1()).pageImage(2, dpi);
        QCOMPARE(viewed.size(), drawn.size());
        // Compared at a tenth of an inch a pixel: the two rasterizers smooth
        // edges and glyphs differently; a chart missing or moved still shows.
        const QSize coarse = drawn.size() / 10;
        const QImage a = viewed.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = drawn.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double difference = 0;
        qint64 inked = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                difference += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
                inked += qGray(b.pixel(x, y)) < 235;
            }
        const double mean = difference / (b.width() * b.height());
        QVERIFY2(inked > b.width() * b.height() / 10, "the charts page is nearly empty");
        QVERIFY2(mean < 3, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
    }
};

QTEST_MAIN(tst_ReportPdf)
#include "tst_ReportPdf.moc"

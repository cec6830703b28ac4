#include "core/report/ReportLayout.h"
#include "core/report/ReportModel.h"
#include "core/text/TranslationTable.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which bands print on which page, and the report's fixed captions.
class tst_ReportPages : public QObject
{
    Q_OBJECT

private:
    // The band names of each page, "MainPageBand1|CostBand" style.
    static QStringList pageBands(const ReportDocument& report)
    {
        QStringList pages;
        for (const ReportPage& page : layoutPages(report)) {
            QStringList names;
            for (const ReportPage::Placed& placed : page.bands)
                names << report.bands.at(placed.band).name;
            pages << names.join(QLatin1Char('|'));
        }
        return pages;
    }

private slots:
    // The summary fills its page (its designed height exceeds the printable
    // 960 units); the cost details and the charts follow on pages of their own.
    void bandsKeepToTheirPages_data()
    {
        QTest::addColumn<double>("costHeight");
        QTest::addColumn<bool>("charts");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("summary, costs, charts")
            << 723.0 << true << QStringList { u"MainPageBand1"_s, u"CostBand"_s, u"ChartBand"_s };
        QTest::newRow("no cost details")
            << 0.0 << true << QStringList { u"MainPageBand1"_s, u"ChartBand"_s };
        QTest::newRow("no charts")
            << 723.0 << false << QStringList { u"MainPageBand1"_s, u"CostBand"_s };
        QTest::newRow("summary only") << 0.0 << false << QStringList { u"MainPageBand1"_s };
    }

    void bandsKeepToTheirPages()
    {
        QFETCH(double, costHeight);
        QFETCH(bool, charts);
        QFETCH(QStringList, expected);
        ReportDocument report = designedReport(EnglishLanguage);
        report.band(QStringLiteral("CostBand"))->height = costHeight;
        ReportBand& chartBand = *report.band(QStringLiteral("ChartBand"));
        chartBand.enabled = charts;
        chartBand.height = charts ? 700 : 0;
        QCOMPARE(pageBands(report), expected);
    }

    // Two short bands share a page; a band that starts a new page or does not
    // fit below the one before goes on the next.
    void shortBandsShareAPage()
    {
        ReportDocument report;
        for (const char* name : { "A", "B", "C", "D" }) {
            ReportBand band;
            band.name = QLatin1String(name);
            band.height = 400;
            report.bands << band;
        }
        report.bands[3].startsNewPage = true;
        QCOMPARE(pageBands(report), (QStringList { u"A|B"_s, u"C"_s, u"D"_s }));
        const QList<ReportPage> pages = layoutPages(report);
        QCOMPARE(pages.at(0).bands.at(1).top, 400.0);
    }

    // No item of the designed layout lies outside its page's printable area.
    void everyItemFitsThePrintableArea()
    {
        const ReportDocument report = designedReport(EnglishLanguage);
        for (const ReportBand& band : report.bands)
            for (const ReportItem& item : band.items) {
                const QRectF place = item.geometry;
                QVERIFY2(place.left() >= 0 && place.right() <= ReportUnits::printableWidth,
                    qPrintable(item.name));
                QVERIFY2(place.top() >= 0
                        && place.top() + std::max(place.height(), 17.0)
                            <= ReportUnits::printableHeight,
                    qPrintable(item.name));
            }
    }

    // The report's own translation table, with equal English captions that
    // Russian words differently.
    void fixedCaptionsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("en title") << int(EnglishLanguage) << u"ReportTitle"_s
                                  << u"Ampelon Report"_s;
        QTest::newRow("de title") << int(GermanLanguage) << u"ReportTitle"_s
                                  << u"Ampelon Bericht"_s;
        QTest::newRow("ru title") << int(RussianLanguage) << u"ReportTitle"_s << u"Отчет Ampelon"_s;
        QTest::newRow("ru cost heading") << int(RussianLanguage) << u"gtQRLabel18"_s
                                         << u"Информация о первоначальных и годовых затратах"_s;
        QTest::newRow("ru cost quadrant")
            << int(RussianLanguage) << u"LBL01"_s << u"Информация о разовых и годовых затратах"_s;
        QTest::newRow("de drive data") << int(GermanLanguage) << u"gtQRLabel8"_s << u"FU-daten:"_s;
        QTest::newRow("ru footer") << int(RussianLanguage) << u"Footer3"_s << u"Ampelon®"_s;
        QTest::newRow("fr falls back")
            << int(FrenchLanguage) << u"gtQRLabel16"_s << u"Duty Cycle"_s;
    }

    void fixedCaptionsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        const ReportDocument report = designedReport(language);
        QVERIFY(report.item(item));
        QCOMPARE(report.item(item)->text(), caption);
    }
};

QTEST_GUILESS_MAIN(tst_ReportPages)
#include "tst_ReportPages.moc"

#include "core/report/export/PlacedContent.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The report's texts and graphics on their pages in reading order, as the
// text formats read them.
class tst_PlacedContent : public QObject
{
    Q_OBJECT

private:
    static ReportItem label(const QString& name, QRectF geometry, const QString& text,
        Qt::Alignment alignment = Qt::AlignLeft, bool autoSize = false)
    {
        ReportItem item;
        item.name = name;
        item.geometry = geometry;
        item.setText(text);
        item.alignment = alignment;
        item.autoSize = autoSize;
        return item;
    }

    static ReportItem memo(const QString& name, QRectF geometry, const QStringList& lines)
    {
        ReportItem item;
        item.name = name;
        item.kind = ReportItem::Kind::Memo;
        item.geometry = geometry;
        item.lines = lines;
        return item;
    }

    static ReportItem graphic(const QString& name, ReportItem::Kind kind, QRectF geometry)
    {
        ReportItem item;
        item.name = name;
        item.kind = kind;
        item.geometry = geometry;
        return item;
    }

    // Two bands: the first with texts out of order, beside, under and
    // hidden, the second on a page of its own; a band of no height between.
    static ReportDocument sample()
    {
        ReportBand first;
        first.name = u"First"_s;
        first.height = 300;
        ReportItem hidden = label(u"Hidden"_s, { 10, 10, 80, 17 }, u"hidden"_s);
        hidden.enabled = false;
        ReportItem image = graphic(u"Picture"_s, ReportItem::Kind::Image, { 500, 5, 100, 50 });
        image.image = QImage(2, 2, QImage::Format_RGB32);
        ReportItem chart = graphic(u"Chart"_s, ReportItem::Kind::Chart, { 10, 200, 100, 80 });
        chart.hasChart = true;
        first.items = {
            label(u"Total"_s, { 300, 44, 25, 17 }, u"Total"_s, Qt::AlignRight, true),
            memo(u"Names"_s, { 10, 40, 100, 60 }, { u"one"_s, u" "_s, u"three"_s }),
            label(u"Side"_s, { 200, 42, 50, 17 }, u"side"_s),
            hidden,
            label(u"Blank"_s, { 10, 150, 80, 17 }, QString()),
            label(u"Wrapping"_s, { 400, 150, 60, 40 }, u"a long caption that wraps"_s),
            graphic(u"Frame"_s, ReportItem::Kind::Shape, { 0, 30, 720, 100 }),
            graphic(u"NoPicture"_s, ReportItem::Kind::Image, { 10, 5, 100, 50 }),
            graphic(u"NoChart"_s, ReportItem::Kind::Chart, { 10, 200, 100, 80 }),
            image,
            chart,
        };
        ReportBand empty;
        empty.name = u"Empty"_s;
        empty.items = { label(u"Unseen"_s, { 10, 0, 50, 17 }, u"unseen"_s) };
        ReportBand second;
        second.name = u"Second"_s;
        second.height = 100;
        second.startsNewPage = true;
        second.items = { label(u"Later"_s, { 5, 5, 100, 17 }, u"second page"_s) };
        ReportDocument report;
        report.bands = { first, empty, second };
        return report;
    }

private slots:
    void textsInReadingOrder()
    {
        const ReportDocument report = sample();
        const PlacedContent content = placedContent(report);
        QCOMPARE(content.pageCount, 2);
        QStringList read;
        for (const PlacedText& text : content.texts)
            read << u"%1/%2/%3:%4"_s.arg(text.page).arg(text.band).arg(text.line).arg(text.text);
        // Tops 40, 42 and 44 make one line, read from left to right; the
        // memo's blank line keeps its room but prints nothing.
        QCOMPARE(read,
            (QStringList { u"1/0/0:one"_s, u"1/0/0:side"_s, u"1/0/0:Total"_s, u"1/0/1:three"_s,
                u"1/0/2:a long caption that wraps"_s, u"2/2/3:second page"_s }));
    }

    void placesOnTheSheet()
    {
        const ReportDocument report = sample();
        const PlacedContent content = placedContent(report);
        const auto text = [&content](const QString& shown) {
            for (const PlacedText& one : content.texts)
                if (one.text == shown)
                    return one;
            return PlacedText {};
        };
        const double margin = ReportUnits::margin;
        const PlacedText one = text(u"one"_s);
        QVERIFY(one.box.height() > 0);
        QCOMPARE(one.box, QRectF(margin + 10, margin + 40, 100, one.box.height()));
        QCOMPARE(one.item->name, u"Names"_s);
        QVERIFY(!one.wraps);
        // The third memo line two lines below the first.
        QCOMPARE(text(u"three"_s).box.top(), one.box.top() + 2 * one.box.height());
        // A right-aligned label as wide as its text keeps its right edge.
        const PlacedText total = text(u"Total"_s);
        QVERIFY(total.textWidth > 0);
        QCOMPARE(total.box.right(), margin + 325);
        QCOMPARE(total.box.width(), total.textWidth);
        // A label with room for two lines wraps in its box.
        const PlacedText wrapping = text(u"a long caption that wraps"_s);
        QVERIFY(wrapping.wraps);
        QCOMPARE(wrapping.box, QRectF(margin + 400, margin + 150, 60, 40));
        // The band on the second page starts at its top.
        QCOMPARE(text(u"second page"_s).box.topLeft(), QPointF(margin + 5, margin + 5));
    }

    // The chosen pages only, their lines counted from the first.
    void chosenPages()
    {
        const ReportDocument report = sample();
        ExportSettings settings;
        settings.firstPage = 2;
        const PlacedContent content = placedContent(report, settings);
        QCOMPARE(content.pageCount, 2);
        QCOMPARE(content.pages, QList<int> { 2 });
        QCOMPARE(content.texts.size(), 1);
        QCOMPARE(content.texts.first().text, u"second page"_s);
        QCOMPARE(content.texts.first().line, 0);
        QVERIFY(content.graphics.isEmpty());
    }

    void graphicsThatPrint()
    {
        const ReportDocument report = sample();
        const PlacedContent content = placedContent(report);
        QStringList graphics;
        for (const PlacedGraphic& graphic : content.graphics)
            graphics << u"%1:%2"_s.arg(graphic.page).arg(graphic.item->name);
        QCOMPARE(graphics, (QStringList { u"1:Frame"_s, u"1:Picture"_s, u"1:Chart"_s }));
        QCOMPARE(content.graphics.at(1).box,
            QRectF(ReportUnits::margin + 500, ReportUnits::margin + 5, 100, 50));
    }
};

QTEST_MAIN(tst_PlacedContent)
#include "tst_PlacedContent.moc"

/*
 * Checks what MetafileDevice makes of QPainter calls by giving it a recorder that writes each
 * request down as a line of text. The helper painted() runs a drawing function on the device, ends
 * the painter and returns the recorder, whose list is then compared with the expected records in
 * order. Coordinates in the records are device units, after the painter's transform. A test that
 * needs the closing records or the object count calls finish() itself, since painted() does not.
 */
#include "core/report/export/MetafileDevice.h"
#include "core/report/export/MetafileRecorder.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// A recorder that writes down each record it is asked for.
class RecordList final : public MetafileRecorder
{
public:
    RecordList()
        : MetafileRecorder(QSize(2000, 2000), 1440)
    {
    }

    QStringList records;
    // Fonts, advances and the picture are kept beside the records, because their lines name just a
    // number, a text or a rectangle.
    QList<MetafileFont> fonts;
    QList<QList<int>> advances;
    QImage image;

protected:
    // Gives "x,y" pairs parted by blanks, the form in which polygons and lines appear in the
    // expected lists.
    static QString points(const QPolygon& polygon)
    {
        QStringList all;
        for (const QPoint& at : polygon)
            all << u"%1,%2"_s.arg(at.x()).arg(at.y());
        return all.join(QLatin1Char(' '));
    }

    // An invalid colour stands for no pen and is written as "none"; brushes do the same.
    void createPen(int object, const MetafilePen& pen) override
    {
        records << u"pen %1 %2 %3"_s.arg(object)
                       .arg(pen.colour.isValid() ? pen.colour.name() : u"none"_s)
                       .arg(pen.width);
    }
    void createBrush(int object, const QColor& colour) override
    {
        records << u"brush %1 %2"_s.arg(object).arg(colour.isValid() ? colour.name() : u"none"_s);
    }
    void createFont(int object, const MetafileFont& font) override
    {
        records << u"font %1"_s.arg(object);
        fonts << font;
    }
    void selectObject(int object) override { records << u"select %1"_s.arg(object); }
    void saveState() override { records << u"save"_s; }
    void restoreState() override { records << u"restore"_s; }
    void intersectClip(const QRect& clip) override
    {
        records << u"clip %1,%2 %3x%4"_s.arg(clip.x())
                       .arg(clip.y())
                       .arg(clip.width())
                       .arg(clip.height());
    }
    void setTextColour(const QColor& colour) override { records << u"colour "_s + colour.name(); }
    void polyPolygon(const QList<QPolygon>& polygons) override
    {
        QStringList all;
        for (const QPolygon& polygon : polygons)
            all << points(polygon);
        records << u"polygons "_s + all.join(u" | "_s);
    }
    void polyline(const QPolygon& line) override { records << u"polyline "_s + points(line); }
    // The advances go to their own list. The font is left unnamed because createFont has already
    // stored it.
    void textOut(
        QPoint origin, const QString& text, const QList<int>& spacing, const MetafileFont&) override
    {
        records << u"text %1,%2 %3"_s.arg(origin.x()).arg(origin.y()).arg(text);
        advances << spacing;
    }
    // Holds the last picture drawn, after any change the device made to its pixels.
    void stretchImage(const QRect& target, const QImage& picture) override
    {
        records << u"image %1,%2 %3x%4"_s.arg(target.x())
                       .arg(target.y())
                       .arg(target.width())
                       .arg(target.height());
        image = picture;
    }
    // Returns the object count as the file's contents, so a test can compare finish() with the
    // number of pens, brushes and fonts made.
    QByteArray file(int objectCount) override { return QByteArray::number(objectCount); }
};

} // namespace

// What QPainter draws on the metafile device becomes records in device
// units: objects made once and selected when they change, clips in saved
// states, texts as texts in their fonts, pictures over white.
class tst_MetafilePainter : public QObject
{
    Q_OBJECT

private:
    // The records of what `draw` paints on a metafile device.
    static std::unique_ptr<RecordList> painted(const std::function<void(QPainter&)>& draw)
    {
        // The recorder must outlive the device, which works on it by reference; it is handed to
        // the caller when device and painter are done.
        auto recorder = std::make_unique<RecordList>();
        MetafileDevice device(*recorder);
        QPainter painter(&device);
        draw(painter);
        // Ending the painter here completes the drawing before the records are read.
        painter.end();
        return recorder;
    }

private slots:
    // Ten device units a painter unit. A pen or brush is made once and
    // selected only when it changes; a closed shape is one polygon record.
    void objectsMadeOnceSelectedOnChange()
    {
        const auto recorder = painted([](QPainter& painter) {
            // With this scale the pen's width 2 becomes 20, and the rectangle at 1,2 of size 3x4
            // runs from 10,20 to 40,60. Its first point is repeated at the end to close it.
            painter.scale(10, 10);
            painter.setPen(QPen(Qt::red, 2));
            painter.setBrush(Qt::blue);
            painter.drawRect(QRectF(1, 2, 3, 4));
            painter.drawRect(QRectF(5, 5, 1, 1));
            painter.setPen(QPen(Qt::green, 0.5));
            painter.drawRect(QRectF(1, 2, 3, 4));
            // The same red pen as at the start: it must be found again as object 0 and selected,
            // not created a second time.
            painter.setPen(QPen(Qt::red, 2));
            painter.drawRect(QRectF(1, 2, 3, 4));
        });
        // Three objects: the red pen 0, the blue brush 1 and the green pen 2.
        QCOMPARE(recorder->finish(), "3"_ba);
        QCOMPARE(recorder->records,
            (QStringList {
                u"pen 0 #ff0000 20"_s,
                u"select 0"_s,
                u"brush 1 #0000ff"_s,
                u"select 1"_s,
                u"polygons 10,20 40,20 40,60 10,60 10,20"_s,
                u"polygons 50,50 60,50 60,60 50,60 50,50"_s,
                u"pen 2 #00ff00 5"_s,
                u"select 2"_s,
                u"polygons 10,20 40,20 40,60 10,60 10,20"_s,
                u"select 0"_s,
                u"polygons 10,20 40,20 40,60 10,60 10,20"_s,
            }));
    }

    // An open path is a line: filled (as if closed) without a pen when there
    // is a brush, then stroked along its points. Lines are open paths too.
    void openPathsAreStroked()
    {
        const auto recorder = painted([](QPainter& painter) {
            painter.setPen(QPen(Qt::black, 3));
            QPainterPath path(QPointF(0, 0));
            path.lineTo(100, 0);
            path.lineTo(100, 50);
            painter.drawPath(path);
            painter.drawLine(QPointF(10, 10), QPointF(20, 30));
            // With a brush the path takes two records. The fill uses a pen of "none", since a real
            // pen would also draw the closing edge from 100,50 back to 0,0; then pen 0 is selected
            // again for the open line.
            painter.setBrush(Qt::yellow);
            painter.drawPath(path);
        });
        QCOMPARE(recorder->records,
            (QStringList {
                u"pen 0 #000000 3"_s,
                u"select 0"_s,
                u"polyline 0,0 100,0 100,50"_s,
                u"polyline 10,10 20,30"_s,
                u"pen 1 none 0"_s,
                u"select 1"_s,
                u"brush 2 #ffff00"_s,
                u"select 2"_s,
                u"polygons 0,0 100,0 100,50"_s,
                u"select 0"_s,
                u"polyline 0,0 100,0 100,50"_s,
            }));
    }

    // A clip is intersected into a saved state and given up by restoring
    // it, which brings back the objects of that moment: the next drawing
    // selects its own again. The end closes a clip left open.
    void clipsInSavedStates()
    {
        const auto recorder = painted([](QPainter& painter) {
            painter.scale(10, 10);
            painter.setPen(QPen(Qt::red, 1));
            painter.drawLine(QPointF(0, 0), QPointF(1, 1));
            painter.save();
            // The pen is still selected when this state is saved, so the line after the clip needs
            // no new selection.
            painter.setClipRect(QRectF(1, 1, 5, 5));
            painter.drawLine(QPointF(0, 0), QPointF(9, 9));
            // Intersected with the first clip, 2,0 of size 2x3 leaves 2,1 of size 2x2, recorded as
            // 20,10 20x20. The earlier state is restored before the new one is saved, so the
            // states do not nest and each clip record holds the whole intersection.
            painter.setClipRect(QRectF(2, 0, 2, 3), Qt::IntersectClip);
            painter.drawLine(QPointF(0, 0), QPointF(9, 9));
            painter.restore();
            painter.drawLine(QPointF(0, 0), QPointF(2, 2));
            // This clip is still in force when the painting ends, so its restore is the last
            // record.
            painter.setClipRect(QRectF(0, 0, 1, 1));
            painter.drawLine(QPointF(0, 0), QPointF(3, 3));
        });
        // Called for its closing records; the returned count does not matter here.
        recorder->finish();
        QCOMPARE(recorder->records,
            (QStringList {
                u"pen 0 #ff0000 10"_s,
                u"select 0"_s,
                u"polyline 0,0 10,10"_s,
                u"save"_s,
                u"clip 10,10 50x50"_s,
                u"polyline 0,0 90,90"_s,
                u"restore"_s,
                u"save"_s,
                u"clip 20,10 20x20"_s,
                u"select 0"_s,
                u"polyline 0,0 90,90"_s,
                u"restore"_s,
                u"select 0"_s,
                u"polyline 0,0 20,20"_s,
                u"save"_s,
                u"clip 0,0 10x10"_s,
                u"polyline 0,0 30,30"_s,
                u"restore"_s,
            }));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<int>("escapement");
        QTest::addColumn<bool>("condensed");
        QTest::addColumn<bool>("cyrillic");
        QTest::newRow("plain") << u"Ampelon 2.05"_s << QTransform::fromScale(10, 10) << 0 << false
                               << false;
        QTest::newRow("Cyrillic") << u"Данные системы"_s << QTransform::fromScale(10, 10) << 0
                                  << false << true;
        // Qt's -90 degrees turn the text upwards, which the metafile font expresses as 900, in
        // tenths of a degree counter-clockwise.
        QTest::newRow("turned up, as an axis title")
            << u"Время (%)"_s << QTransform::fromScale(10, 10).rotate(-90) << 900 << false << true;
        // Scaled by 5 across and 10 down, so the font keeps its height but needs a width of its
        // own.
        QTest::newRow("condensed to half its width")
            << u"Привод переменного тока"_s << QTransform::fromScale(5, 10) << 0 << true << true;
    }

    // A text stays a text: from its baseline, its font's em height in device
    // units, each character's advance summing to Qt's width of it.
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QTransform, transform);
        QFETCH(int, escapement);
        QFETCH(bool, condensed);
        QFETCH(bool, cyrillic);
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(12);
        font.setBold(true);
        const QPointF origin(30, 40);
        double width = 0;
        const auto recorder = painted([&](QPainter& painter) {
            painter.setTransform(transform);
            painter.setFont(font);
            painter.setPen(Qt::darkBlue);
            painter.drawText(origin, text);
            // Measured inside the drawing function, with the painter's font and device, because
            // the device is gone once painted() returns.
            width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
        });

        // The expected start is the baseline origin taken through the transform: 30,40 gives
        // 300,400 when plain, 400,-300 when turned up and 150,400 when condensed.
        const QPoint start = transform.map(origin).toPoint();
        QCOMPARE(recorder->records.filter(u"text "_s).join(QString()),
            u"text %1,%2 %3"_s.arg(start.x()).arg(start.y()).arg(text));
        QVERIFY(recorder->records.contains(u"colour #000080"_s));
        QCOMPARE(recorder->fonts.size(), 1);
        const MetafileFont& made = recorder->fonts.first();
        QCOMPARE(made.family, font.family());
        // The 12 pixels of the font times the scale of 10 across its lines, which is the same in
        // every row.
        QCOMPARE(made.height, 120);
        QCOMPARE(made.escapement, escapement);
        QVERIFY(made.bold);
        QCOMPARE(made.cyrillic, cyrillic);
        // The length of one painter unit along the text, whatever its direction: 10 when plain or
        // turned, 5 when condensed.
        const double along = std::hypot(transform.m11(), transform.m12());
        // A condensed font gets the average character width times that scale, within 2 units for
        // rounding. Otherwise the width stays 0, which leaves the font its natural proportions.
        if (condensed)
            QVERIFY2(std::abs(made.width - QFontMetricsF(font).averageCharWidth() * along) <= 2,
                qPrintable(QString::number(made.width)));
        else
            QCOMPARE(made.width, 0);
        const QList<int> advances = recorder->advances.first();
        // One advance for each QChar of the text, so the spacing matches the characters one to
        // one.
        QCOMPARE(advances.size(), text.size());
        // The sum must equal the whole width rounded once; rounding each advance by itself could
        // drift further with every character.
        QCOMPARE(std::accumulate(advances.begin(), advances.end(), 0), qRound(width * along));
    }

    // A picture is stretched over its place, drawn over white where it is
    // transparent: a metafile's bitmaps are opaque.
    void picturesOverWhite()
    {
        QImage picture(4, 2, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        // One red pixel among transparent ones lets the test tell kept colours from filled
        // background.
        picture.setPixelColor(0, 0, Qt::red);
        const auto recorder = painted([&](QPainter& painter) {
            painter.scale(10, 10);
            painter.drawImage(QRectF(1, 2, 8, 4), picture);
        });
        QCOMPARE(recorder->records, QStringList { u"image 10,20 80x40"_s });
        // The picture keeps its 4x2 pixels; enlarging it to 80x40 is left to the record's target
        // rectangle.
        QCOMPARE(recorder->image.size(), picture.size());
        QCOMPARE(recorder->image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(recorder->image.pixelColor(3, 1), QColor(Qt::white));
    }
};

// Measuring and drawing texts needs fonts, hence the GUI application object.
QTEST_MAIN(tst_MetafilePainter)
#include "tst_MetafilePainter.moc"

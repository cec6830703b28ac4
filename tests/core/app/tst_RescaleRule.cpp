#include "core/app/RescaleRule.h"

#include <QTest>

Q_DECLARE_METATYPE(ControlAlign)
Q_DECLARE_METATYPE(ControlAnchors)

namespace {

ControlAnchors anchors(bool left, bool top, bool right, bool bottom)
{
    return ControlAnchors { left, top, right, bottom };
}

} // namespace

class tst_RescaleRule : public QObject
{
    Q_OBJECT

private slots:
    void scaleLength_data();
    void scaleLength();
    void freePlacement_data();
    void freePlacement();
    void alignedPlacement_data();
    void alignedPlacement();
    void alignedToTheFarEdgeStaysThere();
    void clientAlignedIsLeftAlone();
};

void tst_RescaleRule::scaleLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("scaled");

    QTest::newRow("96: 418") << 418 << 96 << 418;
    QTest::newRow("96: 1") << 1 << 96 << 1;
    QTest::newRow("96: 0") << 0 << 96 << 0;
    // The loading window's client area, 418 x 300.
    QTest::newRow("120: 418") << 418 << 120 << 523; // 522.5 up
    QTest::newRow("120: 300") << 300 << 120 << 375;
    // x * 120 + 48 is a multiple of 96 exactly where x * 1.25 ends in .5.
    QTest::newRow("120: 2 is 2.5") << 2 << 120 << 3;
    QTest::newRow("120: 10 is 12.5") << 10 << 120 << 13;
    QTest::newRow("120: 1 is 1.25") << 1 << 120 << 1;
    QTest::newRow("120: 3 is 3.75") << 3 << 120 << 4;
    QTest::newRow("144: 1 is 1.5") << 1 << 144 << 2;
    QTest::newRow("144: 7 is 10.5") << 7 << 144 << 11;
    QTest::newRow("144: 418") << 418 << 144 << 627;
    QTest::newRow("144: 300") << 300 << 144 << 450;
    QTest::newRow("72: 3 is 2.25") << 3 << 72 << 2;
    QTest::newRow("72: 2 is 1.5") << 2 << 72 << 2;
    // Integer division truncates: a negative margin of -1 at 120 is (-120 + 48) div 96 = 0.
    QTest::newRow("120: -1") << -1 << 120 << 0;
    QTest::newRow("120: -4") << -4 << 120 << -4;
    // No overflow for a large length at a high resolution.
    QTest::newRow("480: 10000000") << 10000000 << 480 << 50000000;
}

void tst_RescaleRule::scaleLength()
{
    QFETCH(int, length);
    QFETCH(int, ppi);
    QFETCH(int, scaled);

    QCOMPARE(::scaleLength(length, ppi, 96), scaled);
}

// Controls that are not aligned, in a parent designed 400 x 300 that now measures
// 520 x 390. The control is designed at (10, 20) and 100 x 30. At 120 ppi
// s(x) = (120 x + 48) div 96: s(10) = 13, s(20) = 25, s(100) = 125, s(30) = 38;
// right margin s(400 - 10 - 100) = s(290) = 363, bottom margin s(300 - 20 - 30) = s(250) = 313.
void tst_RescaleRule::freePlacement_data()
{
    QTest::addColumn<int>("ppi");
    QTest::addColumn<ControlAnchors>("anchors");
    QTest::addColumn<bool>("keepsHeight");
    QTest::addColumn<QSize>("parentNow");
    QTest::addColumn<QRect>("placed");

    const QSize now(520, 390);

    QTest::newRow("left top") << 120 << anchors(true, true, false, false) << false << now
                              << QRect(13, 25, 125, 38);
    QTest::newRow("no anchors") << 120 << anchors(false, false, false, false) << false << now
                                << QRect(13, 25, 125, 38);
    // width = 520 - 13 - 363
    QTest::newRow("left right") << 120 << anchors(true, true, true, false) << false << now
                                << QRect(13, 25, 144, 38);
    // left = 520 - 125 - 363
    QTest::newRow("right only") << 120 << anchors(false, true, true, false) << false << now
                                << QRect(32, 25, 125, 38);
    // height = 390 - 25 - 313
    QTest::newRow("top bottom") << 120 << anchors(true, true, false, true) << false << now
                                << QRect(13, 25, 125, 52);
    // top = 390 - 38 - 313
    QTest::newRow("bottom only") << 120 << anchors(true, false, false, true) << false << now
                                 << QRect(13, 39, 125, 38);
    QTest::newRow("all four") << 120 << anchors(true, true, true, true) << false << now
                              << QRect(13, 25, 144, 52);
    // A single-line edit keeps its designed height; its width still scales.
    QTest::newRow("edit, left top")
        << 120 << anchors(true, true, false, false) << true << now << QRect(13, 25, 125, 30);
    // top = 390 - 30 - 313: the kept height, with the scaled bottom margin.
    QTest::newRow("edit, bottom only")
        << 120 << anchors(true, false, false, true) << true << now << QRect(13, 47, 125, 30);
    QTest::newRow("edit, left right")
        << 120 << anchors(true, true, true, false) << true << now << QRect(13, 25, 144, 30);
    // At the design resolution in an unchanged parent nothing moves.
    QTest::newRow("96, all four") << 96 << anchors(true, true, true, true) << false
                                  << QSize(400, 300) << QRect(10, 20, 100, 30);
    QTest::newRow("96, right bottom") << 96 << anchors(false, false, true, true) << false
                                      << QSize(400, 300) << QRect(10, 20, 100, 30);
    // s(x) = (144 x + 48) div 96: s(10) = 15, s(20) = 30, s(100) = 150, s(30) = 45,
    // s(290) = 435, s(250) = 375; parent 600 x 450.
    QTest::newRow("144, right bottom") << 144 << anchors(false, false, true, true) << false
                                       << QSize(600, 450) << QRect(15, 30, 150, 45);
    QTest::newRow("144, grown parent, right bottom")
        << 144 << anchors(false, false, true, true) << false << QSize(650, 480)
        << QRect(65, 60, 150, 45);
}

void tst_RescaleRule::freePlacement()
{
    QFETCH(int, ppi);
    QFETCH(ControlAnchors, anchors);
    QFETCH(bool, keepsHeight);
    QFETCH(QSize, parentNow);
    QFETCH(QRect, placed);

    ControlPlacement control;
    control.designed = QRect(10, 20, 100, 30);
    control.anchors = anchors;
    control.keepsHeight = keepsHeight;
    QCOMPARE(rescaledPlacement(control, QSize(400, 300), parentNow, ppi, 96), placed);
}

// Controls aligned to an edge of the same parent (400 x 300 designed, 520 x 390 now)
// at 120 ppi: the length across the aligned edge either scales or stretches so that
// the rest of the parent keeps its scaled designed size.
void tst_RescaleRule::alignedPlacement_data()
{
    QTest::addColumn<ControlAlign>("align");
    QTest::addColumn<ControlAnchors>("anchors");
    QTest::addColumn<int>("length"); // width for left or right, height for top or bottom

    const ControlAnchors leftTop = anchors(true, true, false, false);
    const ControlAnchors rightTopBottom = anchors(false, true, true, true);
    const ControlAnchors all = anchors(true, true, true, true);
    const ControlAnchors leftRightTop = anchors(true, true, true, false);
    const ControlAnchors leftRightBottom = anchors(true, false, true, true);

    // Designed 100 wide: s(100) = 125; stretched: 520 - s(400 - 100) = 520 - 375 = 145.
    QTest::newRow("left") << ControlAlign::Left << leftTop << 125;
    QTest::newRow("left, anchored right") << ControlAlign::Left << leftRightTop << 145;
    QTest::newRow("right") << ControlAlign::Right << rightTopBottom << 125;
    QTest::newRow("right, anchored left") << ControlAlign::Right << all << 145;
    // Designed 50 high: s(50) = 63; stretched: 390 - s(300 - 50) = 390 - 313 = 77.
    QTest::newRow("top") << ControlAlign::Top << leftRightTop << 63;
    QTest::newRow("top, anchored bottom") << ControlAlign::Top << all << 77;
    QTest::newRow("bottom") << ControlAlign::Bottom << leftRightBottom << 63;
    QTest::newRow("bottom, anchored top") << ControlAlign::Bottom << all << 77;
}

void tst_RescaleRule::alignedPlacement()
{
    QFETCH(ControlAlign, align);
    QFETCH(ControlAnchors, anchors);
    QFETCH(int, length);

    const bool horizontal = align == ControlAlign::Left || align == ControlAlign::Right;
    ControlPlacement control;
    control.designed = horizontal ? QRect(0, 0, 100, 300) : QRect(0, 0, 400, 50);
    control.align = align;
    control.anchors = anchors;
    const QRect placed = rescaledPlacement(control, QSize(400, 300), QSize(520, 390), 120, 96);
    QCOMPARE(horizontal ? placed.width() : placed.height(), length);
    // It stays at its edge and still fills the parent across it.
    switch (align) {
    case ControlAlign::Left:
        QCOMPARE(placed.left(), 0);
        break;
    case ControlAlign::Right:
        QCOMPARE(placed.left() + placed.width(), 520 - 375); // 300 to the right edge, scaled
        break;
    case ControlAlign::Top:
        QCOMPARE(placed.top(), 0);
        break;
    default:
        QCOMPARE(placed.top() + placed.height(), 390 - 313); // 250 to the bottom edge, scaled
        break;
    }
    QCOMPARE(horizontal ? placed.height() : placed.width(), horizontal ? 390 : 520);
}

// A right-aligned panel at the right edge stays at the right edge.
void tst_RescaleRule::alignedToTheFarEdgeStaysThere()
{
    ControlPlacement control;
    control.designed = QRect(300, 0, 100, 300);
    control.align = ControlAlign::Right;
    control.anchors = anchors(false, true, true, true);
    QCOMPARE(rescaledPlacement(control, QSize(400, 300), QSize(500, 375), 120, 96),
        QRect(375, 0, 125, 375));
    control.designed = QRect(0, 250, 400, 50);
    control.align = ControlAlign::Bottom;
    control.anchors = anchors(true, false, true, true);
    QCOMPARE(rescaledPlacement(control, QSize(400, 300), QSize(500, 375), 120, 96),
        QRect(0, 312, 500, 63));
}

void tst_RescaleRule::clientAlignedIsLeftAlone()
{
    ControlPlacement control;
    control.designed = QRect(3, 4, 394, 292);
    control.align = ControlAlign::Client;
    control.anchors = anchors(true, true, true, true);
    control.keepsHeight = true;
    QCOMPARE(
        rescaledPlacement(control, QSize(400, 300), QSize(520, 390), 120, 96), control.designed);
}

QTEST_APPLESS_MAIN(tst_RescaleRule)
#include "tst_RescaleRule.moc"

/*
 * Checks RescaleWindow on plain widgets built in each test, by comparing geometry before and after
 * a change of pixels per inch. Sizes and offsets are expected to grow by new/old resolution, with
 * halves rounded up. Controls state their anchors in a dynamic "anchors" property, while those in
 * a layout are left to that layout.
 */
#include "gui/app/RescaleWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

class tst_RescaleWindow : public QObject
{
    Q_OBJECT

private slots:
    void loadingWindowSizeAt120ppi()
    {
        QWidget window;
        window.resize(418, 300);
        // The factor is 120/96 = 1.25, so the width 418 becomes 522.5, expected as 523, and the
        // height 300 becomes 375.
        RescaleWindow(&window, 96, 120);
        QCOMPARE(window.size(), QSize(523, 375));
    }

    void sameResolutionChangesNothing()
    {
        QWidget window;
        window.resize(418, 300);
        auto* child = new QLabel(&window);
        child->setGeometry(10, 20, 100, 30);
        RescaleWindow(&window, 96, 96);
        QCOMPARE(window.size(), QSize(418, 300));
        QCOMPARE(child->geometry(), QRect(10, 20, 100, 30));
    }

    // Parents go before children: a panel is placed first, and its children
    // are placed in the panel's rescaled client area.
    void controlsFollowTheirAnchorsParentsFirst()
    {
        QWidget window;
        window.resize(400, 300);
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 200, 400, 100);
        // Held left and right, the panel spans the window's new width; held at the bottom, it
        // keeps its zero gap there.
        panel->setProperty("anchors", QStringLiteral("left|right|bottom"));
        auto* button = new QLabel(panel);
        button->setGeometry(300, 10, 80, 25); // 20 from the panel's right edge
        button->setProperty("anchors", QStringLiteral("top|right"));
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(16, 16, 200, 22);
        auto* memo = new QPlainTextEdit(&window);
        memo->setGeometry(16, 48, 200, 80);

        // The factor is 1.5: the button's gap of 20 to the panel's right edge becomes 30, and its
        // height 25 becomes 37.5, expected as 38.
        RescaleWindow(&window, 96, 144);

        QCOMPARE(window.size(), QSize(600, 450));
        QCOMPARE(panel->geometry(), QRect(0, 450 - 150, 600, 150));
        QCOMPARE(button->geometry(), QRect(600 - 120 - 30, 15, 120, 38));
        QCOMPARE(edit->geometry(), QRect(24, 24, 300, 22)); // a single-line edit keeps its height
        QCOMPARE(memo->geometry(), QRect(24, 72, 300, 120));
    }

    void layoutsKeepTheirControls()
    {
        QWidget window;
        window.resize(200, 100);
        auto* layout = new QVBoxLayout(&window);
        auto* inside = new QLabel(QStringLiteral("x"), &window);
        layout->addWidget(inside);
        // The layout places the label only once the window is shown, so the position to compare
        // must be read after that.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = inside->geometry();
        RescaleWindow(&window, 96, 120);
        QCOMPARE(window.size(), QSize(250, 125));
        // Only the corner is compared, as the layout may give the label more room in the larger
        // window.
        QCOMPARE(inside->geometry().topLeft(), before.topLeft());
    }
};

QTEST_MAIN(tst_RescaleWindow)
#include "tst_RescaleWindow.moc"

// The report's preview window on a fan example: its pages, page turning by
// buttons and keys, the zooms, the thumbnails panel, that it draws the
// report, and, opened by the report step's preview button, its caption and
// Esc. With AMPELON_SCREENSHOT_DIR set, the window is saved there as
// report-preview.png and report-preview-thumbnails.png.
#include "core/app/AppState.h"
#include "core/report/ReportRenderer.h"
#include "core/report/TOVRV.h"
#include "gui/app/ProgramWindows.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/preview/ReportPreview.h"
#include "gui/services/RealServices.h"
#include "support/Component.h"
#include "support/MainWindowFixture.h"
#include "support/WindowLayout.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QString example()
{
    return qEnvironmentVariable("AMPELON_SOURCE_DIR")
        + u"/resources/examples/supply-fan-outlet-dampers.DMC"_s;
}

// The share of pixels in a rectangle of a picture that are not white.
double inkShare(const QImage& picture, const QRect& area)
{
    int ink = 0;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
    return inside.isEmpty() ? 0 : double(ink) / (inside.width() * inside.height());
}

} // namespace

class tst_ReportPreview : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;
    std::unique_ptr<TOVRV> m_report;

    static QString status(QWidget* preview)
    {
        return component<QLabel>(preview, "PageNumber")->text();
    }
    static int percent(QWidget* preview)
    {
        return component<QLabel>(preview, "ZoomPercent")->text().chopped(2).toInt();
    }
    std::unique_ptr<ReportPreview> open(bool thumbnails = false)
    {
        auto preview = std::make_unique<ReportPreview>(m_report->REP1(), thumbnails);
        preview->show();
        if (!QTest::qWaitForWindowExposed(preview.get()))
            qFatal("the preview was not shown");
        return preview;
    }

private slots:
    void init()
    {
        m_program.start();
        appState().Language = 0;
        QVERIFY(m_program.window().fileCommands().OpenAnalysis(example()));
        // On the report step, as the user reaches it: every figure computed.
        m_program.chooseWizardPage(5);
        QCOMPARE(m_program.wizardPage(), 5);
        m_report = BuildReport(m_program.analysis());
    }

    void cleanup()
    {
        m_report.reset();
        m_program.finish();
    }

    // The fan example fills three pages: the summary, the cost details and
    // the charts. The window starts on the first, zoomed to fit.
    void showsTheReportsPages()
    {
        QCOMPARE(ReportRenderer(m_report->REP1()).pageCount(), 3);
        const auto preview = open();
        QCOMPARE(preview->pageCount(), 3);
        QCOMPARE(status(preview.get()), u"Page 1 of 3"_s);
        QCOMPARE(preview->windowTitle(), u"Ampelon®"_s);
        QVERIFY(preview->windowState() & Qt::WindowMaximized);
        QVERIFY(component<QToolButton>(preview.get(), "ZoomToFit")->isChecked());
        QVERIFY(!component<QToolButton>(preview.get(), "FirstPage")->isEnabled());
        QVERIFY(component<QToolButton>(preview.get(), "LastPage")->isEnabled());
        for (const char* name : { "ZoomToFit", "ZoomToWidth", "Zoom100", "FirstPage", "PriorPage",
                 "NextPage", "LastPage", "ClosePreview" })
            QVERIFY2(!component<QAbstractButton>(preview.get(), name)->toolTip().isEmpty(), name);

        // At fit, the whole page is in the view.
        const QSize room = component(preview.get(), "PageView")->size();
        const QSize page = component(preview.get(), "PagePicture")->size();
        QVERIFY(page.width() <= room.width() && page.height() <= room.height());
        saveScreenshot(preview.get(), u"report-preview"_s);
    }

    // The keys and the buttons turn the pages; neither goes past the ends.
    void turnsThePages_data()
    {
        QTest::addColumn<QStringList>("steps"); // a button's name or a key sequence
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("page down and up") << QStringList { u"PgDown"_s, u"PgDown"_s, u"PgDown"_s,
            u"PgUp"_s } << QStringList { u"2"_s, u"3"_s, u"3"_s, u"2"_s };
        QTest::newRow("end and home") << QStringList { u"End"_s, u"Home"_s, u"PgUp"_s }
                                      << QStringList { u"3"_s, u"1"_s, u"1"_s };
        QTest::newRow("ctrl with page keys")
            << QStringList { u"Ctrl+PgDown"_s, u"Ctrl+PgUp"_s } << QStringList { u"3"_s, u"1"_s };
        QTest::newRow("buttons") << QStringList { u"NextPage"_s, u"LastPage"_s, u"PriorPage"_s,
            u"FirstPage"_s } << QStringList { u"2"_s, u"3"_s, u"2"_s, u"1"_s };
    }

    void turnsThePages()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, pages);
        const auto preview = open(true);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString& step = steps.at(i);
            if (auto* button = preview->findChild<QAbstractButton*>(step))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                QTest::keySequence(preview.get(), QKeySequence(step));
            QCOMPARE(status(preview.get()), u"Page %1 of 3"_s.arg(pages.at(i)));
            QCOMPARE(component<QListWidget>(preview.get(), "Thumbnails")->currentRow() + 1,
                pages.at(i).toInt());
        }
    }

    // Fit shows the whole page, width fills the view's width (more than fit
    // in a window wider than a page's shape), 100 % is the real size.
    void zooms()
    {
        const auto preview = open();
        const int fit = percent(preview.get());
        QVERIFY(fit > 5 && fit < 100);
        QTest::mouseClick(component(preview.get(), "ZoomToWidth"), Qt::LeftButton);
        const int width = percent(preview.get());
        QVERIFY2(width > fit, qPrintable(u"%1 %2"_s.arg(width).arg(fit)));
        QVERIFY(component<QWidget>(preview.get(), "PagePicture")->width()
            <= component(preview.get(), "PageView")->width());
        QTest::mouseClick(component(preview.get(), "Zoom100"), Qt::LeftButton);
        QCOMPARE(component<QLabel>(preview.get(), "ZoomPercent")->text(), u"100 %"_s);
        QTest::mouseClick(component(preview.get(), "ZoomToFit"), Qt::LeftButton);
        QCOMPARE(percent(preview.get()), fit);
        QVERIFY(component<QToolButton>(preview.get(), "ZoomToFit")->isChecked());
        QVERIFY(!component<QToolButton>(preview.get(), "Zoom100")->isChecked());
    }

    // The first page shows the report: its title area has ink, a blank part
    // of the page has none.
    void drawsTheReport()
    {
        const auto preview = open();
        QTest::mouseClick(component(preview.get(), "Zoom100"), Qt::LeftButton);
        const QImage picture = component<QLabel>(preview.get(), "PagePicture")->pixmap().toImage();
        const double perUnit = picture.width() / ReportUnits::pageWidth;
        const ReportItem* title = m_report->REP1().item(u"ReportTitle"_s);
        QVERIFY(title);
        const QRectF box = title->geometry.translated(ReportUnits::margin, ReportUnits::margin);
        const QRect titleArea = QRectF(box.topLeft() * perUnit, box.size() * perUnit).toRect();
        QVERIFY(inkShare(picture, titleArea) > 0.02);
        // The left margin carries nothing.
        const QRect margin(0, 0, int(ReportUnits::margin * perUnit) - 2, picture.height());
        QCOMPARE(inkShare(picture, margin), 0.0);
    }

    // The thumbnails panel shows only with the option, one picture a page,
    // each drawn once the window is open; a click on one shows its page.
    void thumbnailsOnlyWithTheOption()
    {
        const auto plain = open(false);
        QVERIFY(component(plain.get(), "ThumbnailPanel")->isHidden());

        const auto preview = open(true);
        QVERIFY(!component(preview.get(), "ThumbnailPanel")->isHidden());
        QCOMPARE(component<QLabel>(preview.get(), "ThumbnailTitle")->text(), u"Page(s)"_s);
        auto* thumbnails = component<QListWidget>(preview.get(), "Thumbnails");
        QCOMPARE(thumbnails->count(), 3);
        const QSize size = thumbnails->iconSize();
        QTRY_VERIFY(
            inkShare(thumbnails->item(2)->icon().pixmap(size).toImage(), QRect(QPoint(), size))
            > 0.001);
        thumbnails->setCurrentRow(2);
        QCOMPARE(status(preview.get()), u"Page 3 of 3"_s);
        saveScreenshot(preview.get(), u"report-preview-thumbnails"_s);
    }

    // In Russian every text fits.
    void russianTextsFit()
    {
        appState().Language = 2;
        const auto preview = open(true);
        QCOMPARE(status(preview.get()), u"Страница 1 из 3"_s);
        const QStringList clipped = clippedTexts(preview.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", "_s)));
    }

    // The report step's preview button opens the window modally, maximized,
    // on the report of the main window's analysis; Esc closes it.
    void previewButtonOpensTheWindow()
    {
        RealServices services;
        ProgramWindows windows(services);
        windows.installDialogs(services);
        QVERIFY(windows.mainWindow().fileCommands().OpenAnalysis(example()));
        QString shown;
        QString caption;
        QString shownStatus;
        bool maximized = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            shown = dialog->objectName();
            caption = dialog->windowTitle();
            if (auto* page = dialog->findChild<QLabel*>(u"PageNumber"_s))
                shownStatus = page->text();
            maximized = dialog->windowState() & Qt::WindowMaximized;
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        component<QAbstractButton>(&windows.mainWindow(), "BitBtn28")->click();
        QCOMPARE(shown, u"ReportPreview"_s);
        QCOMPARE(caption, u"Ampelon®"_s);
        QCOMPARE(shownStatus, u"Page 1 of 3"_s);
        QVERIFY(maximized);
        QVERIFY(!appState().ReportInProgress);
    }
};

QTEST_MAIN(tst_ReportPreview)
#include "tst_ReportPreview.moc"

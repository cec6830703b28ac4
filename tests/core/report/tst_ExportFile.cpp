/*
 * Checks how page numbers get into file names, that a multi-page export replaces the files of all
 * its pages or of none, that a single export fails when a folder holds its name, and which pages a
 * first and last page choose. Both writers take a callback that fills a device and returns whether
 * that worked, and a false return makes the whole export fail. The file tests each work in their
 * own temporary folder, so its listing shows leftovers.
 */
#include "core/report/export/ExportFile.h"
#include "core/report/export/ExportSettings.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Export files are written whole or not at all, one per page where a format
// writes pages.
class tst_ExportFile : public QObject
{
    Q_OBJECT

private slots:
    void pageFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first page keeps the name") << u"/w/plan.GIF"_s << 1 << u"/w/plan.GIF"_s;
        QTest::newRow("second page") << u"/w/plan.GIF"_s << 2 << u"/w/plan_2.GIF"_s;
        // The number goes before the last dot, so plan.final.BMP becomes plan.final_3.BMP.
        QTest::newRow("dots in the name") << u"/w/plan.final.BMP"_s << 3 << u"/w/plan.final_3.BMP"_s;
        QTest::newRow("dot only in the folder") << u"/w.x/plan"_s << 2 << u"/w.x/plan_2"_s;
    }

    void pageFileName()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QString, expected);
        // The leading :: is needed: inside the class the plain name finds this slot, which takes
        // no arguments.
        QCOMPARE(::pageFileName(name, page), expected);
    }

    void pagesWrittenAllOrNone()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"p.GIF"_s);
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
        old.close();

        // The third page fails: no page is replaced, no temporary file stays.
        QVERIFY(!writePagesSafely(target, { 1, 2, 3 }, [](QIODevice& device, int page) {
            // The write itself succeeds for page 3 too; the false return is what fails it, when
            // pages 1 and 2 have already been written.
            device.write("new");
            return page != 3;
        }));
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), "earlier"_ba);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { u"p.GIF"_s });

        QVERIFY(writePagesSafely(target, { 1, 2 }, [](QIODevice& device, int page) {
            return device.write(QByteArray::number(page)) == 1;
        }));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList { u"p.GIF"_s, u"p_2.GIF"_s }));
        QFile second(dir.filePath(u"p_2.GIF"_s));
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), "2"_ba);
    }

    void targetThatIsAFolderFails()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"report.pdf"_s));
        QVERIFY(!writeFileSafely(dir.filePath(u"report.pdf"_s), [](QIODevice& device) {
            return device.write("x") == 1;
        }));
        QVERIFY(QFileInfo(dir.filePath(u"report.pdf"_s)).isDir());
    }

    void chosenPages_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("expected");
        // A last page of 0 sets no upper limit, so 1 and 0 choose all three pages.
        QTest::newRow("all") << 1 << 0 << QList<int> { 1, 2, 3 };
        QTest::newRow("from the second") << 2 << 0 << QList<int> { 2, 3 };
        QTest::newRow("beyond the end") << 2 << 9 << QList<int> { 2, 3 };
        QTest::newRow("none") << 4 << 0 << QList<int> {};
    }

    void chosenPages()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, expected);
        ExportSettings settings;
        settings.firstPage = first;
        settings.lastPage = last;
        QCOMPARE(settings.pages(3), expected);
    }
};

// Nothing here draws, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_ExportFile)
#include "tst_ExportFile.moc"

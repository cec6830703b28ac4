/*
 * Builds the report of one sample fan analysis once, then runs five page exports over it and
 * compares what each leaves in a fresh temporary folder with the file names worked out here. The
 * tests share that report and its page count, so initTestCase has to succeed first. Each data row
 * carries only a format's name, which the test looks up again in the table of formats.
 */
#include "ReportAnalysis.h"
#include "core/report/ReportRenderer.h"
#include "core/report/TOVRV.h"
#include "core/report/export/BmpExport.h"
#include "core/report/export/EmfExport.h"
#include "core/report/export/GifExport.h"
#include "core/report/export/JpegExport.h"
#include "core/report/export/WmfExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The picture and metafile exports write one file per page of the report:
// the chosen pages only, named after the target, and all of them or none.
class tst_ReportPageFiles : public QObject
{
    Q_OBJECT

private:
    using Export = bool (*)(const ReportDocument&, const QString&, const ExportSettings&);

    struct Format
    {
        const char* name;
        Export write;
        const char* extension;
    };

    // Both tests take their rows from this table, so a new entry is covered by both. The case of
    // an extension matters, because file names are compared exactly.
    static constexpr Format formats[] = {
        { "GIF", ExportToGif, ".GIF" },
        { "BMP", ExportToBmp, ".BMP" },
        { "JPG", ExportToJpeg, ".jpg" },
        { "EMF", ExportToEmf, ".emf" },
        { "WMF", ExportToWmf, ".wmf" },
    };

    // The reference stays valid because the table is static. An unknown name ends the program in
    // qFatal, so nothing is returned after the loop.
    static const Format& format(const QString& name)
    {
        for (const Format& one : formats)
            if (name == QLatin1String(one.name))
                return one;
        qFatal("no format %s", qPrintable(name));
    }

    // The file of a page: the first keeps the target's name, the others add
    // their number.
    static QString pageFile(const Format& format, int page)
    {
        // For GIF, page 1 gives "p.GIF" and page 3 gives "p_3.GIF".
        return (page == 1 ? u"p"_s : u"p_%1"_s.arg(page)) + QLatin1String(format.extension);
    }

    std::unique_ptr<ReportAnalysis> m_fan;
    std::unique_ptr<TOVRV> m_report;
    int m_pageCount = 0;

private slots:
    void initTestCase()
    {
        m_fan = std::make_unique<ReportAnalysis>(u"supply-fan-outlet-dampers.DMC"_s);
        QVERIFY(m_fan->ready());
        m_report = BuildReport(m_fan->analysis());
        m_pageCount = ReportRenderer(m_report->REP1()).pageCount();
        // The failure test blocks the third page, so a shorter report would never reach the
        // blocked name.
        QVERIFY(m_pageCount >= 3);
    }

    void chosenPagesOnly_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("written");
        for (const Format& one : formats) {
            // Streams the format's name as the first column; the caller adds the other three in
            // the order declared above.
            const auto row = [&](const char* range) -> QTestData& {
                return QTest::addRow("%s %s", one.name, range) << QString::fromLatin1(one.name);
            };
            // A last page of 0 means up to the end of the report.
            row("every page") << 1 << 0 << true;
            row("from the second") << 2 << 0 << true;
            row("the second alone") << 2 << 2 << true;
            row("past the last page") << 9 << 0 << false;
        }
    }

    void chosenPagesOnly()
    {
        QFETCH(QString, format);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, written);
        // The class name is needed because the fetched QString hides the method.
        const Format& chosen = tst_ReportPageFiles::format(format);
        QTemporaryDir folder;
        ExportSettings settings;
        settings.firstPage = first;
        settings.lastPage = last;
        QCOMPARE(chosen.write(m_report->REP1(),
                     folder.filePath(u"p"_s + QLatin1String(chosen.extension)), settings),
            written);

        QStringList expected;
        // With three pages, 2 and 0 expect pages 2 and 3, while a start at 9 expects an empty
        // folder.
        for (int page = first; page <= (last > 0 ? last : m_pageCount) && page <= m_pageCount;
             ++page)
            expected << pageFile(chosen, page);
        // The folder is listed by name, not by page: "p_10" would come before "p_2".
        expected.sort();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
        for (const QString& file : std::as_const(expected))
            QVERIFY2(QFileInfo(folder.filePath(file)).size() > 0, qPrintable(file));
    }

    void aFailedPageLeavesNoFile_data()
    {
        QTest::addColumn<QString>("format");
        for (const Format& one : formats)
            QTest::newRow(one.name) << QString::fromLatin1(one.name);
    }

    // The third page cannot be written (a folder has its name): no page is
    // written, the file the first page would replace is kept, and no
    // temporary file stays behind.
    void aFailedPageLeavesNoFile()
    {
        QFETCH(QString, format);
        const Format& chosen = tst_ReportPageFiles::format(format);
        QTemporaryDir folder;
        const QString first = pageFile(chosen, 1);
        const QString third = pageFile(chosen, 3);
        QFile earlier(folder.filePath(first));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        QVERIFY(QDir(folder.path()).mkdir(third));

        QVERIFY(!chosen.write(m_report->REP1(), folder.filePath(first), {}));
        // AllEntries also lists the blocking folder, so a leftover page 2 would show as a third
        // entry.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList { first, third }));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // The name alone would not reveal a replaced file, so the content is compared.
        QCOMPARE(earlier.readAll(), "earlier"_ba);
    }
};

QTEST_MAIN(tst_ReportPageFiles)
#include "tst_ReportPageFiles.moc"

#include "ExportFailure.h"
#include "FanReport.h"
#include "ReaderTools.h"
#include "ReportTexts.h"
#include "core/report/export/RtfExport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

// The report as RTF, as unrtf reads it: every text in reading order,
// Cyrillic intact, the charts and the brand picture as PNG pictures, a page
// break between pages; and each frame at its place on the page.
class tst_ReportRtf : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FanReport> m_english; // the fan report in English

    static QString exported(const ReportDocument& report, const QTemporaryDir& folder)
    {
        const QString target = folder.filePath(u"report.rtf"_s);
        return ExportToRtf(report, target) ? target : QString();
    }

    static QByteArray contents(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // unrtf's HTML of the file, read as a browser reads it; unrtf leaves the
    // pictures in the file's folder.
    static QString html(const QString& rtf)
    {
        return QString::fromUtf8(
            ReaderTools::run(u"unrtf"_s, { u"--html"_s, rtf }, QFileInfo(rtf).absolutePath()));
    }

    static QString withoutBlanks(QString text)
    {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        return text.remove(blanks);
    }

    static bool ascii(const QString& text)
    {
        for (QChar c : text)
            if (c.unicode() >= 0x80)
                return false;
        return true;
    }

    struct Frame
    {
        double left = 0, top = 0, width = 0;
        QString alignment;
    };

    // The frame of the paragraph that holds exactly the text, in layout units.
    static Frame frameOf(const QByteArray& rtf, const QString& text)
    {
        static const QRegularExpression paragraph(QStringLiteral(
            R"(\\posx(\d+)\\posy(\d+)\\absw(\d+)\\absh\d+\\q([lrc])\S* ([^\n]*)\\par)"));
        for (const QRegularExpressionMatch& match : paragraph.globalMatch(QString::fromLatin1(rtf)))
            if (match.captured(5) == text)
                return { match.captured(1).toDouble() / 15, match.captured(2).toDouble() / 15,
                    match.captured(3).toDouble() / 15, match.captured(4) };
        return {};
    }

private slots:
    void initTestCase()
    {
        if (!ReaderTools::available(u"unrtf"_s))
            QSKIP("unrtf is not installed");
        m_english = std::make_unique<FanReport>(0);
        QVERIFY(m_english->ready());
    }

    // unrtf's plain text (ASCII only: it writes "?" for other letters): the
    // texts in reading order, section after section.
    void textsInReadingOrder()
    {
        const ReportDocument& report = m_english->report();
        QTemporaryDir folder;
        const QString rtf = exported(report, folder);
        QVERIFY(!rtf.isEmpty());
        const QString text
            = QString::fromUtf8(ReaderTools::run(u"unrtf"_s, { u"--text"_s, rtf }, folder.path()));
        QVERIFY(!text.isEmpty());
        int asciiTexts = 0;
        for (const QString& one : printedTexts(report)) {
            if (!ascii(one))
                continue;
            ++asciiTexts;
            QVERIFY2(text.contains(one.trimmed()), qPrintable(one));
        }
        QVERIFY(asciiTexts > 50);
        qsizetype previous = -1;
        for (const char* heading : { "ReportTitle", "gtQRLabel10", "gtQRLabel16", "gtQRLabel7",
                 "gtQRLabel8", "gtQRLabel9", "gtQRLabel17", "gtQRLabel18", "LBL03" }) {
            const qsizetype at = text.indexOf(itemText(report, heading));
            QVERIFY2(at > previous, heading);
            previous = at;
        }
    }

    // unrtf's HTML: every text of the Russian report, Cyrillic included.
    void cyrillicComesOut()
    {
        FanReport fan(2);
        QVERIFY(fan.ready());
        QTemporaryDir folder;
        const QString rtf = exported(fan.report(), folder);
        QTextDocument document;
        document.setHtml(html(rtf));
        // unrtf breaks a right-aligned paragraph's line where its alignment
        // starts: the letters are compared without the blanks.
        const QString shown = withoutBlanks(document.toPlainText());
        QVERIFY(shown.contains(u"Данныесистемы"_s));
        for (const QString& one : printedTexts(fan.report()))
            QVERIFY2(shown.contains(withoutBlanks(one)), qPrintable(one));
    }

    // The pictures as unrtf saves them: one PNG per chart and per picture of
    // the report, each of its place's size at 150 dots per inch.
    void picturesEmbedded()
    {
        const ReportDocument& report = m_english->report();
        QList<QSize> expected;
        for (const ReportBand& band : report.bands)
            for (const ReportItem& item : band.items)
                if (band.enabled && band.height > 0 && item.enabled
                    && ((item.kind == ReportItem::Kind::Chart && item.hasChart)
                        || (item.kind == ReportItem::Kind::Image && !item.image.isNull())))
                    expected << (item.geometry.size() * 150 / 96).toSize();
        QVERIFY(expected.size() >= 3); // the brand picture and charts

        QTemporaryDir folder;
        const QString page = html(exported(report, folder));
        QCOMPARE(page.count(u"<img"_s), expected.size());
        QList<QSize> saved;
        for (const QString& file : QDir(folder.path()).entryList({ u"*.png"_s }, QDir::Files)) {
            const QImage picture(folder.filePath(file));
            QVERIFY2(!picture.isNull(), qPrintable(file));
            saved << picture.size();
        }
        const auto order = [](QSize a, QSize b) {
            return std::pair(a.width(), a.height()) < std::pair(b.width(), b.height());
        };
        std::sort(expected.begin(), expected.end(), order);
        std::sort(saved.begin(), saved.end(), order);
        QCOMPARE(saved, expected);
    }

    // Letter pages with half-inch margins, a break between pages, and the
    // frames where the layout puts their texts.
    void pagesAndPlaces()
    {
        const ReportDocument& report = m_english->report();
        QTemporaryDir folder;
        const QString file = exported(report, folder);
        const QByteArray rtf = contents(file);
        QVERIFY(rtf.contains("\\paperw12240\\paperh15840\\margl720\\margr720\\margt720\\margb720"));
        QCOMPARE(html(file).count(u"<hr>"_s), layoutPages(report).size() - 1);

        constexpr double margin = 48;
        const Frame date = frameOf(rtf, itemText(report, "QRLabel21"));
        QCOMPARE(date.alignment, u"l"_s);
        QCOMPARE(date.left, margin + 428);
        QCOMPARE(date.top, margin + 162);
        const Frame title = frameOf(rtf, itemText(report, "ReportTitle"));
        QCOMPARE(title.alignment, u"r"_s);
        QCOMPARE(title.left + title.width, margin + 698);
        QCOMPARE(title.top, margin + 105);
        // The cost details on the second page, from the top of its margin.
        const Frame costs = frameOf(rtf, itemText(report, "gtQRLabel18"));
        QCOMPARE(costs.left, margin + 251);
        QCOMPARE(costs.top, margin + 12);
    }

    // Built for the RTF export, the report leaves out the frame of the cost
    // details; the other frames are drawing shapes.
    void costFrameLeftOutForRtf()
    {
        FanReport fan(0);
        QVERIFY(fan.ready());
        QTemporaryDir folder;
        QList<qsizetype> shapes;
        for (int type : { 0, 4 }) {
            appState().LastExportType = type;
            fan.rebuild();
            shapes << contents(exported(fan.report(), folder)).count("{\\shp{\\*\\shpinst");
        }
        QVERIFY(shapes.first() >= 4);
        QCOMPARE(shapes.last(), shapes.first() - 1);
    }

    // A folder where the file should go: the export fails and leaves nothing.
    void failingTargetLeavesNothing() { QVERIFY(failsOnAFolder(ExportToRtf, u"report.rtf"_s)); }
};

QTEST_MAIN(tst_ReportRtf)
#include "tst_ReportRtf.moc"

#include "PopplerTools.h"
#include "ReportAnalysis.h"
#include "core/report/ReportRenderer.h"
#include "core/report/TOVRV.h"
#include "core/report/export/BmpExport.h"
#include "core/report/export/ExportFile.h"
#include "core/report/export/GifExport.h"
#include "core/report/export/JpegExport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using PictureExport = bool (*)(const ReportDocument&, const QString&, const ExportSettings&);
Q_DECLARE_METATYPE(PictureExport)

// The pages as pictures, as ImageMagick reads them: one picture a file, as
// large as the sheet at the chosen resolution, and showing the page as the
// report draws it.
class tst_ReportPictures : public QObject
{
    Q_OBJECT

private:
    // PopplerTools::run starts any reader and gives its standard output.
    static QByteArray imageMagick(const QString& tool, const QStringList& arguments)
    {
        return PopplerTools::run(tool, arguments);
    }

    // How far a picture is from the page drawn directly: the largest grey
    // difference of a square of a tenth of an inch, where the formats' small
    // losses (a palette, JPEG's blocks) even out; a part of the page missing,
    // moved or in wrong colours does not.
    static int difference(const QImage& read, const QImage& drawn)
    {
        const QSize coarse = drawn.size() / qRound(drawn.dotsPerMeterX() * 0.00254);
        const QImage a = read.convertToFormat(QImage::Format_RGB32)
                             .scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = drawn.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int largest = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                largest = std::max({ largest, std::abs(qRed(p) - qRed(q)),
                    std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
            }
        return largest;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : { "identify", "convert" })
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("ImageMagick is not installed");
    }

    void eachPageAPicture_data()
    {
        QTest::addColumn<PictureExport>("write");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // as identify names it
        QTest::addColumn<double>("dotsPerInch");
        QTest::addColumn<int>("quality");
        // A GIF keeps the page's main colours exactly and puts the nearest
        // of them for the others; a BMP is the page; JPEG smears edges.
        QTest::addColumn<int>("tolerance");
        QTest::newRow("GIF") << PictureExport(ExportToGif) << u"p.GIF"_s << u"GIF"_s << 150.0 << 0
                             << 24;
        QTest::newRow("GIF at 100 dpi")
            << PictureExport(ExportToGif) << u"p.GIF"_s << u"GIF"_s << 100.0 << 0 << 24;
        QTest::newRow("BMP") << PictureExport(ExportToBmp) << u"p.BMP"_s << u"BMP3"_s << 150.0 << 0
                             << 0;
        QTest::newRow("JPG") << PictureExport(ExportToJpeg) << u"p.jpg"_s << u"JPEG"_s << 150.0
                             << 90 << 40;
        QTest::newRow("JPG at 200 dpi, quality 60")
            << PictureExport(ExportToJpeg) << u"p.jpg"_s << u"JPEG"_s << 200.0 << 60 << 40;
    }

    void eachPageAPicture()
    {
        QFETCH(PictureExport, write);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(double, dotsPerInch);
        QFETCH(int, quality);
        QFETCH(int, tolerance);
        ReportAnalysis fan(u"supply-fan-outlet-dampers.DMC"_s);
        QVERIFY(fan.ready());
        const auto report = BuildReport(fan.analysis());
        const ReportRenderer renderer(report->REP1());
        QTemporaryDir folder;
        ExportSettings settings;
        settings.dotsPerInch = dotsPerInch;
        if (quality > 0)
            settings.jpegQuality = quality;
        QVERIFY(write(report->REP1(), folder.filePath(name), settings));

        // US Letter at the resolution: 8.5 by 11 inches.
        const QString size
            = u"%1 %2"_s.arg(qRound(8.5 * dotsPerInch)).arg(qRound(11 * dotsPerInch));
        for (int page = 1; page <= renderer.pageCount(); ++page) {
            const QString file = pageFileName(folder.filePath(name), page);
            const QString seen = QString::fromUtf8(
                imageMagick(u"identify"_s, { u"-format"_s, u"%m %w %h %Q\\n"_s, file }));
            const QString expected = kind + QLatin1Char(' ') + size;
            QVERIFY2(
                seen.startsWith(expected + QLatin1Char(' ')) && seen.count(QLatin1Char('\n')) == 1,
                qPrintable(u"page %1: %2"_s.arg(page).arg(seen)));
            if (quality > 0)
                QCOMPARE(seen.trimmed().section(QLatin1Char(' '), 3).toInt(), quality);

            const QImage read
                = QImage::fromData(imageMagick(u"convert"_s, { file, u"png:-"_s }), "PNG");
            QVERIFY2(!read.isNull(), qPrintable(file));
            const int largest = difference(read, renderer.pageImage(page - 1, dotsPerInch));
            QVERIFY2(largest <= tolerance,
                qPrintable(u"page %1 differs by %2"_s.arg(page).arg(largest)));
        }
    }
};

QTEST_MAIN(tst_ReportPictures)
#include "tst_ReportPictures.moc"

/*
 * Runs ampelon-cli report through runCli() and judges it by exit status, printed lines and the
 * files left in a temporary folder. Good runs give status 0 and print the path of each file
 * written, a file that cannot be opened gives 1, and a wrong command line gives 2 with the usage
 * on standard error. File contents are checked only by their first bytes, except for the page
 * count of one PDF.
 */
#include "CliProcess.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// ampelon-cli report: the examples' reports written as PDF on a machine
// without a display, through the export's own naming rule.
class tst_CliReport : public QObject
{
    Q_OBJECT

private:
    // Reads five bytes, just the length of "%PDF-". A file that does not open gives an empty
    // array, so the comparison at the caller fails without a check of its own.
    static QByteArray head(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
    }

private slots:
    // One file: OUT is the PDF, its extension made .pdf.
    void oneReport()
    {
        QTemporaryDir folder;
        // value(0) gives an empty string when no example matches, where indexing would assert.
        const QString fan = exampleFiles().filter(u"supply-fan-outlet-dampers"_s).value(0);
        QVERIFY(!fan.isEmpty());
        // The output name carries a foreign extension on purpose: fan.doc has to be replaced by
        // fan.pdf, not extended to fan.doc.pdf.
        const CliRun run = runCli({ u"report"_s, u"--language"_s, u"en"_s, fan, u"--output"_s,
            folder.filePath(u"fan.doc"_s) });
        QCOMPARE(run.status, 0);
        const QString written = folder.filePath(u"fan.pdf"_s);
        QCOMPARE(run.out, written + QLatin1Char('\n'));
        QCOMPARE(head(written), QByteArray("%PDF-"));
        // Nothing may be left under the name as it was typed.
        QVERIFY(!QFileInfo::exists(folder.filePath(u"fan.doc"_s)));
    }

    // Several files: a report per analysis in the folder OUT, named after it;
    // a file that does not open gives status 1 and no report.
    void aFolderOfReports()
    {
        QTemporaryDir folder;
        // The folder is only named here, not made, so the run has to create it.
        const QString reports = folder.filePath(u"reports"_s);
        QStringList arguments { u"report"_s, u"--output"_s, reports };
        // The missing file is one argument more than there are reports; it alone turns the status
        // to 1 while the examples are still written.
        arguments << exampleFiles() << folder.filePath(u"missing.DMC"_s);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, 1);
        QStringList expected;
        for (const QString& example : exampleFiles())
            expected << QFileInfo(example).completeBaseName() + u".pdf"_s;
        // Sorted with the extension in place, as the folder listing is: "fan-a.pdf" comes before
        // "fan.pdf" because "-" sorts before ".", although "fan" alone would come before "fan-a".
        expected.sort();
        QCOMPARE(QDir(reports).entryList(QDir::Files, QDir::Name), expected);
        for (const QString& name : expected)
            QCOMPARE(head(QDir(reports).filePath(name)), QByteArray("%PDF-"));
        // One line per report written; the missing file must add none to standard output.
        QCOMPARE(run.out.count(QLatin1Char('\n')), expected.size());
    }

    // The pages chosen on the command line reach the export: the PDF holds
    // only those.
    void chosenPages()
    {
        QTemporaryDir folder;
        const QString fan = exampleFiles().filter(u"supply-fan-outlet-dampers"_s).value(0);
        // Uses both spellings of an option, "--format=pdf" and "--pages 2-3", and an output name
        // without any extension, which gets .pdf appended.
        const CliRun run = runCli({ u"report"_s, u"--format=pdf"_s, u"--pages"_s, u"2-3"_s, fan,
            u"--output"_s, folder.filePath(u"fan"_s) });
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, folder.filePath(u"fan.pdf"_s) + QLatin1Char('\n'));
        QFile pdf(folder.filePath(u"fan.pdf"_s));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Qt's PDF writer names every page object once.
        const QByteArray contents = pdf.readAll();
        // The line break in the pattern keeps "/Type /Pages", the page tree, out of the count.
        // Both bounds of 2-3 belong to the range, hence two pages.
        QCOMPARE(contents.count("/Type /Page\n"), 2);
    }

    // Every format is reachable here, the hidden ones of the export dialog
    // included: each writes its files, named by the format's rule.
    void everyFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("written");
        // The _ba literals keep their full length, so the NUL bytes in the emf row are compared
        // too; a plain C string would end at the first one.
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("pdf") << u"pdf"_s << QStringList { u"fan.pdf"_s } << "%PDF-"_ba;
        QTest::newRow("rtf") << u"rtf"_s << QStringList { u"fan.rtf"_s } << "{\\rtf"_ba;
        QTest::newRow("xls") << u"xls"_s << QStringList { u"fan.xls"_s } << "\xD0\xCF\x11\xE0"_ba;
        QTest::newRow("txt") << u"txt"_s << QStringList { u"fan.txt"_s } << "\xEF\xBB\xBF"_ba;
        // The image formats write one file per page and put the page number in its name: page 3 of
        // "fan" is fan_3. The capitals of GIF and BMP count where file names are case-sensitive.
        QTest::newRow("gif") << u"gif"_s << QStringList { u"fan_3.GIF"_s } << "GIF8"_ba;
        QTest::newRow("bmp") << u"bmp"_s << QStringList { u"fan_3.BMP"_s } << "BM"_ba;
        QTest::newRow("emf") << u"emf"_s << QStringList { u"fan_3.emf"_s } << "\x01\0\0\0"_ba;
        QTest::newRow("wmf") << u"wmf"_s << QStringList { u"fan_3.wmf"_s } << "\xD7\xCD\xC6\x9A"_ba;
        QTest::newRow("jpg") << u"jpg"_s << QStringList { u"fan_3.jpg"_s } << "\xFF\xD8"_ba;
    }

    void everyFormat()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, written);
        // This local hides the member function head(), which reads a fixed five bytes; the
        // signatures here differ in length, so the file is read by head.size().
        QFETCH(QByteArray, head);
        QTemporaryDir folder;
        const QString fan = exampleFiles().filter(u"supply-fan-outlet-dampers"_s).value(0);
        const CliRun run = runCli({ u"report"_s, u"--format"_s, format, u"--pages=3"_s,
            u"--dpi=72"_s, fan, u"--output"_s, folder.filePath(u"fan"_s) });
        QCOMPARE(run.status, 0);
        QStringList lines;
        for (const QString& name : written) {
            lines << folder.filePath(name);
            QFile file(folder.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY2(file.read(head.size()) == head, qPrintable(name));
        }
        QCOMPARE(run.out, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // The listing must match exactly, so a stray temporary or additional page file fails the
        // row.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), written);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // a.DMC does not exist, and a missing file alone would give status 1. Status 2 therefore
        // shows that the command line was refused before any file was opened.
        QTest::newRow("no output") << QStringList { u"report"_s, u"a.DMC"_s };
        QTest::newRow("no file") << QStringList { u"report"_s, u"--output"_s, u"x.pdf"_s };
        // The analyze command takes --table, report does not.
        QTest::newRow("table") << QStringList { u"report"_s, u"--table"_s, u"a.DMC"_s,
            u"--output"_s, u"x.pdf"_s };
        // Complete as it stands, so each row below fails only through the option it appends.
        const QStringList oneFile { u"report"_s, u"a.DMC"_s, u"--output"_s, u"x"_s };
        QTest::newRow("unknown format") << oneFile + QStringList { u"--format"_s, u"html"_s };
        QTest::newRow("format in capitals") << oneFile + QStringList { u"--format=PDF"_s };
        QTest::newRow("no format") << oneFile + QStringList { u"--format"_s };
        QTest::newRow("pages backwards") << oneFile + QStringList { u"--pages"_s, u"3-1"_s };
        QTest::newRow("page 0") << oneFile + QStringList { u"--pages=0"_s };
        QTest::newRow("pages not a number") << oneFile + QStringList { u"--pages=all"_s };
        QTest::newRow("three bounds") << oneFile + QStringList { u"--pages=1-2-3"_s };
        // The lower limit lies between this 20 and the 72 that everyFormat() uses with success.
        QTest::newRow("dpi too low") << oneFile + QStringList { u"--dpi=20"_s };
        QTest::newRow("quality too high") << oneFile + QStringList { u"--quality=101"_s };
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains(u"Usage: ampelon-cli"_s));
    }
};

// No GUI application is needed in this process, as the reports are made by the ampelon-cli that
// runCli() starts.
QTEST_GUILESS_MAIN(tst_CliReport)
#include "tst_CliReport.moc"

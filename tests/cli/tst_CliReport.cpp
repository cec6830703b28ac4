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
        const QString fan = exampleFiles().filter(u"supply-fan-outlet-dampers"_s).value(0);
        QVERIFY(!fan.isEmpty());
        const CliRun run = runCli({ u"report"_s, u"--language"_s, u"en"_s, fan, u"--output"_s,
            folder.filePath(u"fan.doc"_s) });
        QCOMPARE(run.status, 0);
        const QString written = folder.filePath(u"fan.pdf"_s);
        QCOMPARE(run.out, written + QLatin1Char('\n'));
        QCOMPARE(head(written), QByteArray("%PDF-"));
        QVERIFY(!QFileInfo::exists(folder.filePath(u"fan.doc"_s)));
    }

    // Several files: a report per analysis in the folder OUT, named after it;
    // a file that does not open gives status 1 and no report.
    void aFolderOfReports()
    {
        QTemporaryDir folder;
        const QString reports = folder.filePath(u"reports"_s);
        QStringList arguments { u"report"_s, u"--output"_s, reports };
        arguments << exampleFiles() << folder.filePath(u"missing.DMC"_s);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, 1);
        QStringList expected;
        for (const QString& example : exampleFiles())
            expected << QFileInfo(example).completeBaseName() + u".pdf"_s;
        expected.sort();
        QCOMPARE(QDir(reports).entryList(QDir::Files, QDir::Name), expected);
        for (const QString& name : expected)
            QCOMPARE(head(QDir(reports).filePath(name)), QByteArray("%PDF-"));
        QCOMPARE(run.out.count(QLatin1Char('\n')), expected.size());
    }

    // The pages chosen on the command line reach the export: the PDF holds
    // only those.
    void chosenPages()
    {
        QTemporaryDir folder;
        const QString fan = exampleFiles().filter(u"supply-fan-outlet-dampers"_s).value(0);
        const CliRun run = runCli({ u"report"_s, u"--format=pdf"_s, u"--pages"_s, u"2-3"_s, fan,
            u"--output"_s, folder.filePath(u"fan"_s) });
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, folder.filePath(u"fan.pdf"_s) + QLatin1Char('\n'));
        QFile pdf(folder.filePath(u"fan.pdf"_s));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Qt's PDF writer names every page object once.
        const QByteArray contents = pdf.readAll();
        QCOMPARE(contents.count("/Type /Page\n"), 2);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no output") << QStringList { u"report"_s, u"a.DMC"_s };
        QTest::newRow("no file") << QStringList { u"report"_s, u"--output"_s, u"x.pdf"_s };
        QTest::newRow("table") << QStringList { u"report"_s, u"--table"_s, u"a.DMC"_s,
            u"--output"_s, u"x.pdf"_s };
        const QStringList oneFile { u"report"_s, u"a.DMC"_s, u"--output"_s, u"x"_s };
        QTest::newRow("unknown format") << oneFile + QStringList { u"--format"_s, u"html"_s };
        QTest::newRow("format in capitals") << oneFile + QStringList { u"--format=PDF"_s };
        QTest::newRow("no format") << oneFile + QStringList { u"--format"_s };
        QTest::newRow("pages backwards") << oneFile + QStringList { u"--pages"_s, u"3-1"_s };
        QTest::newRow("page 0") << oneFile + QStringList { u"--pages=0"_s };
        QTest::newRow("pages not a number") << oneFile + QStringList { u"--pages=all"_s };
        QTest::newRow("three bounds") << oneFile + QStringList { u"--pages=1-2-3"_s };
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

QTEST_GUILESS_MAIN(tst_CliReport)
#include "tst_CliReport.moc"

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

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no output") << QStringList { u"report"_s, u"a.DMC"_s };
        QTest::newRow("no file") << QStringList { u"report"_s, u"--output"_s, u"x.pdf"_s };
        QTest::newRow("table") << QStringList { u"report"_s, u"--table"_s, u"a.DMC"_s,
            u"--output"_s, u"x.pdf"_s };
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

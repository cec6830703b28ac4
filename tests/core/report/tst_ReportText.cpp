#include "ExportFailure.h"
#include "FanReport.h"
#include "ReportTexts.h"
#include "core/report/export/TextExport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The report as plain text, read back as an editor reads it: UTF-8 with a
// byte order mark and CR LF line ends, the texts in reading order, those of
// one line of the page on one line of the file in their columns.
class tst_ReportText : public QObject
{
    Q_OBJECT

private:
    static QByteArray exported(const ReportDocument& report, const ExportSettings& settings = {})
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(u"report.txt"_s);
        if (!ExportToText(report, target, settings))
            return {};
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file's lines, without the byte order mark and the line ends.
    static QStringList fileLines(const QByteArray& bytes)
    {
        QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The line that holds the text, from the given line on; -1 when none.
    static qsizetype lineOf(const QStringList& lines, const QString& text, qsizetype from = 0)
    {
        for (qsizetype index = from; index < lines.size(); ++index)
            if (lines.at(index).contains(text))
                return index;
        return -1;
    }

private slots:
    // Every text of the report, Cyrillic intact; a BOM, CR LF line ends.
    void everyTextReadBack_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Russian") << 2;
    }

    void everyTextReadBack()
    {
        QFETCH(int, language);
        FanReport fan(language);
        QVERIFY(fan.ready());
        const QByteArray bytes = exported(fan.report());
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        QVERIFY(!utf8.hasError());

        const QStringList printed = printedTexts(fan.report());
        QVERIFY(printed.size() > 50);
        for (const QString& one : printed)
            QVERIFY2(text.contains(one.trimmed()), qPrintable(one));
        if (language == 2)
            QVERIFY(text.contains(u"Данные системы"_s));
    }

    // Section after section, and the texts of a line of the page together.
    void readingOrderAndLines()
    {
        FanReport fan(0);
        QVERIFY(fan.ready());
        const ReportDocument& report = fan.report();
        const QStringList lines = fileLines(exported(report));

        qsizetype previous = -1;
        for (const char* heading : { "ReportTitle", "gtQRLabel10", "gtQRLabel16", "gtQRLabel7",
                 "gtQRLabel8", "gtQRLabel9", "gtQRLabel17", "gtQRLabel18", "LBL03" }) {
            const qsizetype line = lineOf(lines, itemText(report, heading));
            QVERIFY2(line > previous, heading);
            previous = line;
        }

        // Each duty cycle row on one line, its figures from left to right.
        const char* const rowMemos[]
            = { "FLOW", "FLOWTIMEPERC", "FLOWTIMEHRS", "EnergyCompareMemo", "EnergyDriveMemo" };
        const QStringList flows = itemLines(report, "FLOW");
        QVERIFY(flows.size() >= 2);
        qsizetype row = 0;
        QList<qsizetype> flowEnds;
        for (qsizetype index = 0; index < flows.size(); ++index) {
            row = lineOf(lines, flows.at(index), row + 1);
            QVERIFY(row > 0);
            const QString& line = lines.at(row);
            qsizetype at = 0;
            for (const char* name : rowMemos) {
                const QString figure = itemLines(report, name).at(index).trimmed();
                const qsizetype found = line.indexOf(figure, at);
                QVERIFY2(found >= at, qPrintable(line + u" lacks "_s + figure));
                at = found + figure.size();
            }
            flowEnds << line.indexOf(flows.at(index)) + flows.at(index).size();
        }
        // The flows are right-aligned in their column, so they end together.
        QCOMPARE(flowEnds.count(flowEnds.first()), flowEnds.size());

        // The totals line: "Total:" and both energy totals.
        const QString& totals = lines.at(lineOf(lines, itemText(report, "TOTKWHRDRIVE"), row + 1));
        QVERIFY(totals.contains(itemText(report, "DUTYCYCLE2")));
        QVERIFY(totals.contains(itemText(report, "TOTKWHRCOMP")));

        // The names of the system data start in one column.
        QSet<qsizetype> starts;
        for (const QString& name : itemLines(report, "DATATITLE")) {
            const QString& line = lines.at(lineOf(lines, name));
            starts << line.indexOf(name);
        }
        QCOMPARE(starts.size(), 1);

        // The cost details are a band of their own, after an empty line.
        const qsizetype costs = lineOf(lines, itemText(report, "gtQRLabel18"));
        QVERIFY(costs > 0);
        QCOMPARE(lines.at(costs - 1), QString());
    }

    void chosenPagesOnly()
    {
        FanReport fan(0);
        QVERIFY(fan.ready());
        ExportSettings settings;
        settings.firstPage = 2;
        settings.lastPage = 2;
        const QString text = QString::fromUtf8(exported(fan.report(), settings));
        QVERIFY(text.contains(itemText(fan.report(), "gtQRLabel18")));
        QVERIFY(!text.contains(itemText(fan.report(), "gtQRLabel10")));
        settings.firstPage = 4;
        settings.lastPage = 0;
        QVERIFY(exported(fan.report(), settings).isEmpty());
    }

    // A folder where the file should go: the export fails and leaves nothing.
    void failingTargetLeavesNothing() { QVERIFY(failsOnAFolder(ExportToText, u"report.txt"_s)); }
};

QTEST_MAIN(tst_ReportText)
#include "tst_ReportText.moc"

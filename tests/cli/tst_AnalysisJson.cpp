/*
 * Checks the JSON made from an analysis by putting values into the engine, or opening a file, and
 * then comparing the text or reading it back with Qt's parser. gather makes the object of one
 * analysis, toText the text of a list of them, and arrayElement one piece of a longer text; the
 * tests hold these routes against each other and against QJsonDocument. Each test creates its
 * TemporarySettings before its CliProgram, so the settings are there first and are removed last.
 */
#include "cli/AnalysisJson.h"
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"
#include "core/engine/SystemProfile.h"
#include "support/TemporarySettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <limits>

// The JSON text of an analysis: numbers in the shortest form that reads back
// as the same double, and valid JSON whatever the engine holds.
class tst_AnalysisJson : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function of the same name without "_data" once per row; QFETCH there must
    // use these column names and types.
    void numbersReadBackExactlyInTheirShortestForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("one tenth") << 0.1 << QByteArray("0.1");
        // The sum is not the double nearest to 0.3, so writing "0.3" would read back as a
        // different number.
        QTest::newRow("a sum with a long tail") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
        QTest::newRow("whole") << 28638.0 << QByteArray("28638");
        QTest::newRow("negative") << -15000.5 << QByteArray("-15000.5");
        QTest::newRow("tiny") << 5e-324 << QByteArray("5e-324");
        QTest::newRow("largest") << std::numeric_limits<double>::max()
                                 << QByteArray("1.7976931348623157e+308");
    }

    void numbersReadBackExactlyInTheirShortestForm()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, written);
        TemporarySettings settings;
        CliProgram program(0);
        // Written straight into the engine with no calculation afterwards, so exactly this value
        // reaches gather.
        program.analysis().engine().energy().profiles().Drive.TotalEnergy = value;
        const QJsonObject analysis
            = AnalysisJson::gather(program.analysis(), QStringLiteral("x.DMC"), {});
        const QByteArray text = AnalysisJson::toText({ analysis });
        // The character after the number is part of the search, as "0.1" alone would also be found
        // in "0.12". A comma follows a member inside the object, a line break the last one.
        QVERIFY2(text.contains("\"totalEnergy\": " + written + ",")
                || text.contains("\"totalEnergy\": " + written + "\n"),
            text.constData());
        // A single analysis is written as a bare object, not as an array of one, so the path
        // starts at object().
        const QJsonDocument document = QJsonDocument::fromJson(text);
        const double read = document.object()
                                .value(QStringLiteral("profiles"))
                                .toObject()
                                .value(QStringLiteral("drive"))
                                .toObject()
                                .value(QStringLiteral("totalEnergy"))
                                .toDouble();
        // QCOMPARE allows doubles a small relative tolerance; the exact digits are held by the
        // text check above.
        QCOMPARE(read, value);
    }

    void numbersThatAreNotFiniteStayValidJson_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    }

    void numbersThatAreNotFiniteStayValidJson()
    {
        QFETCH(double, value);
        TemporarySettings settings;
        CliProgram program(0);
        // One value inside an array and one plain member, so both ways of writing a number meet
        // the value that is not finite.
        program.analysis().engine().energy().profiles().Drive.InputPower[50] = value;
        program.analysis().engine().energy().profiles().Drive.EnergyCost = value;
        // Two analyses make the top level an array. The checks below read the second, which is
        // reached only if the first one's values left the text readable.
        const QByteArray text = AnalysisJson::toText(
            { AnalysisJson::gather(program.analysis(), QStringLiteral("x.DMC"), {}),
                AnalysisJson::gather(program.analysis(), QStringLiteral("y.DMC"), {}) });
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.array().size(), 2);
        const QJsonObject drive = document.array()
                                      .at(1)
                                      .toObject()
                                      .value(QStringLiteral("profiles"))
                                      .toObject()
                                      .value(QStringLiteral("drive"))
                                      .toObject();
        // isNull() is false for a missing key, so the key has to be there with null as its value.
        QVERIFY(drive.value(QStringLiteral("energyCost")).isNull());
        QVERIFY(drive.value(QStringLiteral("inputPower")).toArray().at(50).isNull());
        // The null keeps its place: the array still has 101 values and those after index 50 do not
        // move up.
        QCOMPARE(drive.value(QStringLiteral("inputPower")).toArray().size(), 101);
    }

    // Written one by one straight from the analyses, they make the text
    // QJsonDocument writes for the whole array of their objects (one
    // analysis: the object alone): the same layout, keys in the same order,
    // numbers in the same form. A fresh program, and one that opened an example.
    void analysesWrittenOneByOneMakeTheWholeDocument_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("example");
        const QString example = qEnvironmentVariable("AMPELON_SOURCE_DIR")
            + QStringLiteral("/resources/examples/return-fan-inlet-guide-vanes.DMC");
        const QString pump = qEnvironmentVariable("AMPELON_TEST_DATA")
            + QStringLiteral("/files/pump.DMC");
        // One analysis is the bare object, two have a first and a last element, and three add one
        // in the middle with neighbours on both sides. An empty example means that no file is
        // opened.
        QTest::newRow("one, fresh") << 1 << QString();
        QTest::newRow("two, fresh") << 2 << QString();
        QTest::newRow("three, fresh") << 3 << QString();
        QTest::newRow("one fan example") << 1 << example;
        QTest::newRow("two fan examples") << 2 << example;
        QTest::newRow("one pump") << 1 << pump;
    }

    void analysesWrittenOneByOneMakeTheWholeDocument()
    {
        QFETCH(int, count);
        QFETCH(QString, example);
        TemporarySettings settings;
        CliProgram program(0);
        if (!example.isEmpty()) {
            QVERIFY(program.analysis().fileCommands().OpenAnalysis(example));
            program.chooseEnergySavings();
            // Makes sure the example got as far as Energy Savings; otherwise the comparison would
            // run on an analysis that is less filled in than intended.
            QVERIFY(AnalysisJson::reachedEnergySavings(program.analysis().form()));
        }
        QList<CliServices::Shown> shown;
        // The quotes and the line break need escaping in JSON, and the last two characters lie
        // outside ASCII, so the piecewise writer has to treat them as Qt does.
        shown.append({ QStringLiteral("IDS_8"), QStringLiteral("Line \"5\"\n\u00e9\u20ac"), true });
        QJsonArray whole;
        QByteArray written;
        for (int i = 0; i < count; ++i) {
            const QString file = QStringLiteral("%1.DMC").arg(i);
            whole.append(AnalysisJson::gather(program.analysis(), file, shown));
            // The pieces are joined with nothing between them: brackets, commas and line breaks
            // must come from arrayElement, which learns its place from i and count.
            written += AnalysisJson::arrayElement(program.analysis(), file, shown, i, count);
        }
        const QJsonDocument expected = count == 1 ? QJsonDocument(whole.first().toObject())
                                                  : QJsonDocument(whole);
        // A comparison of bytes, so indentation, key order and the final line break count as well
        // as the values.
        QCOMPARE(written, expected.toJson(QJsonDocument::Indented));
        QCOMPARE(AnalysisJson::toText({ whole.first().toObject() }),
            QJsonDocument(whole.first().toObject()).toJson(QJsonDocument::Indented));
    }

    void messagesKeepTheirOrderKeysAndTexts()
    {
        TemporarySettings settings;
        CliProgram program(0);
        QList<CliServices::Shown> shown;
        shown.append({ QStringLiteral("IDS_22"), QStringLiteral("Please fill out"), false });
        shown.append({ QString(), QStringLiteral("FILE ERROR !"), false });
        const QJsonArray messages = AnalysisJson::gather(program.analysis(), QJsonValue::Null, shown)
                                        .value(QStringLiteral("messages"))
                                        .toArray();
        QCOMPARE(messages.size(), 2);
        // Whole objects are compared, so an additional key would fail, such as one for the third
        // value of Shown. The second message shows that an empty key stays as an empty string.
        QCOMPARE(messages.at(0).toObject(),
            QJsonObject({ { QStringLiteral("key"), QStringLiteral("IDS_22") },
                { QStringLiteral("text"), QStringLiteral("Please fill out") } }));
        QCOMPARE(messages.at(1).toObject(),
            QJsonObject({ { QStringLiteral("key"), QString() },
                { QStringLiteral("text"), QStringLiteral("FILE ERROR !") } }));
    }

    // Before any analysis: no application, no page, and the program's start values.
    void aFreshProgramHasNoApplicationAndNoPage()
    {
        TemporarySettings settings;
        CliProgram program(0);
        const QJsonObject analysis = AnalysisJson::gather(program.analysis(), QJsonValue::Null, {});
        // As null and missing differ for isNull(), these keys must be present even though they
        // have no value yet.
        QVERIFY(analysis.value(QStringLiteral("application")).isNull());
        QVERIFY(analysis.value(QStringLiteral("page")).isNull());
        QCOMPARE(analysis.value(QStringLiteral("ok")).toBool(), false);
        QVERIFY(analysis.value(QStringLiteral("file")).isNull());
        QCOMPARE(analysis.value(QStringLiteral("checks"))
                     .toObject()
                     .value(QStringLiteral("R5"))
                     .toBool(),
            true);
    }
};

// Supplies main() and runs the private slots. The .moc include has to follow the class, because
// Q_OBJECT in a .cpp file needs its generated code compiled in that same file.
QTEST_MAIN(tst_AnalysisJson)
#include "tst_AnalysisJson.moc"

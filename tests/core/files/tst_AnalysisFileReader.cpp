/*
 * Runs the analysis file reader on fixture files, freshly written files and hand-made lines, and
 * checks the parameter values, the settings it reports, the application state and the messages it
 * asks. init gives every test and every data row default tables, a fresh application state and a
 * reset reader. Most tests build lines with settingsLines or withParameters and send them through
 * readLines, which encodes them and hands the reader a memory buffer; readFile goes through a path
 * instead. ScriptedFileDialogs answers the questions and records them, so a test queues its
 * answers before the read and checks the messages afterwards.
 */
#include "AnalysisSamples.h"
#include "ScriptedFileDialogs.h"
#include "core/app/AppState.h"
#include "core/files/AnalysisFileLoading.h"
#include "core/files/AnalysisFileReader.h"
#include "core/files/AnalysisFileWriter.h"
#include "core/params/ParameterRegistration.h"
#include "core/params/ParameterTable.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace AnalysisSamples;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ReadMode)

namespace {

// The reader the tests read with; each test starts with it reset.
AnalysisFileReader& analysisFileReader()
{
    // Created on first use and shared by the whole program. Two reads within one test therefore
    // see each other's leftovers, which keptBetweenReads and onlyApplicationMissing depend on.
    static AnalysisFileReader reader;
    return reader;
}

// The settings sections of a current fan file, each header with its value.
QStringList settingsLines(const QString& application = u"FAN"_s)
{
    return { u"[APPLICATION]"_s, application, u"[CURVE]"_s, u"HORIZONTAL"_s, u"[PRESSURE]"_s,
        u"0"_s, u"[FLOW]"_s, u"0"_s, u"[POWER]"_s, u"0"_s, u"[CURRENCY]"_s, u"0"_s,
        u"[CURRENCY-C1]"_s, u"$"_s, u"[FLOWLOCK]"_s, u"0"_s, u"[SYSTEM]"_s, u"1"_s };
}

// A complete current fan file whose parameter lines start at line 20.
QStringList withParameters(const QStringList& parameterLines)
{
    return settingsLines() + QStringList { u"[DATA HEAS]"_s } + parameterLines;
}
constexpr int FirstParameterLine = 20;

// `lines` without the header `header` and the line after it.
QStringList without(QStringList lines, const QString& header)
{
    // Removes the first exact match. A list without the header comes back unchanged, and a header
    // that is found must have a value line after it, since two lines are removed.
    const qsizetype at = lines.indexOf(header);
    if (at >= 0)
        lines.remove(at, 2);
    return lines;
}

// Reads the table that value-applying reads write to. The number must be registered, because the
// record is used without a check.
float current(int number)
{
    return tables.values.record(number)->CurrentValue;
}

// The same for the table handed to settings-only reads, where a test can see that nothing was
// applied.
float shadow(int number)
{
    return tables.shadow.record(number)->CurrentValue;
}

// Pairs each mode with the table its reads are given. A test that passes ReadMode::SettingsOnly
// must look at shadow() for the table of that read, not at current().
ParameterTable& tableFor(ReadMode mode)
{
    return mode == ReadMode::ApplyValues ? tables.values : tables.shadow;
}

// Calls read() on a memory buffer and so leaves out the opening of a file. It overloads the
// readBytes of AnalysisSamples that takes a path; the arguments decide which of the two is meant.
bool readBytes(
    const QByteArray& bytes, ScriptedFileDialogs& dialogs, ReadMode mode = ReadMode::ApplyValues)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return analysisFileReader().read(buffer, tableFor(mode), mode, dialogs);
}

// The lines are encoded in Windows-1251 and each ends in CR LF, the last one too.
bool readLines(
    const QStringList& lines, ScriptedFileDialogs& dialogs, ReadMode mode = ReadMode::ApplyValues)
{
    return readBytes(fileBytes(lines), dialogs, mode);
}

// Goes through ReadAnalysisFile, which takes a path, so this is the route for fixtures and for a
// file that does not exist.
bool readFile(
    const QString& path, ScriptedFileDialogs& dialogs, ReadMode mode = ReadMode::ApplyValues)
{
    return analysisFileReader().ReadAnalysisFile(path, tableFor(mode), mode, dialogs);
}

// The kind and buttons each message of the reader is shown with.
void checkKindAndButtons(const ScriptedFileDialogs::Message& message)
{
    // A failed comparison returns from this helper but not from the test that called it: the test
    // is marked as failed and runs on.
    if (message.key == u"IDS_8") {
        QCOMPARE(message.kind, DialogKind::Confirmation);
        QCOMPARE(message.buttons, DialogButton::Ok | DialogButton::Cancel);
    } else if (message.key == u"IDS_6") {
        QCOMPARE(message.kind, DialogKind::Confirmation);
        QCOMPARE(message.buttons, DialogButton::Yes | DialogButton::Abort);
    } else if (message.key == u"IDS_1" || message.key == u"IDS_5") {
        QCOMPARE(message.kind, DialogKind::Error);
        QCOMPARE(message.buttons, DialogButton::Yes | DialogButton::Abort);
    } else {
        // The messages about missing sections end here. They have a single OK button because the
        // read has failed by then and there is nothing to choose.
        QCOMPARE(message.kind, DialogKind::Error);
        QCOMPARE(message.buttons, DialogButtons(DialogButton::Ok));
    }
}

QStringList texts(const ScriptedFileDialogs& dialogs)
{
    QStringList list;
    for (const auto& message : dialogs.messages)
        list.append(message.text);
    return list;
}

// Shared by the tests in which the pressure code is absent or refused; the reader words both cases
// alike.
const QString Pressure
    = u"Pressure Unit Information is Missing or Incorrect! Unable to load this file."_s;

} // namespace

class tst_AnalysisFileReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // what the one before it left behind.
    void init();

    void roundTrip_data();
    void roundTrip();
    void lineEnds_data();
    void lineEnds();
    void parameterLine_data();
    void parameterLine();
    void outOfRangeNamesTheParameterInTheMessagesLanguage_data();
    void outOfRangeNamesTheParameterInTheMessagesLanguage();
    void answersStopOrContinue_data();
    void answersStopOrContinue();
    void cancelOnLastLineFails();
    void headers_data();
    void headers();
    void headerSpacing();
    void settingsValues_data();
    void settingsValues();
    void textLists_data();
    void textLists();
    void customerAndCostLengths();
    void coolingTower();
    void pressureBeforeApplication();
    void currencyOneIsThree();
    void missingSection_data();
    void missingSection();
    void onlyApplicationMissing();
    void legacyFile();
    void legacyRequiredSections_data();
    void legacyRequiredSections();
    void legacyTakeover_data();
    void legacyTakeover();
    void settingsTakeover_data();
    void settingsTakeover();
    void settingsOnlyAppliesNoValue();
    void applyValuesTakesNoSettings();
    void projectName();
    void keptBetweenReads();
    void costSlotsCleared();
    void missingFile();
    void hostileTexts_data();
    void hostileTexts();
    void unknownCodeIsAMalformedLine();
    void lineQuestionsEndInOneCount_data();
    void lineQuestionsEndInOneCount();
    void countInTheMessagesLanguage_data();
    void countInTheMessagesLanguage();
    void tooLargeDeviceIsRefused();
};

void tst_AnalysisFileReader::init()
{
    // The state is reset before the separators are set, or the reset could undo them. Expected
    // messages contain numbers such as 1,000.00 and rely on exactly these two characters.
    resetAppState();
    appState().DecimalChar = u'.';
    appState().ThousandChar = u',';
    tables = ParameterTables {};
    // An empty result means that the start-up set was registered. That set has 59 parameters,
    // which is why P059 is a valid line number in the tests and P060 is not.
    QVERIFY(!RegisterParameters(tables, false).has_value());
    analysisFileReader().reset();
}

// The written rows check writer and reader against each other. The fixture rows read stored files,
// so a change made to both sides alike still shows.
void tst_AnalysisFileReader::roundTrip_data()
{
    QTest::addColumn<Application>("application");
    QTest::addColumn<bool>("fromFixture");
    QTest::newRow("fan, written") << Application::Fan << false;
    QTest::newRow("pump, written") << Application::Pump << false;
    QTest::newRow("fan, fixture file") << Application::Fan << true;
    QTest::newRow("pump, fixture file") << Application::Pump << true;
}

void tst_AnalysisFileReader::roundTrip()
{
    QFETCH(Application, application);
    QFETCH(bool, fromFixture);

    // Values beyond their written decimals come back rounded to them.
    QMap<int, float> expected = changedValues(application);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dataPath(fixtureName(application));
    if (!fromFixture) {
        prepareTable(application);
        // Each entry holds the value set and the value expected back. The written decimals differ
        // by parameter: 6.46 comes back as 6.5 for parameter 2, 3.14159 as 3.14 for parameter 20
        // and 0.12345 as 0.123 for parameter 4. The entries for 4, 5 and 20 replace those of
        // changedValues in the table and in `expected`.
        const QMap<int, std::pair<float, float>> extra { { 4, { 0.12345f, 0.123f } },
            { 20, { 3.14159f, 3.14f } }, { 5, { 0.2f, 0.2f } }, { 2, { 6.46f, 6.5f } },
            { 50, { 1234.567f, 1234.57f } } };
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            tables.values.record(it.key())->CurrentValue = it.value().first;
            expected[it.key()] = it.value().second;
        }
        // The folder is deleted when `dir` goes out of scope, so the written file has to be read
        // within this test.
        path = dir.filePath(u"written.DMC"_s);
        ScriptedFileDialogs writeDialogs;
        QVERIFY(WriteAnalysisFile(tables.values, path, settings(application), writeDialogs));
    }

    // The table is rebuilt for the file and every value moved away.
    registerTable(application);
    // The defaults are noted before each value is moved to its maximum. A parameter the read
    // leaves out then stays at its maximum and differs from the default expected of it, instead of
    // passing by accident.
    QMap<int, float> defaults;
    for (int n = 1; n <= tables.values.count(); ++n) {
        defaults[n] = current(n);
        tables.values.record(n)->CurrentValue = tables.values.record(n)->Maximum;
    }

    ScriptedFileDialogs dialogs;
    QVERIFY(readFile(path, dialogs));
    // Comparing the texts instead of testing for an empty list makes a failure print the message
    // that came up.
    QCOMPARE(texts(dialogs), QStringList());
    QCOMPARE(dialogs.beeps, 0);

    // Parameters without an entry in `expected` must come back as their default, so the file has
    // to carry the unchanged ones too.
    for (int n = 1; n <= tables.values.count(); ++n)
        QCOMPARE(current(n), expected.value(n, defaults[n]));

    const AnalysisFileSettings s = settings(application);
    const AnalysisFileReader& reader = analysisFileReader();
    // The reader reports 1 for a fan and 2 for a pump; coolingTower expects 3.
    QCOMPARE(reader.applicationKind(), application == Application::Fan ? 1 : 2);
    // The comparison system and the flow lock are optional in the settings. Both samples set them,
    // so they can be dereferenced here.
    QCOMPARE(reader.comparisonSystem(), *s.comparisonSystem);
    QCOMPARE(reader.horizontalCurve(), s.horizontalCurve);
    QVERIFY(reader.flowLockSeen());
    QCOMPARE(reader.flowLock(), *s.flowLock);
    QCOMPARE(reader.pressureCode(), s.pressureUnit);
    QCOMPARE(reader.flowCode(), s.flowUnit);
    QCOMPARE(reader.powerCode(), s.powerUnit);
    QCOMPARE(reader.currencyCode(), s.currencyCode);
    QCOMPARE(reader.currencySymbol(), s.currencySymbol);
    QVERIFY(!reader.LegacyFile());
    QVERIFY(!reader.aborted());
    // Slots count from 1 while the sample lists count from 0, so slot 1 holds entry 0.
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(reader.customerSlot(i), s.customer[std::size_t(i - 1)]);
        QCOMPARE(reader.costSlot(i), s.costNames[i - 1]);
    }
    // The samples fill ten customer slots. The reader has more, and those have to stay empty.
    for (int i = 11; i <= AnalysisFileReader::CustomerSlots; ++i)
        QCOMPARE(reader.customerSlot(i), QString());
    QCOMPARE(reader.projectName().value_or(QString()), s.projectName);
}

void tst_AnalysisFileReader::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The variants are made from the bytes of the fixture, so the four rows differ in their line
    // ends and in nothing else.
    const QByteArray crlf = readBytes(dataPath(u"fan.DMC"_s));
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray mixed = crlf;
    // Changes just the lines that end in the digit 0, such as a settings value of 0. The others
    // keep CR LF, so both line ends occur in one file.
    mixed.replace("0\r\n", "0\n");
    QTest::newRow("CR LF") << crlf;
    QTest::newRow("LF only") << lf;
    QTest::newRow("mixed") << mixed;
    // Takes off two bytes, the last CR and LF. The text of the last line stays whole and must
    // still be read.
    QTest::newRow("no line end after the last line") << crlf.chopped(2);
}

void tst_AnalysisFileReader::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"lines.DMC"_s);
    {
        // The inner block closes the file, which puts the buffered bytes on disk before the reader
        // opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ScriptedFileDialogs dialogs;
    QVERIFY(readFile(path, dialogs));
    QCOMPARE(texts(dialogs), QStringList());
    QCOMPARE(current(4), 0.125f);
    QCOMPARE(current(49), 50000.0f);
    // The last registered parameter. Its value is also its default, so this shows that the line
    // did no harm, not that it was applied.
    QCOMPARE(current(59), 135193.0f);
    QCOMPARE(analysisFileReader().comparisonSystem(), 4);
    QCOMPARE(analysisFileReader().customerSlot(1), u"John Smith"_s);
    QCOMPARE(analysisFileReader().costSlot(10), u"Spare parts"_s);
    QCOMPARE(analysisFileReader().projectName(), std::optional(u"Test Fan 7"_s));
}

void tst_AnalysisFileReader::parameterLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("value");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // The number is that of the line in the file, counted from 1, not the one after the P.
    const QStringList badLine { u"Error in line : 20 !"_s };
    const QString notFound = u"Parameter in file not found!\rContinue?"_s;
    const QString lineOutOfRange = u"Line/Parameter # out of range!\rContinue?"_s;

    QTest::newRow("plain") << u"P001=A1-01=12;"_s << 1 << 12.0f << none;
    QTest::newRow("written layout")
        << u"P001=A1-01=12;                   Hours per day"_s << 1 << 12.0f << none;
    QTest::newRow("colon after the number") << u"P001:A1-01=12;"_s << 1 << 12.0f << none;
    QTest::newRow("comma after the number") << u"P001,A1-01=12;"_s << 1 << 12.0f << none;
    QTest::newRow("spaces around") << u"   P001=A1-01=12;   "_s << 1 << 12.0f << none;
    QTest::newRow("decimals") << u"P001=A1-04=0.125;"_s << 4 << 0.125f << none;
    // The key A1-01 selects the parameter. The number after the P just has to lie between 1 and
    // the parameter count.
    QTest::newRow("line number plays no part") << u"P059=A1-01=12;"_s << 1 << 12.0f << none;
    // The text before the value takes 11 characters and the value 18, which puts the semicolon at
    // position 30, the last one accepted. One more zero moves it to 31 and makes the line
    // malformed, as a later row checks.
    QTest::newRow("; at position 30") << u"P001=A1-01=000000000000000012;"_s << 1 << 12.0f << none;
    QTest::newRow("leading zeros and decimals") << u"P001=A1-04=0012.50;"_s << 4 << 12.5f << none;
    QTest::newRow("point last") << u"P001=A1-01=12.;"_s << 1 << 12.0f << none;
    QTest::newRow("point first") << u"P001=A1-04=.5;"_s << 4 << 0.5f << none;

    // From here on the lines are recognized as parameter lines but are badly formed. Each brings
    // the question with the line number and leaves the value alone.
    QTest::newRow("no ;") << u"P001=A1-01=12"_s << 1 << 24.0f << badLine;
    QTest::newRow("space for the first =") << u"P001 A1-01=12;"_s << 1 << 24.0f << badLine;
    QTest::newRow("letter in the line number") << u"P0a1=A1-01=12;"_s << 1 << 24.0f << badLine;
    QTest::newRow("no separator by position 5") << u"P0001A1-01=12;"_s << 1 << 24.0f << badLine;
    QTest::newRow("no digit before the separator") << u"P=000A1-01=12;"_s << 1 << 24.0f << badLine;
    QTest::newRow("letter in the value") << u"P001=A1-01=1x;"_s << 1 << 24.0f << badLine;
    QTest::newRow("empty value") << u"P001=A1-01=;"_s << 1 << 24.0f << badLine;
    QTest::newRow("; at position 31")
        << u"P001=A1-01=0000000000000000012;"_s << 1 << 24.0f << badLine;
    // The shortest line that is judged at all. The same line one character shorter, with 11, is
    // skipped without a question in a later row.
    QTest::newRow("12 characters, no ;") << u"P001=A1-01=1"_s << 1 << 24.0f << badLine;
    QTest::newRow("malformed 1.2.3") << u"P001=A1-01=1.2.3;"_s << 1 << 24.0f << badLine;
    QTest::newRow("malformed --5") << u"P001=A1-01=--5;"_s << 1 << 24.0f << badLine;
    QTest::newRow("lone minus") << u"P001=A1-01=-;"_s << 1 << 24.0f << badLine;
    QTest::newRow("line number 0") << u"P000=A1-01=12;"_s << 1 << 24.0f << badLine;

    // These lines do not count as parameter lines, so they are passed over in silence. A letter in
    // the key number belongs here, while a letter in the line number, as in P0a1, makes the line
    // malformed.
    QTest::newRow("letter B skipped") << u"P001=B1-01=12;"_s << 1 << 24.0f << none;
    QTest::newRow("digit 2 skipped") << u"P001=A2-01=12;"_s << 1 << 24.0f << none;
    QTest::newRow("no P skipped") << u"Q001=A1-01=12;"_s << 1 << 24.0f << none;
    QTest::newRow("11 characters skipped") << u"P001=A1-01="_s << 1 << 24.0f << none;
    QTest::newRow("letter in the key number skipped") << u"P001=A1-0x=12;"_s << 1 << 24.0f << none;

    // Well-formed lines that name nothing in the table: the first has an unknown key, the second a
    // line number above 59. Each has its own question.
    QTest::newRow("key not registered")
        << u"P001=A1-60=12;"_s << 1 << 24.0f << QStringList { notFound };
    QTest::newRow("line number above the count")
        << u"P060=A1-01=12;"_s << 1 << 24.0f << QStringList { lineOutOfRange };

    // The upper limit has a slack of 1. With a maximum of 1000, both 1000.5 and 1001 are taken
    // over as they stand, without being cut to the maximum, and 1001.5 is refused.
    QTest::newRow("maximum + 0.5 accepted") << u"P001=A1-04=1000.5;"_s << 4 << 1000.5f << none;
    QTest::newRow("maximum + 1 accepted") << u"P001=A1-04=1001;"_s << 4 << 1001.0f << none;
    QTest::newRow("maximum + 1.5 refused")
        << u"P001=A1-04=1001.5;"_s << 4 << 0.1f
        << QStringList {
               u"Electricity cost out of range!\r\rMinimum: 0.00\rMaximum: 1,000.00\r\rContinue?"_s
           };
    // The limit itself must pass although 0.2 has no exact binary form, and however many decimals
    // it is written with.
    QTest::newRow("motor power minimum 0.2") << u"P001=A1-05=0.2;"_s << 5 << 0.2f << none;
    QTest::newRow("motor power minimum 0.20") << u"P001=A1-05=0.20;"_s << 5 << 0.2f << none;
    // The lower end lacks the slack of the upper one: 0.1 is less than 1 below the minimum of 0.2
    // and is still refused.
    QTest::newRow("below the minimum")
        << u"P001=A1-05=0.1;"_s << 5 << 50.0f
        << QStringList {
               u"Motor Power out of range!\r\rMinimum: 0.20\rMaximum: 5,000.00\r\rContinue?"_s
           };
    // One leading minus makes a proper number, so this brings the range question. A lone minus or
    // a double one is malformed.
    QTest::newRow("negative") << u"P001=A1-20=-1;"_s << 20 << 4.0f
                              << QStringList { u"Design Head out of range!\r\rMinimum: "
                                               u"0.01\rMaximum: 999.90\r\rContinue?"_s };
}

void tst_AnalysisFileReader::parameterLine()
{
    QFETCH(QString, line);
    QFETCH(int, number);
    QFETCH(float, value);
    QFETCH(QStringList, messages);

    ScriptedFileDialogs dialogs;
    // The default answers (OK, Yes) go on reading; the file is complete.
    QVERIFY(readLines(withParameters({ line }), dialogs));
    // The value is checked before the messages, so a row about a refused line also proves that the
    // question did not change the parameter.
    QCOMPARE(current(number), value);
    QCOMPARE(texts(dialogs), messages);
    for (const auto& message : dialogs.messages)
        checkKindAndButtons(message);
    // The malformed-line question comes with a beep; the other questions in these rows come
    // without one.
    QCOMPARE(dialogs.beeps, int(dialogs.keys().count(u"IDS_8"_s)));
    QVERIFY(!analysisFileReader().aborted());
}

// The sentence and the parameter name follow the language. The numbers keep the separators of the
// application state, so the German text also shows 5,000.00.
void tst_AnalysisFileReader::outOfRangeNamesTheParameterInTheMessagesLanguage_data()
{
    QTest::addColumn<int>("languageNumber");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("Russian, design head")
        << int(RussianLanguage) << u"P001=A1-20=-1;"_s
        << u"Расчетный напор: значение вне допустимого диапазона!\r\rМинимум: 0.01\r"
           u"Максимум: 999.90\r\rПродолжить?"_s;
    QTest::newRow("Russian, cost item")
        << int(RussianLanguage) << u"P001=A1-26=2000000;"_s
        << u"Монтаж (начальные затраты, система для сравнения): значение вне допустимого "
           u"диапазона!\r\rМинимум: 0.00\rМаксимум: 1,000,000.00\r\rПродолжить?"_s;
    QTest::newRow("German, motor power")
        << int(GermanLanguage) << u"P001=A1-05=0.1;"_s
        << u"Motorleistung außerhalb des zulässigen Bereichs!\r\rMinimum: 0.20\r"
           u"Maximum: 5,000.00\r\rFortfahren?"_s;
    // A language without entries names it as the file does.
    QTest::newRow("Danish, design head")
        << int(DanishLanguage) << u"P001=A1-20=-1;"_s
        << u"Design Head out of range!\r\rMinimum: 0.01\rMaximum: 999.90\r\rContinue?"_s;
}

void tst_AnalysisFileReader::outOfRangeNamesTheParameterInTheMessagesLanguage()
{
    QFETCH(int, languageNumber);
    QFETCH(QString, line);
    QFETCH(QString, message);

    sharedStringTable().setLanguage(languageNumber);
    // The string table is shared and init does not set its language. The guard puts English back
    // even when a check returns early. It needs a name: an unnamed guard would act at once.
    const auto english = qScopeGuard([] { sharedStringTable().setLanguage(EnglishLanguage); });
    ScriptedFileDialogs dialogs;
    QVERIFY(readLines(withParameters({ line }), dialogs));
    QCOMPARE(texts(dialogs), QStringList { message });
}

// Every kind of line question appears twice, once with the answer that stops the read and once
// with the one that goes on. Malformed lines offer OK and Cancel, the others Yes and Abort, so the
// two answers differ by row.
void tst_AnalysisFileReader::answersStopOrContinue_data()
{
    QTest::addColumn<QString>("badLine");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");

    const struct
    {
        const char* name;
        QString line;
        QString key;
        int stop;
        int goOn;
    } rows[] = {
        { "malformed", u"P002=A1-02=5"_s, u"IDS_8"_s, ResultCancel, ResultOk },
        { "line number 0", u"P000=A1-02=5;"_s, u"IDS_8"_s, ResultCancel, ResultOk },
        { "out of range", u"P002=A1-04=2000;"_s, u"IDS_1"_s, ResultAbort, ResultYes },
        { "not found", u"P002=A1-60=5;"_s, u"IDS_5"_s, ResultAbort, ResultYes },
        { "line number above the count", u"P060=A1-02=5;"_s, u"IDS_6"_s, ResultAbort, ResultYes },
    };
    // Five rows make ten tests. The last column is the expected result of the read: false after a
    // stop, true after going on.
    for (const auto& row : rows) {
        QTest::addRow("%s, stop", row.name) << row.line << row.key << row.stop << false;
        QTest::addRow("%s, go on", row.name) << row.line << row.key << row.goOn << true;
    }
}

void tst_AnalysisFileReader::answersStopOrContinue()
{
    QFETCH(QString, badLine);
    QFETCH(QString, key);
    QFETCH(int, answer);
    QFETCH(bool, result);

    ScriptedFileDialogs dialogs;
    // One answer is queued because one question is expected. A second question would get its
    // default button and then fail the comparison of the keys.
    dialogs.setNextAnswer(answer);
    QCOMPARE(
        readLines(withParameters({ u"P001=A1-01=12;"_s, badLine, u"P003=A1-03=30;"_s }), dialogs),
        result);
    QCOMPARE(dialogs.keys(), QStringList { key });
    QCOMPARE(analysisFileReader().aborted(), !result);
    QCOMPARE(current(1), 12.0f); // applied before the question
    // The default of parameter 2. Four of the five bad lines are about it or an unknown key, and
    // none of them may change it.
    QCOMPARE(current(2), 7.0f);
    QCOMPARE(current(3), result ? 30.0f : 52.0f); // after it only when reading went on
}

// No line follows the cancelled one, so nothing is left to skip. The read must still fail, instead
// of succeeding because it has reached the end.
void tst_AnalysisFileReader::cancelOnLastLineFails()
{
    ScriptedFileDialogs dialogs;
    dialogs.setNextAnswer(ResultCancel);
    QVERIFY(!readLines(withParameters({ u"P001=A1-01=12;"_s, u"P002=A1-02=5"_s }), dialogs));
    QCOMPARE(dialogs.keys(), QStringList { u"IDS_8"_s });
    QCOMPARE(dialogs.messages[0].text, u"Error in line : 21 !"_s);
    QVERIFY(analysisFileReader().aborted());
}

// [FILE INFO] and [INFO] have codes of their own because they affect the cost lines before them,
// as textLists shows. Spaces around a header are dropped, but a tab is not, and upper case is
// required.
void tst_AnalysisFileReader::headers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("code");
    QTest::newRow("[FILE INFO]") << u"[FILE INFO]"_s << int(LineFileInfo);
    QTest::newRow("[INFO]") << u"[INFO]"_s << int(LineInfo);
    QTest::newRow("[UNITS]") << u"[UNITS]"_s << int(LineHeader);
    QTest::newRow("[CURRENCY-C1]") << u"[CURRENCY-C1]"_s << int(LineHeader);
    QTest::newRow("spaces around") << u"   [FLOW]  "_s << int(LineHeader);
    QTest::newRow("lower case") << u"[flow]"_s << int(LineIgnored);
    QTest::newRow("tab before") << u"\t[FLOW]"_s << int(LineIgnored);
    QTest::newRow("space inside") << u"[ FLOW]"_s << int(LineIgnored);
    QTest::newRow("unknown") << u"[OTHER]"_s << int(LineIgnored);
}

// Classifies the line on a reader that was just reset, so no section is open and the answer
// depends on the line alone.
void tst_AnalysisFileReader::headers()
{
    QFETCH(QString, line);
    QFETCH(int, code);
    QCOMPARE(int(analysisFileReader().ClassifyFileLine(line)), code);
}

void tst_AnalysisFileReader::headerSpacing()
{
    QStringList lines = settingsLines();
    lines[lines.indexOf(u"[FLOW]"_s)] = u"  [FLOW]   "_s;
    ScriptedFileDialogs dialogs;
    QVERIFY(readLines(lines, dialogs));
    QVERIFY(dialogs.messages.isEmpty());

    // In lower case the line is no header, so the flow unit counts as missing, although its value
    // line is still there.
    lines[lines.indexOf(u"  [FLOW]   "_s)] = u"[flow]"_s;
    QVERIFY(!readLines(lines, dialogs));
    QCOMPARE(texts(dialogs),
        QStringList {
            u"Flow Unit Information is Missing or Incorrect! Unable to load this file."_s });
}

// `before` is read first, to open a section and where needed to make the application known. `line`
// is then classified in that place, so the same text can give different codes: 5 is a pressure for
// a pump and is ignored for a fan.
void tst_AnalysisFileReader::settingsValues_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("code");

    const QStringList fan { u"[APPLICATION]"_s, u"FAN"_s };
    const QStringList pump { u"[APPLICATION]"_s, u"PUMP"_s };
    auto row = [](const char* name, const QStringList& before, const QString& line, int code) {
        QTest::newRow(name) << before << line << code;
    };
    row("FAN", { u"[APPLICATION]"_s }, u"FAN"_s, LineFan);
    row("PUMP", { u"[APPLICATION]"_s }, u" PUMP "_s, LinePump);
    // A known application, although coolingTower shows that a file for it cannot be loaded.
    row("COOLING TOWER", { u"[APPLICATION]"_s }, u"COOLING TOWER"_s, LineCoolingTower);
    row("fan in lower case", { u"[APPLICATION]"_s }, u"fan"_s, LineIgnored);
    row("empty application", { u"[APPLICATION]"_s }, QString(), LineIgnored);
    row("system 1", { u"[SYSTEM]"_s }, u"1"_s, LineSystem);
    row("system 5", { u"[SYSTEM]"_s }, u"5"_s, LineSystem);
    row("system 0", { u"[SYSTEM]"_s }, u"0"_s, LineIgnored);
    row("system 6", { u"[SYSTEM]"_s }, u"6"_s, LineIgnored);
    row("HORIZONTAL", { u"[CURVE]"_s }, u"HORIZONTAL"_s, LineCurve);
    row("NON-HORIZONTAL", { u"[CURVE]"_s }, u"NON-HORIZONTAL"_s, LineCurve);
    row("horizontal", { u"[CURVE]"_s }, u"horizontal"_s, LineIgnored);
    // The range depends on the application. Pressure codes end at 4 for a fan and at 5 for a pump,
    // and flow codes the other way round, at 5 for a fan and at 4 for a pump.
    row("fan pressure 4", fan + QStringList { u"[PRESSURE]"_s }, u"4"_s, LinePressure);
    row("fan pressure 5", fan + QStringList { u"[PRESSURE]"_s }, u"5"_s, LineIgnored);
    row("pump pressure 5", pump + QStringList { u"[PRESSURE]"_s }, u"5"_s, LinePressure);
    row("pump pressure 6", pump + QStringList { u"[PRESSURE]"_s }, u"6"_s, LineIgnored);
    // Without an application there is no range to judge by, so even 0 is refused.
    row("pressure before any application", { u"[PRESSURE]"_s }, u"0"_s, LineIgnored);
    row("units like pressure", fan + QStringList { u"[UNITS]"_s }, u"2"_s, LinePressure);
    row("fan flow 5", fan + QStringList { u"[FLOW]"_s }, u"5"_s, LineFlow);
    row("pump flow 5", pump + QStringList { u"[FLOW]"_s }, u"5"_s, LineIgnored);
    row("pump flow 4", pump + QStringList { u"[FLOW]"_s }, u"4"_s, LineFlow);
    row("power 1", { u"[POWER]"_s }, u"1"_s, LinePower);
    row("power 2", { u"[POWER]"_s }, u"2"_s, LineIgnored);
    row("currency 3", { u"[CURRENCY]"_s }, u"3"_s, LineCurrency);
    row("currency 4", { u"[CURRENCY]"_s }, u"4"_s, LineIgnored);
    row("currency symbol", { u"[CURRENCY-C1]"_s }, u"kr"_s, LineCurrencySymbol);
    row("empty currency symbol", { u"[CURRENCY-C1]"_s }, u"   "_s, LineIgnored);
    row("flow lock 1", { u"[FLOWLOCK]"_s }, u"1"_s, LineFlowLock);
    row("flow lock 2", { u"[FLOWLOCK]"_s }, u"2"_s, LineIgnored);
    // The code ends at the first character that is not a digit, so a remark may follow it. In 15,
    // the second digit makes it a different number.
    row("text after the code", { u"[FLOWLOCK]"_s }, u"1 (VFD)"_s, LineFlowLock);
    // Codes that start like one the program knows, but are none.
    row("system 5000", { u"[SYSTEM]"_s }, u"5000"_s, LineMalformed);
    // A 3 with twenty zeros does not fit in 64 bits. It has to be reported and must neither be
    // taken as the 3 it starts with nor wrap round to a valid code.
    row("system beyond any integer", { u"[SYSTEM]"_s }, u"3"_s + QString(20, u'0'), LineMalformed);
    // A single digit outside the range, such as 5, is dropped in silence. 45 starts with the valid
    // 4 and is reported.
    row("fan pressure 45", fan + QStringList { u"[PRESSURE]"_s }, u"45"_s, LineMalformed);
    row("pump flow 40", pump + QStringList { u"[FLOW]"_s }, u"40"_s, LineMalformed);
    row("power 10", { u"[POWER]"_s }, u"10"_s, LineMalformed);
    row("currency 39", { u"[CURRENCY]"_s }, u"39"_s, LineMalformed);
    row("flow lock 15", { u"[FLOWLOCK]"_s }, u"15"_s, LineMalformed);
    row("project name", { u"[PROJECT NAME]"_s }, u"x"_s, LineProjectName);
    row("empty project name", { u"[PROJECT NAME]"_s }, u"  "_s, LineIgnored);
    row("empty parameter line", { u"[DATA HEAS]"_s }, QString(), LineIgnored);
    row("parameter line", { u"[DATA HEAS]"_s }, u"P001=A1-01=1;"_s, LineParameter);
    // An empty line counts in the customer and cost sections, where it fills a slot and keeps the
    // later lines in place. Under the other headers tested here it is ignored.
    row("empty customer line", { u"[CUSTOMER INFO]"_s }, QString(), LineCustomer);
    row("empty cost line", { u"[COST INFO]"_s }, QString(), LineCost);
    row("file info line", { u"[FILE INFO]"_s }, u"FILE TYPE  : SOMETHING ELSE"_s, LineIgnored);
    row("info line", { u"[INFO]"_s }, u"John"_s, LineIgnored);
    row("before any header", {}, u"FAN"_s, LineIgnored);
}

void tst_AnalysisFileReader::settingsValues()
{
    QFETCH(QStringList, before);
    QFETCH(QString, line);
    QFETCH(int, code);

    // The reader acts on the lines as a read does, so the application is known.
    ScriptedFileDialogs dialogs;
    // The lines lack required sections, so the read has to fail. That does not matter here: the
    // open section and the application outlast the failed read, and the next classification builds
    // on them.
    QVERIFY(!readLines(before, dialogs));
    AnalysisFileReader& reader = analysisFileReader();
    QCOMPARE(int(reader.ClassifyFileLine(line)), code);
}

// Each row gives the lines of a file and the texts expected in the cost and customer slots. Most
// rows are about [INFO], whose lines continue the cost list if a cost section came earlier and was
// not ended since.
void tst_AnalysisFileReader::textLists_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("cost");
    QTest::addColumn<QStringList>("customer");

    QTest::newRow("[INFO] continues the cost lines")
        << QStringList { u"[COST INFO]"_s, u"A"_s, u"[INFO]"_s, u"B"_s }
        << QStringList { u"A"_s, u"B"_s } << QStringList();
    // X belongs to [PRESSURE] and is not taken as a cost name. The cost list is merely
    // interrupted, and B goes into its second slot.
    QTest::newRow("[PRESSURE] decides its own lines")
        << QStringList { u"[COST INFO]"_s, u"A"_s, u"[PRESSURE]"_s, u"X"_s, u"[INFO]"_s, u"B"_s }
        << QStringList { u"A"_s, u"B"_s } << QStringList();
    QTest::newRow("[CUSTOMER INFO] decides its own lines") << QStringList {
        u"[COST INFO]"_s, u"A"_s, u"[CUSTOMER INFO]"_s, u"C"_s, u"[INFO]"_s, u"B"_s
    } << QStringList { u"A"_s, u"B"_s } << QStringList { u"C"_s };
    // Unlike [PRESSURE], this header closes the cost list for good, so the B under the later
    // [INFO] is dropped.
    QTest::newRow("[DATA HEAS] ends the cost lines")
        << QStringList { u"[COST INFO]"_s, u"A"_s, u"[DATA HEAS]"_s, u"[INFO]"_s, u"B"_s }
        << QStringList { u"A"_s } << QStringList();
    QTest::newRow("[FILE INFO] ends the cost lines")
        << QStringList { u"[COST INFO]"_s, u"A"_s, u"[FILE INFO]"_s, u"[INFO]"_s, u"B"_s }
        << QStringList { u"A"_s } << QStringList();
    QTest::newRow("[INFO] alone takes no cost line")
        << QStringList { u"[INFO]"_s, u"B"_s } << QStringList() << QStringList();
    // Cost names keep the spaces around them, and an empty line takes a slot: C lands in slot 3,
    // not in slot 2.
    QTest::newRow("raw lines, empty ones too")
        << QStringList { u"[COST INFO]"_s, u"  A  "_s, QString(), u"C"_s }
        << QStringList { u"  A  "_s, QString(), u"C"_s } << QStringList();
    QStringList twelve { u"[COST INFO]"_s };
    for (int i = 1; i <= 12; ++i)
        twelve.append(QString::number(i));
    QTest::newRow("ten cost lines at most") << twelve << twelve.mid(1, 10) << QStringList();
    QStringList sixteen { u"[CUSTOMER INFO]"_s };
    for (int i = 1; i <= 16; ++i)
        sixteen.append(u"c"_s + QString::number(i));
    QTest::newRow("fourteen customer lines at most")
        << sixteen << QStringList() << sixteen.mid(1, 14);
}

void tst_AnalysisFileReader::textLists()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, cost);
    QFETCH(QStringList, customer);

    ScriptedFileDialogs dialogs;
    // The result is not checked, since these files lack the required sections. The slots can still
    // be read after a failed read.
    readLines(lines, dialogs);
    const AnalysisFileReader& reader = analysisFileReader();
    // value() gives an empty string past the end of the list, so the loops also check that the
    // unused slots are empty.
    for (int i = 1; i <= AnalysisFileReader::CostSlots; ++i)
        QCOMPARE(reader.costSlot(i), cost.value(i - 1));
    for (int i = 1; i <= AnalysisFileReader::CustomerSlots; ++i)
        QCOMPARE(reader.customerSlot(i), customer.value(i - 1));
}

void tst_AnalysisFileReader::customerAndCostLengths()
{
    // Ten Cyrillic letters and sixty Latin ones. The 60 characters kept are those ten and fifty of
    // the others, so the limit counts characters of the decoded text, whatever their script.
    const QString customer70 = QString(u"Ж"_s).repeated(10) + QString(u'x').repeated(60);
    const QString cost20 = u"Cost name of twenty"_s + u'!';
    QCOMPARE(customer70.size(), 70);
    QCOMPARE(cost20.size(), 20);
    ScriptedFileDialogs dialogs;
    readLines({ u"[CUSTOMER INFO]"_s, customer70, u"[COST INFO]"_s, cost20 }, dialogs);
    QCOMPARE(analysisFileReader().customerSlot(1), customer70.left(60));
    // The first 15 of the 20 characters, counting the spaces.
    QCOMPARE(analysisFileReader().costSlot(1), u"Cost name of tw"_s);
}

// The application is recognized and reported as 3, but no pressure code is accepted for it, so a
// file that is otherwise complete fails at the pressure.
void tst_AnalysisFileReader::coolingTower()
{
    QStringList lines = settingsLines(u"COOLING TOWER"_s);
    ScriptedFileDialogs dialogs;
    QVERIFY(!readLines(lines, dialogs));
    QCOMPARE(texts(dialogs), QStringList { Pressure });
    checkKindAndButtons(dialogs.messages[0]);
    QCOMPARE(analysisFileReader().applicationKind(), 3);
}

void tst_AnalysisFileReader::pressureBeforeApplication()
{
    // Moves the pressure section in front of the application. Its code is judged while the
    // application is still unknown and is not looked at again once FAN has been read.
    QStringList lines = without(settingsLines(), u"[PRESSURE]"_s);
    lines = QStringList { u"[PRESSURE]"_s, u"0"_s } + lines;
    ScriptedFileDialogs dialogs;
    QVERIFY(!readLines(lines, dialogs));
    QCOMPARE(texts(dialogs), QStringList { Pressure });
    QCOMPARE(analysisFileReader().applicationKind(), 1);
}

void tst_AnalysisFileReader::currencyOneIsThree()
{
    QStringList lines = settingsLines();
    // Code 1 is turned into 3, both in the reader and in the application state.
    lines[lines.indexOf(u"[CURRENCY]"_s) + 1] = u"1"_s;
    // The spaces go first, then the text is cut to four characters, so five letters and signs
    // become four. Cutting first would have kept the two leading spaces.
    lines[lines.indexOf(u"[CURRENCY-C1]"_s) + 1] = u"  грн/ч  "_s;
    ScriptedFileDialogs dialogs;
    QVERIFY(readLines(lines, dialogs, ReadMode::SettingsOnly));
    QCOMPARE(analysisFileReader().currencyCode(), 3);
    QCOMPARE(analysisFileReader().currencySymbol(), u"грн/"_s);
    QCOMPARE(appState().CurrencyCode, 3);
    QCOMPARE(appState().CurrencySymbol, u"грн/"_s);
}

// The columns are the header to leave out, the key of the expected message and its text. An empty
// key means that the read has to succeed without the section.
void tst_AnalysisFileReader::missingSection_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    const QString application
        = u"Application Information is Missing or Incorrect! Unable to load this file."_s;
    // A missing flow lock or system is reported with the message about the application, not with
    // one of its own.
    QTest::newRow("flow lock") << u"[FLOWLOCK]"_s << u"IDS_9"_s << application;
    QTest::newRow("system") << u"[SYSTEM]"_s << u"IDS_9"_s << application;
    QTest::newRow("curve") << u"[CURVE]"_s << u"IDS_10"_s
                           << u"Curve Information is Missing or Incorrect! Unable to load this "
                              u"file."_s;
    QTest::newRow("pressure") << u"[PRESSURE]"_s << u"IDS_11"_s << Pressure;
    QTest::newRow("flow") << u"[FLOW]"_s << u"IDS_12"_s
                          << u"Flow Unit Information is Missing or Incorrect! Unable to load this "
                             u"file."_s;
    QTest::newRow("power") << u"[POWER]"_s << u"IDS_13"_s
                           << u"Power Unit Information is Missing or Incorrect! Unable to load "
                              u"this file."_s;
    QTest::newRow("currency") << u"[CURRENCY]"_s << u"IDS_14"_s
                              << u"Currency Information is Missing or Incorrect! Unable to load "
                                 u"this file."_s;
    QTest::newRow("currency symbol: not required") << u"[CURRENCY-C1]"_s << QString() << QString();
    QTest::newRow("nothing at all: the first in order") << u"*"_s << u"IDS_9"_s << application;
}

void tst_AnalysisFileReader::missingSection()
{
    QFETCH(QString, header);
    QFETCH(QString, key);
    QFETCH(QString, text);

    // The asterisk stands for a file without any line.
    const QStringList lines = header == u"*" ? QStringList() : without(settingsLines(), header);
    ScriptedFileDialogs dialogs;
    QCOMPARE(readLines(lines, dialogs), key.isEmpty());
    if (key.isEmpty()) {
        QVERIFY(dialogs.messages.isEmpty());
        return;
    }
    // One message at most: the check ends at the first missing section, even when all of them are
    // missing.
    QCOMPARE(dialogs.keys(), QStringList { key });
    QCOMPARE(dialogs.messages[0].text, text);
    checkKindAndButtons(dialogs.messages[0]);
}

void tst_AnalysisFileReader::onlyApplicationMissing()
{
    ScriptedFileDialogs dialogs;
    // This read is here to leave the fan as the known application. On a reset reader the pressure
    // code of the next read would be refused.
    QVERIFY(readLines(settingsLines(), dialogs));
    // The application kind of the earlier file lets the pressure and flow
    // lines through; the missing application fails the read silently.
    QVERIFY(!readLines(without(settingsLines(), u"[APPLICATION]"_s), dialogs));
    QVERIFY(dialogs.messages.isEmpty());
}

namespace {

// A legacy fan file: [UNITS] instead of [PRESSURE], no flow, power or currency.
QStringList legacyLines(const QString& application = u"FAN"_s, const QString& units = u"0"_s)
{
    // [UNITS] takes the place of [PRESSURE] and its value is judged by the same codes. The flow
    // lock and system differ from those of settingsLines, and parameter 4 carries the value that
    // legacy files hold a hundred times too large.
    return { u"[APPLICATION]"_s, application, u"[CURVE]"_s, u"HORIZONTAL"_s, u"[UNITS]"_s, units,
        u"[FLOWLOCK]"_s, u"1"_s, u"[SYSTEM]"_s, u"2"_s, u"[DATA HEAS]"_s, u"P004=A1-04=12.5;"_s,
        u"P005=A1-05=60;"_s };
}

} // namespace

void tst_AnalysisFileReader::legacyFile()
{
    ScriptedFileDialogs dialogs;
    // 12.5 divided by 100 gives 0.125 for parameter 4. Parameter 5 stands in the same file and
    // keeps its 60, so the division does not apply to the whole table.
    QVERIFY(readLines(legacyLines(), dialogs));
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(analysisFileReader().LegacyFile());
    QCOMPARE(current(4), 0.125f); // hundredths of the old files
    QCOMPARE(current(5), 60.0f);

    // Not in the settings-only reading.
    QVERIFY(readLines(legacyLines(), dialogs, ReadMode::SettingsOnly));
    // The default of parameter 4: the settings-only read neither applied the line nor divided what
    // was there.
    QCOMPARE(shadow(4), 0.1f);

    // A current file is not divided.
    QVERIFY(readLines(withParameters({ u"P004=A1-04=12.5;"_s }), dialogs));
    // The reader has just read two legacy files, so this also checks that the mark is cleared by
    // the next read.
    QVERIFY(!analysisFileReader().LegacyFile());
    QCOMPARE(current(4), 12.5f);
}

// A legacy file needs fewer sections. Flow, power and currency are absent from it and are not
// asked for.
void tst_AnalysisFileReader::legacyRequiredSections_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("key");
    QTest::newRow("flow lock") << u"[FLOWLOCK]"_s << u"IDS_9"_s;
    QTest::newRow("system") << u"[SYSTEM]"_s << u"IDS_9"_s;
    QTest::newRow("curve") << u"[CURVE]"_s << u"IDS_10"_s;
    QTest::newRow("pressure") << u"*"_s << u"IDS_11"_s;
}

void tst_AnalysisFileReader::legacyRequiredSections()
{
    QFETCH(QString, header);
    QFETCH(QString, key);
    // "*": the [UNITS] header stays, its value is refused.
    const QStringList lines
        = header == u"*" ? legacyLines(u"FAN"_s, u"7"_s) : without(legacyLines(), header);
    ScriptedFileDialogs dialogs;
    QVERIFY(!readLines(lines, dialogs));
    QCOMPARE(dialogs.keys(), QStringList { key });
    // Lines are applied as they are read and the division follows the check of the sections. A
    // read that fails in that check therefore leaves the table changed, with the value as it stood
    // in the file.
    QCOMPARE(current(4), 12.5f); // applied during the read, not divided
}

// Each list holds a pressure unit and a flow unit. The application in the file decides which pair
// changes; the other keeps what legacyTakeover set before the read.
void tst_AnalysisFileReader::legacyTakeover_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QList<int>>("fanUnits");
    QTest::addColumn<QList<int>>("pumpUnits");
    // The fan units become 0 and 0 although the file says 3, so the code of a legacy fan file has
    // to be valid but is not taken over.
    QTest::newRow("fan") << u"FAN"_s << u"3"_s << QList<int> { 0, 0 } << QList<int> { 4, 3 };
    // For a pump, code 1 becomes pressure unit 0. The codes 0 and 5 of the next rows both become
    // 1, and the flow unit is 0 in all three.
    QTest::newRow("pump, PSI") << u"PUMP"_s << u"1"_s << QList<int> { 3, 2 } << QList<int> { 0, 0 };
    QTest::newRow("pump, code 0") << u"PUMP"_s << u"0"_s << QList<int> { 3, 2 }
                                  << QList<int> { 1, 0 };
    QTest::newRow("pump, code 5") << u"PUMP"_s << u"5"_s << QList<int> { 3, 2 }
                                  << QList<int> { 1, 0 };
}

void tst_AnalysisFileReader::legacyTakeover()
{
    QFETCH(QString, application);
    QFETCH(QString, units);
    QFETCH(QList<int>, fanUnits);
    QFETCH(QList<int>, pumpUnits);

    AppState& state = appState();
    // All values differ from what a legacy read sets, so each one shows whether it was replaced or
    // left alone.
    state.PowerUnit = 1;
    state.PowerUnitText = u"kW"_s;
    state.PowerFactor = 1.0;
    state.CurrencyCode = 2;
    state.CurrencySymbol = u"€"_s;
    state.FanPressureUnit = 3;
    state.FanFlowUnit = 2;
    state.PumpPressureUnit = 4;
    state.PumpFlowUnit = 3;

    ScriptedFileDialogs dialogs;
    QVERIFY(readLines(legacyLines(application, units), dialogs, ReadMode::SettingsOnly));
    // A legacy file names no power unit or currency, so both codes fall back to 0 and the symbol
    // to the dollar sign.
    QCOMPARE(state.PowerUnit, 0);
    QCOMPARE(state.CurrencyCode, 0);
    QCOMPARE(state.CurrencySymbol, u"$"_s);
    QCOMPARE(state.PowerUnitText, u"kW"_s); // left as it was
    QCOMPARE(state.PowerFactor, 1.0);
    QCOMPARE((QList<int> { state.FanPressureUnit, state.FanFlowUnit }), fanUnits);
    QCOMPARE((QList<int> { state.PumpPressureUnit, state.PumpFlowUnit }), pumpUnits);
}

// The files use the highest unit codes of their application: pressure 4 and flow 5 for a fan, 5
// and 4 for a pump. The pair of the other application has to keep its earlier values.
void tst_AnalysisFileReader::settingsTakeover_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("powerText");
    QTest::addColumn<double>("powerFactor");
    QTest::addColumn<int>("currencyCode");
    QTest::addColumn<QString>("currencySymbol");
    QTest::addColumn<QList<int>>("fanUnits");
    QTest::addColumn<QList<int>>("pumpUnits");

    // Currency codes 0 and 2 bring their own symbol, and the x from the file is not used.
    QTest::newRow("fan, kW, euro") << u"FAN"_s << u"1"_s << u"2"_s << u"x"_s << u"kW"_s << 1.0 << 2
                                   << u"€"_s << QList<int> { 4, 5 } << QList<int> { 4, 3 };
    QTest::newRow("fan, HP, dollar") << u"FAN"_s << u"0"_s << u"0"_s << u"x"_s << u"HP"_s << 0.746
                                     << 0 << u"$"_s << QList<int> { 4, 5 } << QList<int> { 4, 3 };
    // With code 3 the symbol comes from the file, cut from five letters to four.
    QTest::newRow("pump, user symbol")
        << u"PUMP"_s << u"0"_s << u"3"_s << u"рубли"_s << u"HP"_s << 0.746 << 3 << u"рубл"_s
        << QList<int> { 3, 2 } << QList<int> { 5, 4 };
    QTest::newRow("pump, currency 1 read as 3")
        << u"PUMP"_s << u"1"_s << u"1"_s << u"GBP"_s << u"kW"_s << 1.0 << 3 << u"GBP"_s
        << QList<int> { 3, 2 } << QList<int> { 5, 4 };
}

void tst_AnalysisFileReader::settingsTakeover()
{
    QFETCH(QString, application);
    QFETCH(QString, power);
    QFETCH(QString, currency);
    QFETCH(QString, symbol);
    QFETCH(QString, powerText);
    QFETCH(double, powerFactor);
    QFETCH(int, currencyCode);
    QFETCH(QString, currencySymbol);
    QFETCH(QList<int>, fanUnits);
    QFETCH(QList<int>, pumpUnits);

    AppState& state = appState();
    // None of the rows expects these three values, so each row proves that its text, factor and
    // symbol were really set.
    state.PowerUnitText = u"?"_s;
    state.PowerFactor = 0.5;
    state.CurrencySymbol = u"?"_s;
    state.FanPressureUnit = 3;
    state.FanFlowUnit = 2;
    state.PumpPressureUnit = 4;
    state.PumpFlowUnit = 3;

    QStringList lines = settingsLines(application);
    const bool fan = application == u"FAN";
    // The value stands on the line after its header, so index + 1 replaces it without moving the
    // other lines.
    lines[lines.indexOf(u"[PRESSURE]"_s) + 1] = fan ? u"4"_s : u"5"_s;
    lines[lines.indexOf(u"[FLOW]"_s) + 1] = fan ? u"5"_s : u"4"_s;
    lines[lines.indexOf(u"[POWER]"_s) + 1] = power;
    lines[lines.indexOf(u"[CURRENCY]"_s) + 1] = currency;
    lines[lines.indexOf(u"[CURRENCY-C1]"_s) + 1] = symbol;

    ScriptedFileDialogs dialogs;
    QVERIFY(readLines(lines, dialogs, ReadMode::SettingsOnly));
    QCOMPARE(state.PowerUnit, power.toInt());
    QCOMPARE(state.PowerUnitText, powerText);
    QCOMPARE(state.PowerFactor, powerFactor);
    QCOMPARE(state.CurrencyCode, currencyCode);
    QCOMPARE(state.CurrencySymbol, currencySymbol);
    QCOMPARE((QList<int> { state.FanPressureUnit, state.FanFlowUnit }), fanUnits);
    QCOMPARE((QList<int> { state.PumpPressureUnit, state.PumpFlowUnit }), pumpUnits);
}

void tst_AnalysisFileReader::settingsOnlyAppliesNoValue()
{
    ScriptedFileDialogs dialogs;
    // The last three lines would each bring a question when values are applied: number above the
    // count, unknown key and out of range. In this mode they pass in silence, and the valid first
    // line is not applied either.
    QVERIFY(readLines(withParameters({ u"P001=A1-01=12;"_s, u"P060=A1-01=1;"_s, u"P001=A1-60=1;"_s,
                          u"P001=A1-04=5000;"_s }),
        dialogs, ReadMode::SettingsOnly));
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(current(1), 24.0f);
    QCOMPARE(shadow(1), 24.0f);
    QCOMPARE(shadow(4), 0.1f);

    // A malformed line is reported in this mode too.
    QVERIFY(readLines(withParameters({ u"P001=A1-01=12"_s }), dialogs, ReadMode::SettingsOnly));
    // The same dialogs object served both reads, so a single key also confirms that the first one
    // asked nothing.
    QCOMPARE(dialogs.keys(), QStringList { u"IDS_8"_s });
    QCOMPARE(dialogs.beeps, 1);
}

// The counterpart of settingsTakeover: the reader reports the codes 1 and 3 from the file while
// the application state keeps its 0.
void tst_AnalysisFileReader::applyValuesTakesNoSettings()
{
    QStringList lines = settingsLines();
    lines[lines.indexOf(u"[POWER]"_s) + 1] = u"1"_s;
    lines[lines.indexOf(u"[PRESSURE]"_s) + 1] = u"3"_s;
    ScriptedFileDialogs dialogs;
    QVERIFY(readLines(lines, dialogs));
    QCOMPARE(appState().PowerUnit, 0);
    QCOMPARE(appState().FanPressureUnit, 0);
    QCOMPARE(analysisFileReader().powerCode(), 1);
    QCOMPARE(analysisFileReader().pressureCode(), 3);
}

void tst_AnalysisFileReader::projectName()
{
    for (ReadMode mode : { ReadMode::ApplyValues, ReadMode::SettingsOnly }) {
        ScriptedFileDialogs dialogs;
        // The empty line before the name is passed over and the one after it does not erase it.
        // The spaces around the name are dropped, those inside stay.
        QVERIFY(readLines(settingsLines()
                + QStringList { u"[PROJECT NAME]"_s, QString(), u"  Школа № 5  "_s, QString() },
            dialogs, mode));
        QCOMPARE(analysisFileReader().projectName(), std::optional(u"Школа № 5"_s));
    }
}

void tst_AnalysisFileReader::keptBetweenReads()
{
    ScriptedFileDialogs dialogs;
    QVERIFY(readFile(dataPath(u"pump.DMC"_s), dialogs));

    // A file without those sections keeps the application kind, system, curve
    // flag and flow lock of the pump file; everything else starts afresh.
    QVERIFY(!readLines({ u"[PRESSURE]"_s, u"5"_s }, dialogs));
    // A reference to the shared reader, so the checks after reset() see its new state.
    const AnalysisFileReader& reader = analysisFileReader();
    QCOMPARE(reader.applicationKind(), 2);
    QCOMPARE(reader.comparisonSystem(), 2);
    QCOMPARE(reader.horizontalCurve(), false);
    QCOMPARE(reader.flowLock(), 1);
    // The value is kept but the mark is not: it tells whether the latest read met the section,
    // which flowLock() alone cannot show.
    QVERIFY(!reader.flowLockSeen());
    QCOMPARE(reader.pressureCode(), 5); // a pump code, accepted for the kept kind
    QCOMPARE(reader.flowCode(), 0);
    QCOMPARE(reader.powerCode(), 0);
    QCOMPARE(reader.currencyCode(), 0);
    QCOMPARE(reader.currencySymbol(), QString());
    QCOMPARE(reader.customerSlot(1), QString());
    QVERIFY(!reader.aborted());

    // reset() forgets them too.
    analysisFileReader().reset();
    QCOMPARE(reader.applicationKind(), 0);
    QCOMPARE(reader.comparisonSystem(), 0);
    QCOMPARE(reader.flowLock(), 0);
}

void tst_AnalysisFileReader::costSlotsCleared()
{
    ScriptedFileDialogs dialogs;
    QVERIFY(readFile(dataPath(u"pump.DMC"_s), dialogs));
    // Confirms that the last slot was filled, since otherwise finding it empty after the next read
    // would prove nothing.
    QCOMPARE(analysisFileReader().costSlot(10), u"Запчасти"_s);

    // Two names after ten: slots 3 to 10 have to be emptied, or names from the pump file would
    // show up in this one.
    QVERIFY(
        readLines(settingsLines() + QStringList { u"[COST INFO]"_s, u"One"_s, u"Two"_s }, dialogs));
    QCOMPARE(analysisFileReader().costSlot(1), u"One"_s);
    QCOMPARE(analysisFileReader().costSlot(2), u"Two"_s);
    for (int i = 3; i <= AnalysisFileReader::CostSlots; ++i)
        QCOMPARE(analysisFileReader().costSlot(i), QString());
}

void tst_AnalysisFileReader::missingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedFileDialogs dialogs;
    // The folder is new, so the file cannot exist. One warning comes up and the checks of the
    // sections add nothing to it.
    QVERIFY(!readFile(dir.filePath(u"none.DMC"_s), dialogs));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, u"FILE ERROR !"_s);
    QCOMPARE(dialogs.messages[0].kind, DialogKind::Warning);
}

namespace {

// The line without the spaces around it, as the reader trims a line.
QString withoutSpaces(const QString& line)
{
    // Drops the space character alone. QString::trimmed() would also take tabs, CR and the
    // no-break space, which the reader keeps and which the expected texts contain. A line of
    // spaces ends with both positions equal and gives an empty string.
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] == u' ')
        ++first;
    while (last > first && line[last - 1] == u' ')
        --last;
    return line.mid(first, last - first);
}

} // namespace

void tst_AnalysisFileReader::hostileTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack"); // the whole line read back

    const QString noBreakSpace(QChar(0xa0));
    // A text equal to a header would open a section when read. The writer puts a no-break space
    // after it, so it no longer matches, and that character is part of the text read back.
    for (const char* header : { "[DATA HEAS]", "[APPLICATION]", "[SYSTEM]", "[CURVE]",
             "[PROJECT NAME]", "[COST INFO]", "[CUSTOMER INFO]", "[PRESSURE]", "[UNITS]", "[FLOW]",
             "[POWER]", "[CURRENCY]", "[CURRENCY-C1]", "[FLOWLOCK]", "[FILE INFO]", "[INFO]" })
        QTest::newRow(header) << QString::fromLatin1(header)
                              << QString::fromLatin1(header) + noBreakSpace;
    // Spaces around a header are ignored in reading, so this text needs the no-break space as
    // well.
    QTest::newRow("header with spaces around")
        << u"  [PRESSURE] "_s << u"  [PRESSURE] "_s + noBreakSpace;
    // The next three texts are not headers to the reader, so they are written without a change.
    QTest::newRow("header in lower case") << u"[pressure]"_s << u"[pressure]"_s;
    QTest::newRow("space inside a header") << u"[ SYSTEM]"_s << u"[ SYSTEM]"_s;
    QTest::newRow("tab before a header") << u"\t[SYSTEM]"_s << u"\t[SYSTEM]"_s;
    QTest::newRow("parameter line of an unknown key") << u"P001=A1-60=12;"_s << u"P001=A1-60=12;"_s;
    QTest::newRow("parameter line") << u"P004=A1-04=999;"_s << u"P004=A1-04=999;"_s;
    QTest::newRow("malformed parameter line") << u"P004=A1-04=9"_s << u"P004=A1-04=9"_s;
    QTest::newRow("a settings value") << u"5"_s << u"5"_s;
    QTest::newRow("a curve value") << u"NON-HORIZONTAL"_s << u"NON-HORIZONTAL"_s;
    // A CR inside a line or at its end stays part of the text. Of the CR characters before the LF,
    // just the one that belongs to the line end is removed.
    QTest::newRow("CR inside") << u"Hall\r3"_s << u"Hall\r3"_s;
    QTest::newRow("CR at the end") << u"Hall 3\r"_s << u"Hall 3\r"_s;
    // An LF would split the text into two lines, and the 5 would become a system. It is written as
    // a space, and CR LF as a single one.
    QTest::newRow("LF inside") << u"[SYSTEM]\n5"_s << u"[SYSTEM] 5"_s;
    QTest::newRow("CR LF inside") << u"Hall\r\n3"_s << u"Hall 3"_s;
    // The LF first becomes a space, and what is left would then be read as a header. The text
    // therefore has to be compared with the headers after the replacement, not before it.
    QTest::newRow("LF that leaves a header") << u"[FLOW]\n"_s << u"[FLOW] "_s + noBreakSpace;
    // Longer than the 60 characters of a customer slot and the 15 of a cost slot, so both are cut.
    QTest::newRow("very long") << QString(70, u'Ж') << QString(70, u'Ж');
    // Characters that Windows-1251 lacks become question marks. The euro sign is part of it and
    // survives.
    QTest::newRow("outside the code page") << u"中 € ê [FLOW]"_s << u"? € ? [FLOW]"_s;
    QTest::newRow("empty") << QString() << QString();
}

// A text in every text field reads back as that text, and changes nothing
// else: after each text in the customer and cost lines comes a line that a
// section would take as its value.
void tst_AnalysisFileReader::hostileTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);

    prepareTable(Application::Fan);
    AnalysisFileSettings s = settings(Application::Fan);
    s.projectName = text;
    s.currencySymbol = text;
    // 2 is a valid system and, for the cost names below, 1 is a valid power or flow lock code. If
    // the text before it opened a section, the value would be taken and a setting would change.
    for (std::size_t i = 0; i < s.customer.size(); ++i)
        s.customer[i] = i % 2 == 0 ? text : u"2"_s;
    for (qsizetype i = 0; i < s.costNames.size(); ++i)
        s.costNames[i] = i % 2 == 0 ? text : u"1"_s;
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(writeAnalysis(buffer, tables.values, tables.values.count(), s));

    // Puts the defaults back, so the values compared below can come from nothing but the written
    // bytes.
    registerTable(Application::Fan);
    ScriptedFileDialogs dialogs;
    QVERIFY(readBytes(buffer.data(), dialogs));
    QCOMPARE(texts(dialogs), QStringList());
    const QMap<int, float> changed = changedValues(Application::Fan);
    for (auto it = changed.begin(); it != changed.end(); ++it)
        QCOMPARE(current(it.key()), it.value());

    const AnalysisFileReader& reader = analysisFileReader();
    QCOMPARE(reader.applicationKind(), 1);
    QCOMPARE(reader.comparisonSystem(), *s.comparisonSystem);
    QCOMPARE(reader.horizontalCurve(), s.horizontalCurve);
    QCOMPARE(reader.flowLock(), *s.flowLock);
    QCOMPARE(reader.pressureCode(), s.pressureUnit);
    QCOMPARE(reader.flowCode(), s.flowUnit);
    QCOMPARE(reader.powerCode(), s.powerUnit);
    QCOMPARE(reader.currencyCode(), s.currencyCode);
    QVERIFY(!reader.LegacyFile());
    // The symbol is trimmed before it is cut: a header with spaces around it gives [PRE, without
    // the leading spaces.
    QCOMPARE(reader.currencySymbol(), withoutSpaces(readBack).left(4));
    const QString name = withoutSpaces(readBack);
    // A name without any text counts as no name at all, not as an empty one.
    QCOMPARE(reader.projectName(), name.isEmpty() ? std::nullopt : std::optional(name));
    for (int i = 1; i <= 10; ++i) {
        // Slots count from 1, so the odd slots hold the entries with even index, which carry the
        // text. They are cut to their length but not trimmed.
        QCOMPARE(reader.customerSlot(i), i % 2 == 1 ? readBack.left(60) : u"2"_s);
        QCOMPARE(reader.costSlot(i), i % 2 == 1 ? readBack.left(15) : u"1"_s);
    }
    for (int i = 11; i <= AnalysisFileReader::CustomerSlots; ++i)
        QCOMPARE(reader.customerSlot(i), QString());
}

// A settings code the program does not know is a malformed line: asked about
// with its line number, then the section counts as missing.
void tst_AnalysisFileReader::unknownCodeIsAMalformedLine()
{
    QStringList lines = settingsLines();
    lines[lines.indexOf(u"[SYSTEM]"_s) + 1] = u"5000"_s;
    appState().CurrencySymbol = u"?"_s;
    ScriptedFileDialogs dialogs;
    QVERIFY(!readLines(lines, dialogs, ReadMode::SettingsOnly));
    QCOMPARE(texts(dialogs),
        QStringList({ u"Error in line : 18 !"_s,
            u"Application Information is Missing or Incorrect! Unable to load this file."_s }));
    QCOMPARE(dialogs.beeps, 1);
    QCOMPARE(appState().CurrencySymbol, u"?"_s); // nothing taken over

    dialogs.setNextAnswer(ResultCancel);
    lines[lines.indexOf(u"[SYSTEM]"_s) + 1] = u"2"_s;
    lines[lines.indexOf(u"[CURRENCY]"_s) + 1] = u"39"_s;
    QVERIFY(!readLines(lines, dialogs, ReadMode::SettingsOnly));
    QCOMPARE(dialogs.messages.last().text, u"Error in line : 12 !"_s);
    QVERIFY(analysisFileReader().aborted());
}

// The first LineQuestions bad lines are asked about one by one, the rest are counted and mentioned
// in a single message. Twenty bad lines give 5 questions and a count of 15.
void tst_AnalysisFileReader::lineQuestionsEndInOneCount_data()
{
    QTest::addColumn<QStringList>("parameterLines");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("summaryAnswer");
    QTest::addColumn<bool>("result");

    const QString good = u"P003=A1-03=30;"_s;
    QStringList malformed;
    QStringList asked;
    for (int i = 0; i < 20; ++i) {
        malformed << u"P001=A1-01=12"_s;
        if (i < AnalysisFileReader::LineQuestions)
            asked << u"Error in line : %1 !"_s.arg(FirstParameterLine + i);
    }
    // At the limit itself nothing is left to count, so no closing message may appear.
    QTest::newRow("as many as are asked")
        << malformed.mid(0, AnalysisFileReader::LineQuestions) + QStringList { good } << asked
        << int(ResultOk) << true;
    // One bad line over the limit, which also checks the singular form.
    QTest::newRow("one more")
        << malformed.mid(0, AnalysisFileReader::LineQuestions + 1) + QStringList { good }
        << asked + QStringList { u"… and 1 more line with errors"_s } << int(ResultOk) << true;
    QTest::newRow("many, read on") << malformed + QStringList { good }
                                   << asked + QStringList { u"… and 15 more lines with errors"_s }
                                   << int(ResultOk) << true;
    QTest::newRow("many, cancelled at the count")
        << malformed + QStringList { good }
        << asked + QStringList { u"… and 15 more lines with errors"_s } << int(ResultCancel) << false;

    // Every question about a line counts: out of range, not found, beyond the count.
    const QStringList mixed { u"P001=A1-04=5000;"_s, u"P001=A1-60=1;"_s, u"P060=A1-01=1;"_s,
        u"P001=A1-04=5000;"_s, u"P001=A1-01=12"_s, u"P001=A1-60=1;"_s, u"P001=A1-01=12"_s };
    QStringList mixedAsked;
    const QString outOfRange
        = u"Electricity cost out of range!\r\rMinimum: 0.00\rMaximum: 1,000.00\r\rContinue?"_s;
    mixedAsked << outOfRange << u"Parameter in file not found!\rContinue?"_s
               << u"Line/Parameter # out of range!\rContinue?"_s << outOfRange
               << u"Error in line : 24 !"_s << u"… and 2 more lines with errors"_s;
    QTest::newRow("every kind of question") << mixed + QStringList { good } << mixedAsked
                                            << int(ResultOk) << true;
}

void tst_AnalysisFileReader::lineQuestionsEndInOneCount()
{
    QFETCH(QStringList, parameterLines);
    QFETCH(QStringList, messages);
    QFETCH(int, summaryAnswer);
    QFETCH(bool, result);

    // The questions about single lines are answered by going on.
    ScriptedFileDialogs dialogs;
    // Queues one answer for each expected message in order, chosen by how the text begins: the
    // count gets the answer of the row, malformed lines OK and the other questions Yes. An
    // unexpected message would shift the answers and fail the comparison of the texts.
    for (const QString& message : messages)
        dialogs.setNextAnswer(message.startsWith(u'…') ? summaryAnswer
                : message.startsWith(u"Error"_s)      ? int(ResultOk)
                                                      : int(ResultYes));
    QCOMPARE(readLines(withParameters(parameterLines), dialogs), result);
    QCOMPARE(texts(dialogs), messages);
    for (const auto& message : dialogs.messages)
        if (message.key == u"IDS_231")
            QCOMPARE(message.buttons, DialogButton::Ok | DialogButton::Cancel);
    // Malformed lines and the closing count beep, the other questions do not, so the mixed row has
    // fewer beeps than messages.
    QCOMPARE(dialogs.beeps,
        int(dialogs.keys().count(u"IDS_8"_s) + dialogs.keys().count(u"IDS_231"_s)));
    // The line after the unasked ones is read, but a cancelled read stops
    // before what follows it.
    QCOMPARE(current(3), 30.0f);
    QCOMPARE(analysisFileReader().aborted(), !result);
}

// Russian has three forms: 1 and 21 take the first, 3 the second and 15 the third. 21 shows that
// the last digit decides, and 15 that the teens are an exception. German needs two.
void tst_AnalysisFileReader::countInTheMessagesLanguage_data()
{
    QTest::addColumn<int>("languageNumber");
    QTest::addColumn<int>("unasked");
    QTest::addColumn<QString>("message");
    QTest::newRow("Russian, 1") << int(RussianLanguage) << 1 << u"… и еще 1 строка с ошибками"_s;
    QTest::newRow("Russian, 3") << int(RussianLanguage) << 3 << u"… и еще 3 строки с ошибками"_s;
    QTest::newRow("Russian, 15") << int(RussianLanguage) << 15 << u"… и еще 15 строк с ошибками"_s;
    QTest::newRow("Russian, 21") << int(RussianLanguage) << 21 << u"… и еще 21 строка с ошибками"_s;
    QTest::newRow("German, 1") << int(GermanLanguage) << 1 << u"… und 1 weitere Zeile mit Fehlern"_s;
    QTest::newRow("German, 15")
        << int(GermanLanguage) << 15 << u"… und 15 weitere Zeilen mit Fehlern"_s;
}

void tst_AnalysisFileReader::countInTheMessagesLanguage()
{
    QFETCH(int, languageNumber);
    QFETCH(int, unasked);
    QFETCH(QString, message);

    sharedStringTable().setLanguage(languageNumber);
    const auto english = qScopeGuard([] { sharedStringTable().setLanguage(EnglishLanguage); });
    ScriptedFileDialogs dialogs;
    // Repeats one malformed line. For 21 unasked lines the file holds 5 + 21 = 26 of them, which
    // bring five questions and the count.
    QVERIFY(readLines(
        withParameters(QStringList(AnalysisFileReader::LineQuestions + unasked, u"P001=A1-01=1"_s)),
        dialogs));
    QCOMPARE(dialogs.messages.size(), AnalysisFileReader::LineQuestions + 1);
    QCOMPARE(dialogs.messages.last().text, message);
}

// A device with more than an analysis file may hold is refused before it is
// read to its end; one that holds exactly that much is read.
void tst_AnalysisFileReader::tooLargeDeviceIsRefused()
{
    QByteArray bytes = fileBytes(settingsLines());
    // Fills the file with spaces up to exactly the limit. They form one more line in the last
    // section, which is empty once trimmed and so changes nothing.
    bytes.append(QByteArray(MaxAnalysisFileSize - bytes.size(), ' '));
    ScriptedFileDialogs dialogs;
    QVERIFY(readBytes(bytes, dialogs));
    QCOMPARE(texts(dialogs), QStringList());

    // One byte over the limit. The first read left no message behind, so the key list holds just
    // the refusal.
    bytes.append(' ');
    QVERIFY(!readBytes(bytes, dialogs));
    QCOMPARE(dialogs.keys(), QStringList { u"IDS_232"_s });
    QCOMPARE(dialogs.messages[0].text,
        u"The file is larger than 16 MB and cannot be an analysis file."_s);
    QCOMPARE(dialogs.messages[0].kind, DialogKind::Warning);
}

// Runs the tests under a QCoreApplication, without a display. The class is declared in this source
// file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_AnalysisFileReader)
#include "tst_AnalysisFileReader.moc"

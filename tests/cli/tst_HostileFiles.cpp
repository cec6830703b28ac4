/*
 * Feeds damaged, oversized and unusual inputs to the analysis reader twice: directly in this
 * process, and through a started ampelon-cli analyze. A table row names an Input and the expected
 * results; make() then builds that input in a fresh folder, or gives an empty path where the
 * system cannot, which skips the row. Both ways must give the expected message keys, each listed
 * once in order of first appearance. Limits on the number of messages, on standard error and on
 * memory make sure that a large input does not cause output or memory use to grow with it.
 */
#include "CliProcess.h"
#include "core/app/AppState.h"
#include "core/files/AnalysisFileLoading.h"
#include "core/files/AnalysisFileReader.h"
#include "core/files/ScriptedFileDialogs.h"
#include "core/params/ParameterRegistration.h"
#include "core/params/ParameterTable.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <random>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Rows carry these values instead of the bytes, so the table costs nothing to set up and a large
// input exists only while its own row runs.
enum class Input {
    Empty,
    RandomBytes,
    NulBytes,
    OneLongLine,
    LongProjectName,
    ManyBadLines,
    HundredMegabytes,
    OutsideTheCodePage,
    CrLineEnds,
    LfLineEnds,
    OddNumbers,
    Folder,
    Fifo,
    SymlinkLoop,
    Unreadable,
};

// 64 bits wide, so products such as 100 * Megabyte are computed in qint64.
constexpr qint64 Megabyte = 1024 * 1024;

// An analysis that opens without any message.
QByteArray example()
{
    // Gives an empty array when the example cannot be read, for instance when the variable is not
    // set.
    QFile file(qEnvironmentVariable("AMPELON_SOURCE_DIR")
        + u"/resources/examples/supply-fan-outlet-dampers.DMC"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The example with `lines` inserted after the line that starts with `after`.
QByteArray inserted(const QByteArray& after, const QByteArray& lines)
{
    QByteArray bytes = example();
    const qsizetype at = bytes.indexOf(after);
    // Inserts after the line break that follows the first hit, so the found line stays whole;
    // `lines` must bring its own line ends. An empty result says that `after` does not occur.
    return at < 0 ? QByteArray() : bytes.insert(bytes.indexOf('\n', at) + 1, lines);
}

// Lines of a parameter that are all malformed (no ";"), `size` bytes of them.
QByteArray badLines(qint64 size)
{
    const QByteArray line = "P001=A1-01=12\r\n";
    // The division rounds down to whole lines. The line has 15 bytes, so 1 MB, 1048576 bytes,
    // gives 69905 lines or 1048575 bytes.
    return line.repeated(qsizetype(size / line.size()));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure; empty `bytes` succeed and leave an empty file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes the input in `folder`; its path, or empty when it cannot be made here.
QString make(Input input, const QString& folder)
{
    const QString path = folder + u"/input.DMC"_s;
    QByteArray bytes;
    // Cases that break leave their content in `bytes`, written at the end; cases that return have
    // made the file, folder or link themselves.
    switch (input) {
    case Input::Empty:
        break;
    case Input::RandomBytes: {
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        std::mt19937 random(14);
        bytes.resize(Megabyte);
        for (char& byte : bytes)
            byte = char(random());
        break;
    }
    case Input::NulBytes:
        bytes = QByteArray(Megabyte, '\0');
        break;
    case Input::OneLongLine:
        // No line break at all: a reader that works line by line gets the 10 MB as one piece.
        bytes = QByteArray(10 * Megabyte, 'P');
        break;
    case Input::LongProjectName:
        bytes = inserted("[PROJECT NAME]", QByteArray(10 * Megabyte, 'N') + "\r\n");
        break;
    case Input::ManyBadLines:
        bytes = inserted("[DATA HEAS]", badLines(10 * Megabyte));
        break;
    case Input::HundredMegabytes: {
        // Written in pieces: the test itself keeps no 100 MB.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const QByteArray piece = badLines(Megabyte);
        // One piece is a byte short of 1 MB, so 100 of them stay 100 bytes below the limit and a
        // 101st is written. The file thus ends above 100 MB, at 105906075 bytes.
        while (file.size() < 100 * Megabyte)
            if (file.write(piece) != piece.size())
                return {};
        return path;
    }
    case Input::OutsideTheCodePage:
        // 0x98 is no character of the code page; the rest is UTF-8.
        bytes = inserted("[CUSTOMER INFO]", "Jos\xc3\xa9 \x98 \xe4\xb8\xad\r\n[FL\x98OW]\r\n");
        break;
    case Input::CrLineEnds:
        // Leaves no "\n" in the file, so whoever splits at that character sees a single line. The
        // LF variant below keeps the lines apart and is expected to open.
        bytes = example().replace("\r\n", "\r");
        break;
    case Input::LfLineEnds:
        bytes = example().replace("\r\n", "\n");
        break;
    case Input::OddNumbers:
        // Unlike badLines(), these lines are complete with their ";", so the numbers themselves
        // are what is tested. 1e400 is beyond the range of a double, which ends near 1.8e308.
        bytes = inserted("[DATA HEAS]",
            "P004=A1-04=nan;\r\nP004=A1-04=INF;\r\nP004=A1-04=1e400;\r\n"
            "P005=A1-05=999999999999999999;\r\nP001=A1-01=-0;\r\n");
        break;
    case Input::Folder:
        return QDir(folder).mkdir(u"input.DMC"_s) ? path : QString();
    case Input::Fifo:
#ifdef Q_OS_UNIX
        // Nobody ever writes to this FIFO, so a plain blocking open for reading would wait
        // forever; the row passes only if it is recognised beforehand.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
#else
        return {};
#endif
    case Input::SymlinkLoop:
        // input.DMC points to other.DMC and that back to input.DMC. The targets are relative, so
        // both are looked up in the folder the links are in.
        return QFile::link(u"other.DMC"_s, path)
                && QFile::link(u"input.DMC"_s, folder + u"/other.DMC"_s)
            ? path
            : QString();
    case Input::Unreadable:
        bytes = example();
        // The content goes in first, since the file cannot be opened for writing once all its
        // permissions are gone.
        if (!writeFile(path, bytes) || !QFile::setPermissions(path, QFileDevice::Permissions()))
            return {};
        return path;
    }
    return writeFile(path, bytes) ? path : QString();
}

// Reduces the messages in the JSON to distinct keys. A message without a key yields an empty
// string, which the tables use for errors that have only a text.
QStringList keysOf(const QJsonObject& analysis)
{
    QStringList keys;
    for (const QJsonValue& message : analysis.value(u"messages"_s).toArray()) {
        const QString key = message.toObject().value(u"key"_s).toString();
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

} // namespace

// Lets QTest store an Input in a table column and fetch it again.
Q_DECLARE_METATYPE(Input)

// Every input, read by the reader and opened by ampelon-cli analyze, gives a
// clear message (or opens), and neither crashes, hangs nor grows without
// bound: the program runs with 1 GB of address space.
class tst_HostileFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all rows. The reset comes first, so the two separators hold whatever the
    // start values are; they apply to the reader in this process, not to the started program.
    void initTestCase()
    {
        resetAppState();
        appState().DecimalChar = u'.';
        appState().ThousandChar = u',';
    }

    void readAndAnalyze_data()
    {
        QTest::addColumn<Input>("input");
        // In every row a successful read goes with status 0 and a failed one with 1. Messages do
        // not decide this: files with bad lines still open.
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("readKeys"); // "" for "FILE ERROR !"
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("analyzeKeys");

        const QStringList none;
        const QStringList application { u"IDS_9"_s };
        // Hides the function badLines() inside this method; here it is the pair of keys expected
        // for such lines.
        const QStringList badLines { u"IDS_8"_s, u"IDS_231"_s };
        QTest::newRow("empty file") << Input::Empty << false << application << 1 << application;
        QTest::newRow("random bytes")
            << Input::RandomBytes << false << application << 1 << application;
        QTest::newRow("NUL bytes") << Input::NulBytes << false << application << 1 << application;
        QTest::newRow("one 10 MB line")
            << Input::OneLongLine << false << application << 1 << application;
        QTest::newRow("a 10 MB project name") << Input::LongProjectName << true << none << 0 << none;
        QTest::newRow("10 MB of bad lines")
            << Input::ManyBadLines << true << badLines << 0 << badLines;
        QTest::newRow("100 MB file") << Input::HundredMegabytes << false
                                     << QStringList { u"IDS_232"_s } << 1
                                     << QStringList { u"IDS_232"_s };
        QTest::newRow("outside Windows-1251")
            << Input::OutsideTheCodePage << true << none << 0 << none;
        QTest::newRow("CR line ends") << Input::CrLineEnds << false << application << 1 << application;
        QTest::newRow("LF line ends") << Input::LfLineEnds << true << none << 0 << none;
        QTest::newRow("NaN, INF, huge and negative zero")
            << Input::OddNumbers << true << QStringList { u"IDS_8"_s, u"IDS_1"_s } << 0
            << QStringList { u"IDS_8"_s, u"IDS_1"_s };
        QTest::newRow("a folder") << Input::Folder << false << QStringList { u"IDS_233"_s } << 1
                                  << QStringList { u"IDS_233"_s };
        QTest::newRow("a FIFO") << Input::Fifo << false << QStringList { u"IDS_233"_s } << 1
                                << QStringList { u"IDS_233"_s };
        // The program's own check finds no file behind a loop of links.
        QTest::newRow("a symlink loop") << Input::SymlinkLoop << false << QStringList { QString() }
                                        << 1 << QStringList { u"IDS_13"_s };
        QTest::newRow("an unreadable file") << Input::Unreadable << false
                                            << QStringList { QString() } << 1
                                            << QStringList { QString() };
    }

    void readAndAnalyze()
    {
        QFETCH(Input, input);
        QFETCH(bool, read);
        QFETCH(QStringList, readKeys);
        QFETCH(int, status);
        QFETCH(QStringList, analyzeKeys);

#ifdef Q_OS_UNIX
        // Permissions do not stop the superuser from reading.
        if (input == Input::Unreadable && ::geteuid() == 0)
            QSKIP("runs as root, who reads every file");
#endif
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The input is made inside the row's own temporary folder, which is removed with it, the
        // 100 MB file included.
        const QString path = make(input, folder.path());
        if (path.isEmpty())
            QSKIP("this input cannot be made here");

        // The reader, with every question answered by its default button.
        ParameterTables tables;
        // The tables are filled anew for each row, so values from an earlier input cannot carry
        // over. A returned value would mean that the registration failed.
        QVERIFY(!RegisterParameters(tables, false).has_value());
        AnalysisFileReader reader;
        ScriptedFileDialogs dialogs;
        QCOMPARE(reader.ReadAnalysisFile(path, tables.values, ReadMode::ApplyValues, dialogs), read);
        QStringList keys;
        // Same reduction as keysOf(), so both key lists can be written in the same way in the
        // table.
        for (const QString& key : dialogs.keys())
            if (!keys.contains(key))
                keys << key;
        QCOMPARE(keys, readKeys);
        // A handful of line questions and their count, never one per line.
        QVERIFY(dialogs.messages.size() <= AnalysisFileReader::LineQuestions + 1);
        // An empty key says nothing about which error it was, so the text is compared as well.
        // messages[0] exists, as the key came from a message.
        if (keys == QStringList { QString() })
            QCOMPARE(dialogs.messages[0].text, u"FILE ERROR !"_s);

        // ampelon-cli: a clear message in its JSON, in bounded memory. It
        // reads the file once for the settings and three times for the values.
        const CliRun run = runCli({ u"analyze"_s, u"--language"_s, u"en"_s, path }, 1024 * Megabyte);
        QCOMPARE(run.status, status);
        const QJsonObject analysis = jsonOf(run).object();
        // The JSON and the exit status must tell the same story.
        QCOMPARE(analysis.value(u"ok"_s).toBool(), status == 0);
        QCOMPARE(keysOf(analysis), analyzeKeys);
        // One settings read and three value reads make four, each allowed the line questions and
        // one message for their count.
        QVERIFY(analysis.value(u"messages"_s).toArray().size()
            <= 4 * (AnalysisFileReader::LineQuestions + 1));
        // With about 699000 bad lines in 10 MB, even one byte for each line would go far over
        // these 64 KB.
        QVERIFY(run.err.size() < 64 * 1024);
    }
};

// The reader runs here without any window, its questions answered by ScriptedFileDialogs, so no
// GUI application is needed.
QTEST_GUILESS_MAIN(tst_HostileFiles)
#include "tst_HostileFiles.moc"

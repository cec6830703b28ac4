/*
 * Checks the writer of analysis files on two levels. Written into memory, an analysis is compared
 * byte for byte with a fixture or searched for certain lines; saved to disk, the result is judged
 * by the return value, the message shown, the bytes left at the target and the names left in its
 * folder. Whole analyses take their parameters from the shared `tables`, which are emptied before
 * each test and which prepareTable() has to fill before anything is written. Failures come from a
 * device that refuses bytes, from file system calls that fail on purpose, or from real folders and
 * limits of the operating system.
 */
#include "AnalysisSamples.h"
#include "ScriptedFileDialogs.h"
#include "core/app/AppState.h"
#include "core/files/AnalysisFileWriter.h"
#include "core/files/FileSystemCalls.h"
#include "core/params/ParameterTable.h"
#include "support/FilePermissions.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace AnalysisSamples;
using namespace Qt::StringLiterals;

namespace {

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    return bytes.split('\n');
}

// Writes the shared `tables` into memory. A failed write gives an empty array, so callers that
// compare with expected bytes fail instead of looking at half a file.
QByteArray written(const AnalysisFileSettings& s)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeAnalysis(buffer, tables.values, tables.values.count(), s))
        return {};
    return buffer.data();
}

// The lines of a written analysis as text (CR LF removed).
QStringList writtenLines(const AnalysisFileSettings& s)
{
    QStringList lines;
    QStringDecoder decoder("windows-1251");
    // Splitting at LF leaves the CR at the end of each part, where it is cut off. A line that ends
    // in LF alone passes unnoticed here; everyLineEndsWithCrLf() looks for those.
    for (const QByteArray& line : written(s).split('\n'))
        lines.append(decoder.decode(line.endsWith('\r') ? line.chopped(1) : line));
    // "a\r\nb\r\n" splits into "a", "b" and an empty part, which is no line of the file. Only one
    // such part is removed, so blank lines at the end of an analysis still count.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last CR LF
    return lines;
}

// Accepts `limit` bytes, then refuses every write.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 limit)
        : m_limit(limit)
    {
    }

protected:
    // QIODevice requires this override; the device is only ever written to, so reading reports an
    // error.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // A write that would pass the limit is refused whole and not counted. With a limit of 100
        // and 90 bytes taken, a write of 20 returns -1 and m_written stays at 90.
        if (m_written + size > m_limit)
            return -1;
        m_written += size;
        return size;
    }

private:
    qint64 m_limit;
    qint64 m_written = 0;
};

// What goes wrong in a save.
enum class Fault {
    Create, // the temporary file cannot be made
    Write, // half of the file is written, then the rest is refused
    WriteToFullDevice, // the file goes to /dev/full, which is always full
    Sync,
    Close,
    Replace,
    ReplaceTargetMeanwhile, // another program saves the target during the save
};

// The two contents differ from each other and from a written analysis, so the bytes found at the
// target tell whose version is there.
const QByteArray EarlierFile = "the earlier analysis\r\n";
const QByteArray OtherVersion = "another program's version\r\n";

// The real calls of the operating system, one of which fails with `error`.
class FaultyCalls : public FileSystemCalls
{
public:
    // `error` is the errno value that the failing call reports. `target` is used only by
    // Fault::ReplaceTargetMeanwhile, which has to know the file to replace.
    FaultyCalls(Fault fault, int error, QString target)
        : m_fault(fault)
        , m_error(error)
        , m_target(std::move(target))
    {
    }

    // Fails before the real call, so no temporary file comes into being and `handle` is left
    // untouched.
    int createNew(const QString& fileName, int& handle) override
    {
        if (m_fault == Fault::Create)
            return m_error;
        return FileSystemCalls::createNew(fileName, handle);
    }

    int write(int handle, const char* data, qint64 size) override
    {
        // Half of the data really reaches the temporary file: of 4000 bytes, 2000 are written
        // before the error is returned. The save therefore has a partly filled file to clean up,
        // not just an empty one.
        if (m_fault == Fault::Write) {
            FileSystemCalls::write(handle, data, size / 2);
            return m_error;
        }
#ifdef Q_OS_UNIX
        // The error is not made up here: the kernel answers a write to /dev/full with ENOSPC, and
        // the real write() has to pass that on. The temporary file behind `handle` gets nothing.
        if (m_fault == Fault::WriteToFullDevice) {
            const int full = ::open("/dev/full", O_WRONLY);
            const int error = FileSystemCalls::write(full, data, size);
            ::close(full);
            return error;
        }
#endif
        return FileSystemCalls::write(handle, data, size);
    }

    int sync(int handle) override
    {
        // The sync serves as a moment in the middle of the save. QSaveFile writes a file of its
        // own and renames it over the target on commit, so the target becomes a different file, as
        // when another program saves. The real sync follows and the save goes on until it notices
        // the change.
        if (m_fault == Fault::ReplaceTargetMeanwhile) {
            QSaveFile other(m_target);
            other.open(QIODevice::WriteOnly);
            other.write(OtherVersion);
            other.commit();
        }
        return m_fault == Fault::Sync ? m_error : FileSystemCalls::sync(handle);
    }

    int close(int handle) override
    {
        // The handle is closed for real even when a failure is to be reported; otherwise each such
        // row would leave a file open.
        const int error = FileSystemCalls::close(handle);
        return m_fault == Fault::Close ? m_error : error;
    }

    int replace(const QString& from, const QString& to) override
    {
        // A refused replace does no renaming, so the complete temporary file is still in the
        // folder and the save has to remove it.
        return m_fault == Fault::Replace ? m_error : FileSystemCalls::replace(from, to);
    }

private:
    Fault m_fault;
    int m_error;
    QString m_target;
};

// Opening with WriteOnly empties an existing file first. The bytes are flushed when `file` is
// destroyed on return, so the caller can read them back at once.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every name in a folder, hidden ones included.
QStringList folderEntries(const QString& folder)
{
    // QDir::Hidden matters for the checks on left-over files: a temporary file whose name begins
    // with a dot would go unseen without it.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class tst_AnalysisFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void matchesFixture_data();
    void matchesFixture();
    void parameterLine_data();
    void parameterLine();
    void everyLineEndsWithCrLf();
    void codePage();
    void textLines_data();
    void textLines();
    void missingFlowLockAndSystem();
    void costNamesAsListed();
    void refusedWriteFails();
    void missingFolderShowsFileError();
    void replacesExistingFile();
    void keepsPermissionsOfReplacedFile();
    void failedSaveKeepsEarlierFile_data();
    void failedSaveKeepsEarlierFile();
    void targetFolderIsLeftAlone();
    void readOnlyFolderKeepsEarlierFile();
    void fileSizeLimitKeepsEarlierFile();
};

// Qt Test calls init() before each test function and again before each data row, so no test sees
// the parameters or application state that another one left.
void tst_AnalysisFileWriter::init()
{
    resetAppState();
    tables = ParameterTables {};
}

// The pump row puts non-ASCII text through the whole file, so the code page is compared along with
// the layout.
void tst_AnalysisFileWriter::matchesFixture_data()
{
    QTest::addColumn<Application>("application");
    QTest::newRow("fan") << Application::Fan;
    QTest::newRow("pump, Cyrillic texts") << Application::Pump;
}

void tst_AnalysisFileWriter::matchesFixture()
{
    QFETCH(Application, application);
    const QByteArray fixture = readBytes(dataPath(fixtureName(application)));
    // written() returns an empty array on failure. Without this check, a fixture that could not be
    // read would compare equal to a failed write.
    QVERIFY(!fixture.isEmpty());
    prepareTable(application);
    // Checks the input before the output: with another number of parameters, the comparison below
    // would fail for a reason that has nothing to do with the writer.
    QCOMPARE(tables.values.count(), 59);

    const QByteArray bytes = written(settings(application));
    QCOMPARE(splitLines(bytes), splitLines(fixture)); // shows the first differing line
    QCOMPARE(bytes, fixture);

    // The file written through the save file is the same.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("analysis.DMC"));
    ScriptedFileDialogs dialogs;
    QVERIFY(WriteAnalysisFile(tables.values, path, settings(application), dialogs));
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(readBytes(path), fixture);
    // Only the target may be listed, so the temporary file must have been renamed rather than
    // copied and left.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("analysis.DMC") });
}

// The value with its semicolon fills 15 characters and the unit 7, so that the names line up.
// "0.100;" is followed by 9 spaces and "ct" by 5. Steps of 1, 10, 100 and 1000 give 0, 1, 2 and 3
// decimals; the other steps tried here give four.
void tst_AnalysisFileWriter::parameterLine_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("fieldNumber");
    QTest::addColumn<float>("step");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("electricity cost")
        << 4 << 4 << 1000.0f << 0.1f << u"ct"_s << u"Electricity cost"_s
        << u"P004=A1-04=0.100;         ct     Electricity cost"_s;
    QTest::newRow("step 1: no decimals")
        << 1 << 1 << 1.0f << 24.0f << QString() << u"Hours per day"_s
        << u"P001=A1-01=24;                   Hours per day"_s;
    QTest::newRow("step 10: one decimal") << 2 << 2 << 10.0f << 7.0f << QString() << u"Days"_s
                                          << u"P002=A1-02=7.0;                  Days"_s;
    QTest::newRow("step 100: two decimals") << 21 << 21 << 100.0f << 0.8f << u"in.wg"_s << u"Head"_s
                                            << u"P021=A1-21=0.80;          in.wg  Head"_s;
    // The float nearest to 75.55 is about 75.550003, just above the half, so one decimal gives
    // 75.6.
    QTest::newRow("rounded") << 5 << 5 << 10.0f << 75.55f << QString() << u"M"_s
                             << u"P005=A1-05=75.6;                 M"_s;
    QTest::newRow("step 2: four decimals")
        << 7 << 7 << 2.0f << 1.5f << u"%"_s << u"X"_s << u"P007=A1-07=1.5000;        %      X"_s;
    QTest::newRow("step 50: four decimals")
        << 7 << 7 << 50.0f << 1.5f << u"%"_s << u"X"_s << u"P007=A1-07=1.5000;        %      X"_s;
    QTest::newRow("step 10000: four decimals") << 7 << 7 << 10000.0f << 2.0f << QString() << u"X"_s
                                               << u"P007=A1-07=2.0000;               X"_s;
    QTest::newRow("negative") << 8 << 8 << 10.0f << -2.5f << QString() << u"N"_s
                              << u"P008=A1-08=-2.5;                 N"_s;
    // 1.0e12f is stored as 999999995904, the nearest float. With decimals and semicolon the value
    // takes 17 characters, two more than its column, and the unit follows without a space.
    QTest::newRow("long value not cut") << 9 << 9 << 1000.0f << 1.0e12f << u"cfm"_s << u"Flow"_s
                                        << u"P009=A1-09=999999995904.000;cfm    Flow"_s;
    // The unit has 10 characters for a column of 7, so the name follows directly.
    QTest::newRow("long unit not cut") << 10 << 10 << 1.0f << 3.0f << u"abcdefghij"_s << u"Name"_s
                                       << u"P010=A1-10=3;             abcdefghijName"_s;
    // The number after P comes from the slot, the one after the dash from FieldNumber. Slot 120
    // with field 5 tells them apart, which equal numbers in the other rows could not.
    QTest::newRow("key differs from slot") << 120 << 5 << 1.0f << 1.0f << QString() << u"K"_s
                                           << u"P120=A1-05=1;                    K"_s;
}

void tst_AnalysisFileWriter::parameterLine()
{
    QFETCH(int, slot);
    QFETCH(int, fieldNumber);
    QFETCH(float, step);
    QFETCH(float, value);
    QFETCH(QString, unit);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // A table local to the test, so each row has one record and the slot after it is empty.
    ParameterTable table;
    ParameterRecord* record = table.create(slot);
    record->FieldLetter = u'A';
    record->FieldDigit = u'1';
    record->FieldNumber = quint16(fieldNumber);
    record->Step = step;
    record->CurrentValue = value;
    record->Unit = unit;
    record->Name = name;
    // The :: is needed because the test method of the same name hides the free function inside
    // this class.
    QCOMPARE(::parameterLine(slot, table), expected);
    QCOMPARE(::parameterLine(slot + 1, table), QString()); // empty slot
}

void tst_AnalysisFileWriter::everyLineEndsWithCrLf()
{
    prepareTable(Application::Fan);
    const QByteArray bytes = written(settings(Application::Fan));
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts mean that each LF belongs to a CR LF, and the next check says the same of each
    // CR. "a\r\nb\n" would give two LF but one CR LF. This relies on sample texts without a lone
    // CR, which the writer keeps as it is.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
}

void tst_AnalysisFileWriter::codePage()
{
    prepareTable(Application::Fan);
    AnalysisFileSettings s = settings(Application::Fan);
    s.projectName = u"Tête № 5 中 €"_s;
    const QByteArray bytes = written(s);
    // In windows-1251 the sign № is 0xB9 and € is 0x88. The letters ê and 中 are not in the code
    // page and each become one question mark.
    QVERIFY(bytes.contains("\r\nT?te \xb9 5 ? \x88\r\n"));
}

// A text is written as it is, unless the reader would not take it back as
// that text: a line break becomes a space, and a text that reads as a section
// header gets a no-break space (0xA0 in the code page) at its end.
void tst_AnalysisFileWriter::textLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << u"Acme Ventilation Ltd"_s << QByteArray("Acme Ventilation Ltd");
    QTest::newRow("header") << u"[PRESSURE]"_s << QByteArray("[PRESSURE]\xa0");
    // Spaces around a header do not stop it from being read as one, so the text is marked too.
    // They are kept, and the no-break space goes after the last of them.
    QTest::newRow("header with spaces") << u" [INFO] "_s << QByteArray(" [INFO] \xa0");
    QTest::newRow("header in lower case") << u"[pressure]"_s << QByteArray("[pressure]");
    // Unlike a space, a leading tab keeps the text from reading as a header, so nothing is added.
    QTest::newRow("header behind a tab") << u"\t[INFO]"_s << QByteArray("\t[INFO]");
    QTest::newRow("LF") << u"Hall\n3"_s << QByteArray("Hall 3");
    // CR LF counts as one line break and gives one space, not two. A lone CR, in the next row, is
    // no line break and stays.
    QTest::newRow("CR LF") << u"Hall\r\n3"_s << QByteArray("Hall 3");
    QTest::newRow("CR") << u"Hall\r3"_s << QByteArray("Hall\r3");
    // A text that already ends in a no-break space no longer reads as a header and gets no second
    // one. Repeated loading and saving therefore does not make it grow.
    QTest::newRow("a text read back, written again")
        << u"[FLOW]\u00a0"_s << QByteArray("[FLOW]\xa0");
}

void tst_AnalysisFileWriter::textLines()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, line);
    prepareTable(Application::Fan);
    AnalysisFileSettings s = settings(Application::Fan);
    s.projectName = text;
    // Index 2 is the third customer line, after name and position. The trailer repeats it, so this
    // one setting is checked in two places.
    s.customer[2] = text;
    s.costNames[9] = text;
    const QByteArray bytes = written(s);
    // Each search includes the neighbouring lines. It thus proves that the text is in its own
    // place and takes up exactly one line, even where it held a line break.
    QVERIFY(bytes.contains("[PROJECT NAME]\r\n\r\n" + line + "\r\n\r\n[CUSTOMER INFO]"));
    QVERIFY(bytes.contains("\r\nJohn Smith\r\nChief Engineer\r\n" + line + "\r\n12 High"));
    QVERIFY(bytes.contains("\r\nCleaning\r\n" + line + "\r\n\r\n[DATA HEAS]"));
    // The trailer as well.
    QVERIFY(bytes.contains("[INFO]\r\nJohn Smith\r\nChief Engineer\r\n" + line + "\r\n"));
}

void tst_AnalysisFileWriter::missingFlowLockAndSystem()
{
    prepareTable(Application::Fan);
    AnalysisFileSettings s = settings(Application::Fan);
    // Without these two settings the sections are not left out: each keeps its header, followed by
    // two blank lines, so the sections after them stay where a reader expects them.
    s.flowLock.reset();
    s.comparisonSystem.reset();
    const QStringList lines = writtenLines(s);
    const qsizetype flowLock = lines.indexOf(u"[FLOWLOCK]"_s);
    QCOMPARE(flowLock, 33); // line 34 of the file
    const QStringList expected { u"[FLOWLOCK]"_s, QString(), QString(), u"[SYSTEM]"_s, QString(),
        QString(), u"[PROJECT NAME]"_s, QString(), u"Test Fan 7"_s };
    QCOMPARE(lines.mid(flowLock, expected.size()), expected);
}

void tst_AnalysisFileWriter::costNamesAsListed()
{
    prepareTable(Application::Fan);
    AnalysisFileSettings s = settings(Application::Fan);
    // The section has as many lines as the list has names: three here, the empty one as a blank
    // line, with nothing filled up to a fixed number. One more blank line ends it.
    s.costNames = QStringList { u"One"_s, QString(), u"Three"_s };
    const QStringList lines = writtenLines(s);
    const qsizetype cost = lines.indexOf(u"[COST INFO]"_s);
    const QStringList expected { u"[COST INFO]"_s, u"One"_s, QString(), u"Three"_s, QString(),
        u"[DATA HEAS]"_s, QString(), u"P001=A1-01=24;                   Hours per day"_s };
    QCOMPARE(lines.mid(cost, expected.size()), expected);

    // The trailer: customer data without the second address line.
    const qsizetype info = lines.indexOf(u"[INFO]"_s);
    // The trailer is the header and nine lines after it, which makes it start ten lines before the
    // end.
    QCOMPARE(info, lines.size() - 10);
    QCOMPARE(lines.mid(info + 1, 5),
        (QStringList { u"John Smith"_s, u"Chief Engineer"_s, u"Acme Ventilation Ltd"_s,
            u"12 High Street"_s, u"AB1 2CD"_s }));
}

void tst_AnalysisFileWriter::refusedWriteFails()
{
    prepareTable(Application::Fan);
    // The limits make the write fail at the first byte, early on, and well into the file. The
    // analysis has to be longer than 3000 bytes, or the last case would be accepted.
    for (qint64 limit : { qint64(0), qint64(100), qint64(3000) }) {
        FailingDevice device(limit);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QVERIFY2(
            !writeAnalysis(device, tables.values, tables.values.count(), settings(Application::Fan)),
            qPrintable(QString::number(limit)));
    }
    // QIODevice refuses to write to a device opened only for reading, and the writer has to pass
    // this on as a failure too.
    QBuffer readOnly;
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    QVERIFY(
        !writeAnalysis(readOnly, tables.values, tables.values.count(), settings(Application::Fan)));
}

void tst_AnalysisFileWriter::missingFolderShowsFileError()
{
    prepareTable(Application::Fan);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"missing/analysis.DMC"_s);
    ScriptedFileDialogs dialogs;
    QVERIFY(!WriteAnalysisFile(tables.values, path, settings(Application::Fan), dialogs));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].key, QString());
    // The message names the missing folder, not the file, with the separators of the platform:
    // backslashes on Windows.
    QCOMPARE(dialogs.messages[0].text,
        u"FILE ERROR !\n\nThe folder %1 does not exist."_s.arg(
            QDir::toNativeSeparators(dir.filePath(u"missing"_s))));
    QCOMPARE(dialogs.messages[0].kind, DialogKind::Warning);
    QCOMPARE(dialogs.messages[0].buttons, DialogButtons(DialogButton::Ok));
    QVERIFY(!QFile::exists(path));
}

void tst_AnalysisFileWriter::replacesExistingFile()
{
    prepareTable(Application::Pump);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"analysis.DMC"_s);
    // Had the new analysis been written over the old bytes without cutting the file, the rest of
    // the 'x' would follow its end and the comparison would fail.
    QVERIFY(writeFile(path, QByteArray(20000, 'x'))); // longer than the new file
    ScriptedFileDialogs dialogs;
    QVERIFY(WriteAnalysisFile(tables.values, path, settings(Application::Pump), dialogs));
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(readBytes(path), readBytes(dataPath(u"pump.DMC"_s)));
}

void tst_AnalysisFileWriter::keepsPermissionsOfReplacedFile()
{
    prepareTable(Application::Fan);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"analysis.DMC"_s);
    QVERIFY(writeFile(path, EarlierFile));
    // This is mode 0640 on Unix. QFile::permissions() reports the rights of the owner and of the
    // current user separately, so both sets are named to make the comparison exact. The save puts
    // a new file in place of the old one, which does not take over its mode by itself.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    ScriptedFileDialogs dialogs;
    QVERIFY(WriteAnalysisFile(tables.values, path, settings(Application::Fan), dialogs));
    QCOMPARE(QFile::permissions(path), permissions);
}

void tst_AnalysisFileWriter::failedSaveKeepsEarlierFile_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason"); // %1: the target, %2: its folder
    QTest::addColumn<QByteArray>("left"); // the file at the target afterwards

    // One text serves several rows: a full disk and an exceeded quota read the same to the user,
    // whether write, sync or close reports them.
    const QString space = u"There is not enough space on the disk."_s;
    QTest::newRow("read-only folder")
        << Fault::Create << EROFS << u"The folder %2 cannot be written to."_s << EarlierFile;
    QTest::newRow("folder without permission")
        << Fault::Create << EACCES << u"The folder %2 cannot be written to."_s << EarlierFile;
    QTest::newRow("too many open files")
        << Fault::Create << EMFILE << u"No new file can be made in the folder %2."_s
        << EarlierFile;
    QTest::newRow("full disk") << Fault::Write << ENOSPC << space << EarlierFile;
    QTest::newRow("quota exceeded") << Fault::Write << EDQUOT << space << EarlierFile;
    QTest::newRow("failing device")
        << Fault::Write << EIO << u"The disk reported an error while the file was written."_s
        << EarlierFile;
#ifdef Q_OS_UNIX
    // The error is 0 because this fault does not use it; the errno comes from the device itself.
    QTest::newRow("/dev/full") << Fault::WriteToFullDevice << 0 << space << EarlierFile;
#endif
    QTest::newRow("failing fsync")
        << Fault::Sync << EIO << u"The disk could not confirm that it holds the file."_s
        << EarlierFile;
    QTest::newRow("fsync finds the disk full") << Fault::Sync << ENOSPC << space << EarlierFile;
    QTest::newRow("failing close")
        << Fault::Close << EIO
        << u"The file could not be closed; the disk may not hold all of it."_s << EarlierFile;
    QTest::newRow("close finds the quota exceeded")
        << Fault::Close << EDQUOT << space << EarlierFile;
    QTest::newRow("rename refused")
        << Fault::Replace << EACCES << u"%1 could not be replaced."_s << EarlierFile;
    QTest::newRow("target became a folder")
        << Fault::Replace << EISDIR << u"%1 is a folder, not a file."_s << EarlierFile;
    // The only row in which the earlier file is gone afterwards: the other program's version must
    // survive, and the message asks the user to save again.
    QTest::newRow("file replaced during the save")
        << Fault::ReplaceTargetMeanwhile << 0
        << u"Another program replaced %1 during the save. Its version was kept; save again to "
           "replace it."_s
        << OtherVersion;
}

// Whatever step fails, the file at the target stays as it was, no temporary
// file is left, and the message says what failed.
void tst_AnalysisFileWriter::failedSaveKeepsEarlierFile()
{
    QFETCH(Fault, fault);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(QByteArray, left);

    prepareTable(Application::Fan);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"analysis.DMC"_s);
    QVERIFY(writeFile(path, EarlierFile));
    FaultyCalls calls(fault, error, path);
    ScriptedFileDialogs dialogs;
    QVERIFY(!WriteAnalysisFile(tables.values, path, settings(Application::Fan), dialogs, calls));

    QCOMPARE(dialogs.messages.size(), 1);
    // The markers are replaced by number because arg() fills the lowest one present: for a reason
    // that holds only %2, a first arg() with the path would put the file where the folder belongs.
    QCOMPARE(dialogs.messages[0].text,
        u"FILE ERROR !\n\n"_s
            + QString(reason)
                  .replace(u"%1"_s, QDir::toNativeSeparators(path))
                  .replace(u"%2"_s, QDir::toNativeSeparators(dir.path())));
    QCOMPARE(dialogs.messages[0].kind, DialogKind::Warning);
    QCOMPARE(readBytes(path), left);
    QCOMPARE(folderEntries(dir.path()), QStringList { u"analysis.DMC"_s });
}

void tst_AnalysisFileWriter::targetFolderIsLeftAlone()
{
    prepareTable(Application::Fan);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"analysis.DMC"_s);
    // Makes a folder with the name of the target and another folder inside it. Its content shows
    // whether the save removed or emptied anything.
    QVERIFY(QDir(dir.path()).mkpath(u"analysis.DMC/inside"_s));
    ScriptedFileDialogs dialogs;
    QVERIFY(!WriteAnalysisFile(tables.values, path, settings(Application::Fan), dialogs));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text,
        u"FILE ERROR !\n\n%1 is a folder, not a file."_s.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(folderEntries(dir.path()), QStringList { u"analysis.DMC"_s });
    QCOMPARE(folderEntries(path), QStringList { u"inside"_s });
}

// Only the folder is closed to writing; the earlier file itself stays writable. The save fails
// because it cannot make its temporary file there, and it must not fall back to writing into the
// target.
void tst_AnalysisFileWriter::readOnlyFolderKeepsEarlierFile()
{
    if (!honourFilePermissions())
        QSKIP("file permissions cannot be made to apply to this process");
    prepareTable(Application::Fan);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"read-only"_s);
    const QString path = folder + u"/analysis.DMC"_s;
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeFile(path, EarlierFile));
    const auto writable = QFile::permissions(folder);
    const auto readOnly = writable & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser);
    QVERIFY(QFile::setPermissions(folder, readOnly));
    ScriptedFileDialogs dialogs;
    // The result is kept and the permissions are restored before any check. A failing QVERIFY
    // returns at once and would leave a folder that QTemporaryDir cannot clear.
    const bool saved = WriteAnalysisFile(tables.values, path, settings(Application::Fan), dialogs);
    QVERIFY(QFile::setPermissions(folder, writable));

    QVERIFY(!saved);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text,
        u"FILE ERROR !\n\nThe folder %1 cannot be written to."_s.arg(
            QDir::toNativeSeparators(folder)));
    QCOMPARE(readBytes(path), EarlierFile);
    QCOMPARE(folderEntries(folder), QStringList { u"analysis.DMC"_s });
}

void tst_AnalysisFileWriter::fileSizeLimitKeepsEarlierFile()
{
#ifdef Q_OS_UNIX
    prepareTable(Application::Fan);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"analysis.DMC"_s);
    QVERIFY(writeFile(path, EarlierFile));

    // Files of this process may not grow beyond 1000 bytes: the new file
    // breaks off in the middle, as on a full disk.
    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the user is to see as a lack of space.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    ScriptedFileDialogs dialogs;
    const bool result
        = WriteAnalysisFile(tables.values, path, settings(Application::Fan), dialogs);
    // Limit and handler are put back before the checks, since a failing check returns early and
    // would leave the limit in force for whatever the process writes later.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!result);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text,
        u"FILE ERROR !\n\nThere is not enough space on the disk."_s);
    QCOMPARE(readBytes(path), EarlierFile);
    QCOMPARE(folderEntries(dir.path()), QStringList { u"analysis.DMC"_s });
#else
    QSKIP("needs a file size limit of the process");
#endif
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_AnalysisFileWriter)
#include "tst_AnalysisFileWriter.moc"

/*
 * Exercises RegistryStore against real files in a temporary configuration folder, looking both at
 * the values it gives back and at the text it leaves on disk. init() runs before each test
 * function and data row and points the store at a new empty folder held by m_config. A typical
 * test writes through one store, calls reloadFromDisk() to switch to copies of the files, and
 * reads with a store built after that. The last tests put something unusable in the file's place
 * and check ok() and the defaults.
 */
#include "core/settings/RegistryStore.h"
#include "support/BrokenFiles.h"
#include "support/FilePermissions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// Each test runs against its own empty per-user configuration folder.
class tst_RegistryStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a private slot of this name by itself and takes a slot ending in _data as the
    // rows of the test it names; the others run as tests.
    void init();

    void storesLiveUnderUserConfigByKey();
    void booleansWrittenAsOneAndZero();
    void booleanRead_data();
    void booleanRead();
    void integerRead_data();
    void integerRead();
    void stringRoundTrip_data();
    void stringRoundTrip();
    void missingValuesGiveDefaults();
    void nestedOpensNeedAsManyCloses();
    void accessWhileClosed();
    void failedWriteIsReported();
    void brokenFileGivesDefaults_data();
    void brokenFileGivesDefaults();

private:
    void useConfigFolder(const QString& folder);
    QStringList storeFiles() const;
    QString storeFileText(const QString& folder) const;
    void reloadFromDisk();

    // Owns the folder: assigning a new one deletes the old folder with its files.
    std::unique_ptr<QTemporaryDir> m_config;
};

void tst_RegistryStore::useConfigFolder(const QString& folder)
{
    // The store's files are in the user's config folder; the tests' own
    // settings objects find them there too.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    // setPath does not affect QSettings objects that already exist, so a reader has to be built
    // after this call.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

void tst_RegistryStore::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    useConfigFolder(m_config->path());
}

// Every file in the configuration folder, relative to it.
QStringList tst_RegistryStore::storeFiles() const
{
    const QDir root(m_config->path());
    QStringList files;
    // Hidden files count too, so a leftover lock or temporary file would show up in the tests that
    // compare the number of files.
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    // The iterator promises no order, and storesLiveUnderUserConfigByKey() relies on AMPEL coming
    // before KRV.
    files.sort();
    return files;
}

// The text of the one store file in a folder (relative, without its extension).
QString tst_RegistryStore::storeFileText(const QString& folder) const
{
    const QDir dir(m_config->filePath(folder));
    // The extension is left open. No match or several give an empty text, and the caller's search
    // for its lines then fails.
    const QStringList names = dir.entryList({ u"SETUP.*"_s }, QDir::Files);
    if (names.size() != 1)
        return {};
    QFile file(dir.filePath(names.front()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Copies the stored files to a new folder and uses that, so that what is read
// next comes from the files as written, not from what this process remembers.
void tst_RegistryStore::reloadFromDisk()
{
    // The new folder is filled completely before it replaces m_config, because that assignment
    // deletes the folder being copied from.
    auto fresh = std::make_unique<QTemporaryDir>();
    QVERIFY(fresh->isValid());
    for (const QString& relative : storeFiles()) {
        const QString target = fresh->filePath(relative);
        // QFile::copy does not create missing folders, so VELMORA/KRV has to exist in the new
        // place first. A failing QVERIFY leaves only this helper; the calling test goes on,
        // already marked as failed.
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QVERIFY(QFile::copy(m_config->filePath(relative), target));
    }
    m_config = std::move(fresh);
    useConfigFolder(m_config->path());
}

void tst_RegistryStore::storesLiveUnderUserConfigByKey()
{
    RegistryStore mainWindow(RegistryStore::MainWindowKey);
    RegistryStore settings(RegistryStore::SettingsKey);
    mainWindow.writeString(u"PROGRAM"_s, u"PROGRAMVERSION"_s, u"V1.21 BETA 07"_s);
    settings.writeBoolean(u"PROGRAM"_s, u"L8"_s, false);
    // Neither store was opened, so each write was complete on return and the files can be examined
    // while both objects live.
    QVERIFY(mainWindow.ok());
    QVERIFY(settings.ok());

    // SOFTWARE\VELMORA\KRV\SETUP -> VELMORA/KRV/SETUP.<ext>, one file per key.
    const QStringList files = storeFiles();
    QCOMPARE(files.size(), 2);
    QCOMPARE(QFileInfo(files[0]).path(), u"VELMORA/AMPEL"_s);
    QCOMPARE(QFileInfo(files[0]).completeBaseName(), u"SETUP"_s);
    QCOMPARE(QFileInfo(files[1]).path(), u"VELMORA/KRV"_s);
    QCOMPARE(QFileInfo(files[1]).completeBaseName(), u"SETUP"_s);

    // Sections are the file's groups.
    const QString krv = storeFileText(u"VELMORA/KRV"_s);
    // The raw text is checked, header and entry together, so the value must stand unquoted right
    // under its section. On failure the whole file text is printed.
    QVERIFY2(krv.contains(u"[PROGRAM]\nPROGRAMVERSION=V1.21 BETA 07\n"_s), qPrintable(krv));
    const QString ampel = storeFileText(u"VELMORA/AMPEL"_s);
    QVERIFY2(ampel.contains(u"[PROGRAM]\nL8=0\n"_s), qPrintable(ampel));

    // The two keys do not share values.
    reloadFromDisk();
    QCOMPARE(RegistryStore(RegistryStore::SettingsKey).readString(u"PROGRAM"_s, u"L8"_s), u"0"_s);
    QCOMPARE(
        RegistryStore(RegistryStore::MainWindowKey).readString(u"PROGRAM"_s, u"L8"_s, u"none"_s),
        u"none"_s);
}

void tst_RegistryStore::booleansWrittenAsOneAndZero()
{
    {
        // The block ends the writing store's life before the files are copied.
        RegistryStore store(RegistryStore::SettingsKey);
        store.writeBoolean(u"PROGRAM"_s, u"L8"_s, true);
        store.writeBoolean(u"PROGRAM"_s, u"L9"_s, false);
    }
    reloadFromDisk();
    RegistryStore store(RegistryStore::SettingsKey);
    QCOMPARE(store.readString(u"PROGRAM"_s, u"L8"_s), u"1"_s);
    QCOMPARE(store.readString(u"PROGRAM"_s, u"L9"_s), u"0"_s);
    // The defaults are the opposite of the stored values, so a default could not pass for a value
    // that was read.
    QCOMPARE(store.readBoolean(u"PROGRAM"_s, u"L8"_s, false), true);
    QCOMPARE(store.readBoolean(u"PROGRAM"_s, u"L9"_s, true), false);
}

void tst_RegistryStore::booleanRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("value");

    // True exactly when the text begins with "1".
    QTest::newRow("1") << u"1"_s << true;
    QTest::newRow("10") << u"10"_s << true;
    QTest::newRow("1abc") << u"1abc"_s << true;
    QTest::newRow("0") << u"0"_s << false;
    // An empty value counts as stored and reads as false, although booleanRead() passes true as
    // the default here. For an integer the empty text gives the default instead.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("yes") << u"yes"_s << false;
    QTest::newRow("true") << u"true"_s << false;
    QTest::newRow("TRUE") << u"TRUE"_s << false;
    QTest::newRow("space 1") << u" 1"_s << false;
    QTest::newRow("01") << u"01"_s << false;
}

void tst_RegistryStore::booleanRead()
{
    QFETCH(QString, stored);
    QFETCH(bool, value);

    RegistryStore(RegistryStore::SettingsKey).writeString(u"PROGRAM"_s, u"L8"_s, stored);
    reloadFromDisk();
    // The default is the opposite, so it must not be what comes back.
    QCOMPARE(RegistryStore(RegistryStore::SettingsKey).readBoolean(u"PROGRAM"_s, u"L8"_s, !value),
        value);
}

void tst_RegistryStore::integerRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("value"); // with default 17

    QTest::newRow("3") << u"3"_s << 3;
    QTest::newRow("0") << u"0"_s << 0;
    QTest::newRow("-250") << u"-250"_s << -250;
    QTest::newRow("largest") << u"2147483647"_s << 2147483647;
    // One above the largest int: the default comes back, not a wrapped or clamped number. Text
    // that is only partly a whole number, such as 12x or 1.5, gives the default as well.
    QTest::newRow("too large") << u"2147483648"_s << 17;
    QTest::newRow("abc") << u"abc"_s << 17;
    QTest::newRow("empty") << QString() << 17;
    QTest::newRow("12x") << u"12x"_s << 17;
    QTest::newRow("1.5") << u"1.5"_s << 17;
}

void tst_RegistryStore::integerRead()
{
    QFETCH(QString, stored);
    QFETCH(int, value);

    RegistryStore(RegistryStore::SettingsKey).writeString(u"UNITS"_s, u"FPU"_s, stored);
    reloadFromDisk();
    // 17 is the stored text of no row, so getting it means that the default was used.
    QCOMPARE(
        RegistryStore(RegistryStore::SettingsKey).readInteger(u"UNITS"_s, u"FPU"_s, 17), value);
}

void tst_RegistryStore::stringRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << u"V1.21 BETA 07"_s;
    QTest::newRow("empty") << QString();
    // From here on come texts that an INI file can spoil: QSettings reads an unquoted comma as a
    // list separator, drops unquoted outer spaces, and gives the backslash, the semicolon and a
    // leading @ meanings of their own.
    QTest::newRow("commas") << u"Plant 7, hall 2, fan 3"_s;
    QTest::newRow("one comma at the end") << u"4,"_s;
    QTest::newRow("line breaks") << u"first line\nsecond line\r\nthird"_s;
    QTest::newRow("Cyrillic") << u"Насос, цех №2"_s;
    QTest::newRow("outer spaces") << u"  padded  "_s;
    QTest::newRow("quotes and backslashes") << u"\"C:\\Analyses\\Plant 7.DMC\""_s;
    QTest::newRow("INI punctuation") << u"[a]=b;c#d"_s;
    QTest::newRow("at sign first") << u"@Variant(x)"_s;
    QTest::newRow("euro sign") << u"€"_s;
}

void tst_RegistryStore::stringRoundTrip()
{
    QFETCH(QString, text);

    RegistryStore(RegistryStore::SettingsKey).writeString(u"CURRENCY"_s, u"CUS"_s, text);
    reloadFromDisk();
    // The default "x" equals no row, so an empty text must come back as a stored value and not be
    // taken for a missing one.
    QCOMPARE(RegistryStore(RegistryStore::SettingsKey).readString(u"CURRENCY"_s, u"CUS"_s, u"x"_s),
        text);
}

void tst_RegistryStore::missingValuesGiveDefaults()
{
    // Makes the file and its PROGRAM section exist; otherwise both sections in the loop would be
    // missing ones.
    RegistryStore(RegistryStore::SettingsKey).writeString(u"PROGRAM"_s, u"L8"_s, u"1"_s);
    reloadFromDisk();
    RegistryStore store(RegistryStore::SettingsKey);
    // A missing name in an existing section, and a missing section.
    for (const QString& section : { u"PROGRAM"_s, u"NOSECTION"_s }) {
        QCOMPARE(store.readBoolean(section, u"MISSING"_s, true), true);
        QCOMPARE(store.readBoolean(section, u"MISSING"_s, false), false);
        QCOMPARE(store.readInteger(section, u"MISSING"_s, -3), -3);
        QCOMPARE(store.readString(section, u"MISSING"_s, u"default"_s), u"default"_s);
        QCOMPARE(store.readString(section, u"MISSING"_s), QString());
    }
}

void tst_RegistryStore::nestedOpensNeedAsManyCloses()
{
    RegistryStore store(RegistryStore::MainWindowKey);
    store.close(); // closing a closed store does nothing
    QCOMPARE(store.openCount(), 0);

    // The count goes 2, 1, 0, and only the close that reaches 0 writes the file.
    store.open();
    store.open();
    store.writeString(u"FHIS"_s, u"H1"_s, u"/data/a.dmc"_s);
    store.close();
    QCOMPARE(store.openCount(), 1);
    // Still open: nothing has gone to disk, and the store is still usable.
    QCOMPARE(storeFiles(), QStringList());
    store.writeString(u"FHIS"_s, u"H2"_s, u"/data/b.dmc"_s);
    QCOMPARE(store.readString(u"FHIS"_s, u"H1"_s), u"/data/a.dmc"_s);
    store.close();
    QCOMPARE(store.openCount(), 0);
    QVERIFY(store.ok());
    QCOMPARE(storeFiles().size(), 1);

    reloadFromDisk();
    RegistryStore second(RegistryStore::MainWindowKey);
    QCOMPARE(second.readString(u"FHIS"_s, u"H1"_s), u"/data/a.dmc"_s);
    QCOMPARE(second.readString(u"FHIS"_s, u"H2"_s), u"/data/b.dmc"_s);
}

void tst_RegistryStore::accessWhileClosed()
{
    RegistryStore store(RegistryStore::MainWindowKey);
    // A write while closed is a whole open-write-close: it is on disk at once.
    store.writeInteger(u"PRG"_s, u"COUNT"_s, 42);
    QCOMPARE(store.openCount(), 0);
    QCOMPARE(storeFiles().size(), 1);

    reloadFromDisk();
    RegistryStore reader(RegistryStore::MainWindowKey);
    QCOMPARE(reader.readInteger(u"PRG"_s, u"COUNT"_s, 0), 42);
    // Integers are kept as decimal text, so readString gives "42" for the number 42.
    QCOMPARE(reader.readString(u"PRG"_s, u"COUNT"_s), u"42"_s);
    QCOMPARE(reader.openCount(), 0);
    // The store opens again normally after such accesses.
    reader.open();
    QCOMPARE(reader.readInteger(u"PRG"_s, u"COUNT"_s, 0), 42);
    reader.close();
    QCOMPARE(reader.openCount(), 0);
}

void tst_RegistryStore::failedWriteIsReported()
{
    // A plain file where the VELMORA folder would go: the store cannot be written.
    QFile blocker(m_config->filePath(u"VELMORA"_s));
    // Opening for writing creates the empty file. A folder of that name can then not be made, so
    // the write below has nowhere to go, and the failure is read from ok().
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    RegistryStore store(RegistryStore::MainWindowKey);
    store.writeBoolean(u"PRG"_s, u"MC"_s, false);
    QVERIFY(!store.ok());
}

void tst_RegistryStore::brokenFileGivesDefaults_data()
{
    QTest::addColumn<BrokenFile>("broken");
    QTest::addColumn<bool>("kept"); // a value written afterwards is kept
    // Garbage can be read and replaced, so a later write succeeds. In the other three cases the
    // write must fail and leave what stands there in place.
    QTest::newRow("garbage bytes") << BrokenFile::Garbage << true;
    QTest::newRow("folder") << BrokenFile::Folder << false;
    QTest::newRow("FIFO") << BrokenFile::Fifo << false;
    QTest::newRow("unreadable file") << BrokenFile::Unreadable << false;
}

// Whatever stands in the place of the store's file, reading gives the
// defaults at once (a pipe is never opened), and what cannot be read is not
// overwritten.
void tst_RegistryStore::brokenFileGivesDefaults()
{
    QFETCH(BrokenFile, broken);
    QFETCH(bool, kept);
    // A process with root rights can read a file whatever its mode, so this row is skipped when
    // permissions cannot be made to count. The && keeps the helper from being called in the other
    // rows.
    if (broken == BrokenFile::Unreadable && !honourFilePermissions())
        QSKIP("file permissions cannot be made to apply to this process");
    // This must be the very file that MainWindowKey uses, or the store would find nothing there
    // and the defaults would prove nothing.
    const QString fileName = m_config->filePath(u"VELMORA/KRV/SETUP.ini"_s);
    QVERIFY(makeBrokenFile(fileName, broken));

    RegistryStore store(RegistryStore::MainWindowKey);
    store.open();
    QCOMPARE(store.readBoolean(u"PRG"_s, u"MC"_s, true), true);
    QCOMPARE(store.readInteger(u"PROGRAM"_s, u"FPU"_s, 7), 7);
    QCOMPARE(store.readString(u"FHIS"_s, u"H1"_s), QString());
    store.writeString(u"FHIS"_s, u"H1"_s, u"/work/plant.DMC"_s);
    store.close();
    // ok() is asked after close(), since an open store writes at its last close.
    QCOMPARE(store.ok(), kept);

    if (kept) {
        reloadFromDisk();
        QCOMPARE(RegistryStore(RegistryStore::MainWindowKey).readString(u"FHIS"_s, u"H1"_s),
            u"/work/plant.DMC"_s);
        return;
    }
    const QFileInfo info(fileName);
    QCOMPARE(info.isDir(), broken == BrokenFile::Folder);
    // A FIFO is neither a folder nor a regular file, so this check and the one before it both
    // expect false for it.
    QCOMPARE(info.isFile(), broken == BrokenFile::Unreadable);
    if (broken == BrokenFile::Unreadable) {
        const QString same = m_config->filePath(u"same-garbage"_s);
        // The comparison relies on the helper writing the same bytes for Garbage as for
        // Unreadable.
        QVERIFY(makeBrokenFile(same, BrokenFile::Garbage));
        // The owner's rights are given back only now, after the store's own attempt, so that the
        // test can read the file.
        QVERIFY(QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QFile sameFile(same);
        QVERIFY(sameFile.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), sameFile.readAll());
    }
}

QTEST_GUILESS_MAIN(tst_RegistryStore)
#include "tst_RegistryStore.moc"

/*
 * Checks what the program starts with: the values and folders that resetAppState() puts into the
 * global state, the start file name made from the command line, and the rule that picks the
 * decimal and thousand characters. The reset tests first spoil the global state, so a field the
 * reset misses shows up with its wrong value. appState() is shared by the tests, so those that
 * read it set it up first instead of relying on what an earlier one left.
 */
#include "core/app/AnalysisState.h"
#include "core/app/AppState.h"
#include "core/app/CommandLine.h"
#include "core/app/Separators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Gives every item a value different from its start value.
void spoilAppState()
{
    // Each value here must differ from the one startValues() expects, or the check of that field
    // would pass without a reset. A new field that the reset covers needs a line here as well.
    AppState& s = appState();
    s.ProgramFolder = u"/elsewhere/"_s;
    s.TempFolder = u"/elsewhere/tmp/"_s;
    s.HelpFileName = u"OTHER.HLP"_s;
    s.Language = 0;
    s.FileTypeText = u"OTHER"_s;
    s.RecentFiles = { u"a.dmc"_s, u"b.dmc"_s, u"c.dmc"_s, u"d.dmc"_s };
    s.StartFileName = u"start.dmc"_s;
    s.OpenStartFile = true;
    s.ReportInProgress = s.ReportWithoutPrinter = s.MainFormReady = true;
    s.LastExportType = 7;
    s.FanPressureUnit = s.FanFlowUnit = s.PumpPressureUnit = s.PumpFlowUnit = 2;
    s.PowerUnit = 1;
    s.PowerUnitText = u"kW"_s;
    s.PowerFactor = 1.0;
    s.CurrencyCode = 3;
    s.CurrencySymbol = u"EUR"_s;
    s.NumberNotation = 2;
    // No locale uses x or y as a separator, so startValues() can tell from them whether the reset
    // replaced the pair.
    s.DecimalChar = u'x';
    s.ThousandChar = u'y';
    s.ShowIntroScreen = s.ShowSetupOverview = s.ShowExportOptions = true;
    s.ShowPreviewThumbnails = s.UseOutlook = s.FirstStart = true;
}

bool endsWithSeparator(const QString& folder)
{
    return folder.endsWith(u'/') || folder.endsWith(u'\\');
}

} // namespace

class tst_StartState : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void startFolders();
    void startFileName_data();
    void startFileName();
    void startFileExists_data();
    void startFileExists();
    void separatorRule_data();
    void separatorRule();
};

void tst_StartState::startValues()
{
    spoilAppState();
    resetAppState();
    const AppState& s = appState();

    QCOMPARE(s.Language, 2);
    QCOMPARE(s.HelpFileName, u"AMPEL32R.HLP"_s);
    QCOMPARE(s.FileTypeText, u"VELMORA ENERGY FILE"_s);
    QCOMPARE(s.FileTypeText.size(), 19); // a fixed-width field of the analysis file
    QCOMPARE(s.CurrencySymbol, u"$"_s);
    QCOMPARE(s.PowerFactor, 0.746);
    QCOMPARE(s.CurrencyCode, 0);
    QCOMPARE(s.PowerUnit, 0);
    QVERIFY(s.PowerUnitText.isEmpty());
    // One sum covers four units: each was spoiled to 2, so a single one missed by the reset gives
    // 2 and all four give 8.
    QCOMPARE(s.FanPressureUnit + s.FanFlowUnit + s.PumpPressureUnit + s.PumpFlowUnit, 0);
    QCOMPARE(s.NumberNotation, 0);
    QCOMPARE(s.LastExportType, 0);

    for (const QString& recent : s.RecentFiles)
        QVERIFY(recent.isEmpty());
    QVERIFY(s.StartFileName.isEmpty());

    // The order matters for the failure message, which counts from 1: flag 4 is MainFormReady.
    const bool flags[] = { s.OpenStartFile, s.ReportInProgress, s.ReportWithoutPrinter,
        s.MainFormReady, s.ShowIntroScreen, s.ShowSetupOverview, s.ShowExportOptions,
        s.ShowPreviewThumbnails, s.UseOutlook, s.FirstStart };
    for (std::size_t i = 0; i < std::size(flags); ++i)
        QVERIFY2(!flags[i], qPrintable(QStringLiteral("flag %1 in the list above").arg(i + 1)));

    // A new analysis: a fan by name, no application active, nothing changed or pending.
    const AnalysisState analysis;
    // This object is built on the spot and does not pass through resetAppState(), so its values
    // come from its own defaults.
    QCOMPARE(analysis.AppType, u"FAN"_s);
    QVERIFY(analysis.CurrentFileName.isEmpty() && analysis.ProjectName.isEmpty());
    QVERIFY(!analysis.FanActive && !analysis.PumpActive && !analysis.Modified);
    QVERIFY(!analysis.PageChangeInProgress && !analysis.SystemDataInvalid && !analysis.FileLoading);
    QVERIFY(!analysis.analysisActive());

    // The separators come from the system locale through the rule, which never
    // leaves them equal; the spoiled values are gone.
    QVERIFY(s.DecimalChar != s.ThousandChar);
    QVERIFY(s.DecimalChar != u'x' && s.ThousandChar != u'y');
}

void tst_StartState::startFolders()
{
    spoilAppState();
    resetAppState();
    const AppState& s = appState();

    QVERIFY(!s.ProgramFolder.isEmpty());
    QVERIFY2(!endsWithSeparator(s.ProgramFolder), qPrintable(s.ProgramFolder));
    // Canonical paths are compared because links may spell the same folder differently. They also
    // drop a trailing separator, which is why that is checked on the raw text above.
    QCOMPARE(QDir(s.ProgramFolder).canonicalPath(),
        QDir(QCoreApplication::applicationDirPath()).canonicalPath());

    QVERIFY(!s.TempFolder.isEmpty());
    QVERIFY2(!endsWithSeparator(s.TempFolder), qPrintable(s.TempFolder));
    // A private per-user folder, never a shared one.
    const QFileInfo temp(s.TempFolder);
    // The folder must exist on disk once the reset is done, not just be named.
    QVERIFY2(temp.isDir(), qPrintable(s.TempFolder));
    QVERIFY(temp.isWritable());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The mask keeps the six group and other bits, and none may be set. Mode 0700 passes, while
    // 0750 fails on the group's read and execute bits.
    QCOMPARE(temp.permissions() & others, QFile::Permissions());
}

void tst_StartState::startFileName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("program only") << QStringList { u"prog"_s } << QString();
    // Even the program name is absent here, so the function must not count on a first element.
    QTest::newRow("nothing at all") << QStringList {} << QString();
    QTest::newRow("one word") << QStringList { u"prog"_s, u"/data/plant.dmc"_s }
                              << u"/data/plant.dmc"_s;
    // The shell has split the path at its spaces. The words after the program name are joined
    // again with one space each, which gives the same name as the quoted form in the next row.
    QTest::newRow("unquoted path with spaces") << QStringList { u"prog"_s, u"My"_s,
        u"Analyses/Plant"_s, u"7.DMC"_s } << u"My Analyses/Plant 7.DMC"_s;
    QTest::newRow("quoted path stays whole")
        << QStringList { u"prog"_s, u"My Analyses/Plant 7.DMC"_s } << u"My Analyses/Plant 7.DMC"_s;
}

void tst_StartState::startFileName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileName);

    QCOMPARE(startFileNameFrom(arguments), fileName);
}

void tst_StartState::startFileExists_data()
{
    QTest::addColumn<QStringList>("words"); // the command line after the program name
    QTest::addColumn<bool>("exists");

    // {dir} stands for the temporary folder, which does not exist yet when the rows are built. The
    // test puts the real path in.
    QTest::newRow("file with spaces, unquoted")
        << QStringList { u"{dir}/My"_s, u"Analyses/Plant"_s, u"7.DMC"_s } << true;
    // This path does exist, but as a folder, and only a file counts.
    QTest::newRow("folder") << QStringList { u"{dir}/My"_s, u"Analyses"_s } << false;
    QTest::newRow("missing file") << QStringList { u"{dir}/My"_s, u"Analyses/Plant"_s, u"8.DMC"_s }
                                  << false;
    QTest::newRow("part of the name") << QStringList { u"{dir}/My"_s } << false;
    QTest::newRow("no words") << QStringList {} << false;
}

void tst_StartState::startFileExists()
{
    QFETCH(QStringList, words);
    QFETCH(bool, exists);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"My Analyses"_s));
    QFile file(dir.filePath(u"My Analyses/Plant 7.DMC"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("VELMORA ENERGY FILE\r\n");
    // Closed before the check so that the file is complete on disk. The temporary folder is
    // removed with its content when dir goes out of scope.
    file.close();

    QStringList arguments { u"prog"_s };
    // replace() changes the string in place, so it works on a copy of the constant word.
    for (const QString& word : words)
        arguments << QString(word).replace(u"{dir}"_s, dir.path());
    // The leading :: is needed because the test slot has the same name and would hide the
    // function.
    QCOMPARE(::startFileExists(startFileNameFrom(arguments)), exists);
}

void tst_StartState::separatorRule_data()
{
    // The first two columns are the pair in force before, the next two the texts a locale
    // supplies, and the last two the pair expected afterwards.
    QTest::addColumn<QChar>("previousDecimal");
    QTest::addColumn<QChar>("previousThousand");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("groupSeparator");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousand");

    const QChar point = u'.', comma = u',', space = u' ', noBreak = QChar(0x00A0);

    QTest::newRow("English") << point << comma << u"."_s << u","_s << point << comma;
    QTest::newRow("German") << point << comma << u","_s << u"."_s << comma << point;
    QTest::newRow("French, no-break space")
        << point << comma << u","_s << QString(noBreak) << comma << noBreak;
    QTest::newRow("equal commas") << point << comma << u","_s << u","_s << point << comma;
    // The previous pair was comma and space, yet the result is point and comma. Equal separators
    // thus lead to a fixed pair, not back to the previous one, which the row above cannot show.
    QTest::newRow("equal points") << comma << space << u"."_s << u"."_s << point << comma;
    QTest::newRow("empty decimal keeps previous")
        << comma << point << QString() << u" "_s << comma << space;
    QTest::newRow("empty group keeps previous")
        << comma << space << u"."_s << QString() << point << space;
    QTest::newRow("both empty keep both")
        << comma << space << QString() << QString() << comma << space;
    // Only a text of exactly one character is taken over. "::" is too long, so the comma stays,
    // while the one-character group separator is still accepted.
    QTest::newRow("two-character decimal keeps previous")
        << comma << point << u"::"_s << u" "_s << comma << space;
    QTest::newRow("two-character group keeps previous")
        << comma << space << u"."_s << u"\u2009\u2009"_s << point << space;
    // The kept character meets the new one: the pair falls back.
    QTest::newRow("kept decimal equals new group")
        << comma << space << QString() << u","_s << point << comma;
    // "ab" is refused for its length, so the old point stays as thousand character and collides
    // with the new decimal point. The pair becomes point and comma.
    QTest::newRow("kept group equals new decimal")
        << comma << point << u"."_s << u"ab"_s << point << comma;
}

void tst_StartState::separatorRule()
{
    QFETCH(QChar, previousDecimal);
    QFETCH(QChar, previousThousand);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, groupSeparator);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousand);

    // The rule receives only the new texts and takes a character to keep from the global state, so
    // the previous pair has to be stored there first.
    appState().DecimalChar = previousDecimal;
    appState().ThousandChar = previousThousand;
    applySeparators(decimalPoint, groupSeparator);
    QCOMPARE(appState().DecimalChar, decimal);
    QCOMPARE(appState().ThousandChar, thousand);
}

// This main creates a QCoreApplication without a GUI, which applicationDirPath() in startFolders()
// needs.
QTEST_GUILESS_MAIN(tst_StartState)
#include "tst_StartState.moc"

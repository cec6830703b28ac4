/*
 * Checks the rules for the list of recent analyses, for the names under which analyses are saved
 * and for the folder in which dialogs start. Adding to the list and removing duplicates are
 * separate steps, tested apart: the first may leave a name in twice, the second clears it. Only
 * the start folder needs real files; the other tests work on strings alone.
 */
#include "core/files/AnalysisFileNames.h"
#include "core/files/RecentAnalyses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The recent list and the names of saved analyses, on plain data.
class tst_RecentAnalyses : public QObject
{
    Q_OBJECT

private slots:
    void pushMovesTheOthersDown()
    {
        RecentList list { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
            QStringLiteral("d") };
        // The list keeps its four places, so "d" drops out. The older "b" stays, since pushing
        // does not look for duplicates.
        pushRecentAnalysis(list, QStringLiteral("b"));
        QCOMPARE(list,
            (RecentList { QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"),
                QStringLiteral("c") }));
    }

    void duplicatesKeepTheirNewestPlace_data()
    {
        QTest::addColumn<QString>("before"); // the four entries, split at "|"
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("saved twice") << "x|x||" << "x|||";
        QTest::newRow("two pairs") << "a|b|a|b" << "a|b||";
        // Empty places are not duplicates of each other, and the gap in front of "x" is not
        // closed.
        QTest::newRow("empty places stay") << "|x||x" << "|x||";
        QTest::newRow("case matters") << "A.DMC|a.DMC|A.DMC|" << "A.DMC|a.DMC||";
        QTest::newRow("all the same") << "x|x|x|x" << "x|||";
        // clang-format on
    }

    void duplicatesKeepTheirNewestPlace()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Empty parts are kept by split(), so three bars give four entries. A row must not have
        // more, because std::copy does not check the size of the list.
        const QStringList entries = before.split(QLatin1Char('|'));
        RecentList list;
        std::copy(entries.begin(), entries.end(), list.begin());
        removeRecentDuplicates(list);
        QCOMPARE(QStringList(list.begin(), list.end()).join(QLatin1Char('|')), after);
    }

    void savedNamesEndInDMC_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("other extension") << "/a/report.txt"
                                         << "/a/report.DMC";
        QTest::newRow("none") << "/a/plant"
                              << "/a/plant.DMC";
        QTest::newRow("lower case") << "/a/plant.dmc"
                                    << "/a/plant.DMC";
        // Only a dot after the last folder separator starts an extension; the one in "v1.2" stays.
        QTest::newRow("dot in a folder") << "/a/v1.2/plant"
                                         << "/a/v1.2/plant.DMC";
        QTest::newRow("two dots") << "/a/plant.old.txt"
                                  << "/a/plant.old.DMC";
        // A backslash separates folders here too, so this dot is also left alone.
        QTest::newRow("Windows folder") << "C:\\v1.2\\plant"
                                        << "C:\\v1.2\\plant.DMC";
    }

    void savedNamesEndInDMC()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(forcedAnalysisFileName(chosen), saved);
    }

    // The dialogs start in the first candidate that is an existing folder:
    // the last used, else the documents, else home. Candidates are named
    // "last", "documents", "home" under a temporary folder; "file" is a
    // file, "gone" does not exist.
    void dialogsStartInTheFirstExistingFolder_data()
    {
        QTest::addColumn<QString>("candidates"); // split at "|"
        QTest::addColumn<QString>("chosen");
        // clang-format off
        QTest::newRow("last used") << "last|documents|home" << "last";
        QTest::newRow("last used has gone") << "gone|documents|home" << "documents";
        QTest::newRow("none used yet") << "|documents|home" << "documents";
        QTest::newRow("no documents folder") << "|gone|home" << "home";
        QTest::newRow("a file is no folder") << "file|gone|home" << "home";
        // With no folder to offer, the result is an empty string.
        QTest::newRow("none exists") << "gone|gone|" << "";
        // clang-format on
    }

    void dialogsStartInTheFirstExistingFolder()
    {
        QFETCH(QString, candidates);
        QFETCH(QString, chosen);
        QTemporaryDir root;
        QDir folder(root.path());
        for (const char* name : { "last", "documents", "home" })
            QVERIFY(folder.mkdir(QLatin1String(name)));
        // Opening for writing is enough to create the file on disk.
        QFile file(folder.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QStringList paths;
        // An empty candidate must stay empty: filePath() of an empty name gives the temporary
        // folder itself, which exists and would be chosen.
        for (const QString& name : candidates.split(QLatin1Char('|')))
            paths << (name.isEmpty() ? QString() : folder.filePath(name));
        QCOMPARE(dialogStartFolder(paths), chosen.isEmpty() ? QString() : folder.filePath(chosen));
    }
};

QTEST_GUILESS_MAIN(tst_RecentAnalyses)
#include "tst_RecentAnalyses.moc"

// ampelon_core computes on plain data and links Qt Core and Gui only. This test
// walks src/core and fails, naming the file and line, on anything that pulls in
// Qt Widgets, Charts or PrintSupport.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The modules core must not use, as folder names of the Qt headers.
const QStringList forbiddenModules { u"QtWidgets"_s, u"QtCharts"_s, u"QtPrintSupport"_s,
    u"QtSvgWidgets"_s, u"QtOpenGLWidgets"_s, u"QtUiTools"_s };

// Header names of those modules, from the installed Qt headers (every class
// header and every lower-case file), less the few that Core or Gui also hold
// (QAction, QShortcut, ... moved to Gui). A short list of the usual ones is
// always included.
QSet<QString> forbiddenHeaders()
{
    // These names count even where a module folder is absent, because entryList() then returns an
    // empty list and adds nothing.
    QSet<QString> names { u"QWidget"_s, u"QApplication"_s, u"QDialog"_s, u"QLabel"_s,
        u"QMainWindow"_s, u"QMessageBox"_s, u"QPushButton"_s, u"QLineEdit"_s, u"QFileDialog"_s,
        u"QTextBrowser"_s, u"QChart"_s, u"QChartView"_s, u"QLineSeries"_s, u"QBarSeries"_s,
        u"QPrinter"_s, u"QPrinterInfo"_s, u"QPrintDialog"_s, u"QPrintPreviewDialog"_s,
        u"QSvgWidget"_s };
    const QDir root(QStringLiteral(AMPELON_QT_HEADERS));
    for (const QString& module : forbiddenModules)
        for (const QString& file : QDir(root.filePath(module)).entryList(QDir::Files))
            names.insert(file);
    // The removal has to follow the inserts. A name found in both a widget module and Core or Gui
    // must end up allowed, and removing it earlier would have no effect.
    for (const QString& allowed : { u"QtCore"_s, u"QtGui"_s })
        for (const QString& file : QDir(root.filePath(allowed)).entryList(QDir::Files))
            names.remove(file);
    return names;
}

// The header an #include line names, or an empty text for any other line.
QString includedHeader(const QString& line)
{
    // Anchored at the line start, so an include behind // does not match, while spaces around the
    // # do. The capture is the text between the brackets or quotes, such as QtWidgets/QLabel.
    static const QRegularExpression include(u"^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"_s);
    const QRegularExpressionMatch match = include.match(line);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool isForbidden(const QString& header, const QSet<QString>& forbiddenNames)
{
    if (header.isEmpty())
        return false;
    // QtWidgets/QLabel splits into module QtWidgets and name QLabel. Without a slash both parts
    // are the whole text, so <QtWidgets> is caught as a module and <QWidget> as a name.
    const QString module = header.section(u'/', 0, 0);
    const QString name = header.section(u'/', -1);
    return forbiddenModules.contains(module) || forbiddenNames.contains(name)
        || (name.startsWith(u"ui_"_s) && name.endsWith(u".h"_s)); // a generated widget form
}

} // namespace

// initTestCase() runs before the other slots and fills both fields, which the tests then only
// read. The table test checks the recogniser itself, so that a scan without findings means
// something.
class tst_CoreBoundary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recognisesWidgetIncludes_data();
    void recognisesWidgetIncludes();
    void coreIncludesNoWidgetHeaders();
    void coreLinksNoWidgetModules();

private:
    QString m_core;
    QSet<QString> m_forbidden;
};

void tst_CoreBoundary::initTestCase()
{
    // With the variable unset the path becomes /src/core. The folder check then normally fails,
    // and a failed initTestCase() keeps the other tests from running.
    m_core = qEnvironmentVariable("AMPELON_SOURCE_DIR") + u"/src/core"_s;
    QVERIFY2(QFileInfo(m_core).isDir(), qPrintable(m_core));
    m_forbidden = forbiddenHeaders();
}

void tst_CoreBoundary::recognisesWidgetIncludes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("forbidden");

    QTest::newRow("QWidget") << u"#include <QWidget>"_s << true;
    QTest::newRow("module path") << u"#include <QtWidgets/QLabel>"_s << true;
    QTest::newRow("whole module") << u"#include <QtWidgets>"_s << true;
    // This name is not in the built-in list, so the row passes only if the installed Qt headers
    // were really read.
    QTest::newRow("lower-case header") << u"#include <qcombobox.h>"_s << true;
    QTest::newRow("charts") << u"#include <QtCharts/QChartView>"_s << true;
    QTest::newRow("spaced, quoted") << u"  #  include \"QPrinter\""_s << true;
    QTest::newRow("printer info") << u"#include <QPrinterInfo>"_s << true;
    QTest::newRow("generated form") << u"#include \"ui_FanForm.h\""_s << true;
    QTest::newRow("Gui painter") << u"#include <QPainter>"_s << false;
    QTest::newRow("Gui PDF writer") << u"#include <QPdfWriter>"_s << false;
    QTest::newRow("Gui action") << u"#include <QAction>"_s << false;
    QTest::newRow("Core settings") << u"#include <QSettings>"_s << false;
    QTest::newRow("own header") << u"#include \"app/AppState.h\""_s << false;
    QTest::newRow("commented out") << u"// #include <QWidget>"_s << false;
    QTest::newRow("not an include") << u"QWidget* parent = nullptr;"_s << false;
}

void tst_CoreBoundary::recognisesWidgetIncludes()
{
    QFETCH(QString, line);
    QFETCH(bool, forbidden);

    // The same two calls as in the scan of the sources, so the rows test exactly what the scan
    // relies on.
    QCOMPARE(isForbidden(includedHeader(line), m_forbidden), forbidden);
}

void tst_CoreBoundary::coreIncludesNoWidgetHeaders()
{
    QStringList offences;
    int sources = 0;
    QDirIterator it(m_core, { u"*.h"_s, u"*.hpp"_s, u"*.cpp"_s, u"*.cc"_s, u"*.inl"_s },
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // An unreadable file fails the test at once instead of being skipped as if it had no
        // offence.
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        ++sources;
        int lineNumber = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNumber;
            // Offences are collected rather than failed one by one, so a single run lists them
            // together. The counter is raised before this check, so line numbers start at 1.
            if (isForbidden(includedHeader(line), m_forbidden))
                offences << QStringLiteral("%1:%2: %3")
                                .arg(QDir(m_core).relativeFilePath(path))
                                .arg(lineNumber)
                                .arg(line.trimmed());
        }
    }
    // A walk that finds no source would have no offence either and would pass without checking
    // anything.
    QVERIFY2(sources > 0, qPrintable(m_core));
    QVERIFY2(offences.isEmpty(), qPrintable(u"\n"_s + offences.join(u'\n')));
}

void tst_CoreBoundary::coreLinksNoWidgetModules()
{
    // Matches the link targets with or without the version digit, such as Qt::Widgets and
    // Qt6::Widgets. The word boundary at the end keeps a longer target name from matching.
    static const QRegularExpression module(
        u"\\bQt6?::(Widgets|Charts|PrintSupport|SvgWidgets|OpenGLWidgets|UiTools)\\b"_s);
    QStringList offences;
    QDirIterator it(
        m_core, { u"CMakeLists.txt"_s, u"*.cmake"_s }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        while (!file.atEnd()) {
            // Cuts the line at the first #, so a module named in a CMake comment does not count.
            const QString line = QString::fromUtf8(file.readLine()).section(u'#', 0, 0);
            // One target_link_libraries line can name several modules, so each match is reported,
            // for example as "CMakeLists.txt: Qt6::Charts".
            for (const QRegularExpressionMatch& match : module.globalMatch(line))
                offences << QDir(m_core).relativeFilePath(path) + u": "_s + match.captured(0);
        }
    }
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
}

QTEST_APPLESS_MAIN(tst_CoreBoundary)
#include "tst_CoreBoundary.moc"

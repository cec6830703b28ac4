#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Two programs save the same file at the same moment, a hundred times over.
class tst_ConcurrentSaves : public QObject
{
    Q_OBJECT

private slots:
    void oneWholeVersionIsLeft();
};

// Each program says it is ready; then both are told to save at once. The
// file left is one of the two versions whole, the version of a program that
// reports its save done, and no temporary file stays behind.
void tst_ConcurrentSaves::oneWholeVersionIsLeft()
{
    constexpr int Size = 256 * 1024;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(u"plant.DMC"_s);
    const QByteArray versions[2] = { QByteArray(Size, 'A'), QByteArray(Size, 'B') };

    for (int round = 0; round < 100; ++round) {
        QProcess programs[2];
        for (int i = 0; i < 2; ++i) {
            programs[i].start(QStringLiteral(SAVE_HELPER),
                { target, QString(QLatin1Char(versions[i].front())), QString::number(Size) });
            QVERIFY(programs[i].waitForReadyRead());
            QCOMPARE(programs[i].readLine(), QByteArray("ready\n"));
        }
        for (QProcess& program : programs)
            program.write("\n");
        for (QProcess& program : programs)
            QVERIFY(program.waitForFinished());

        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray left = file.readAll();
        const bool saved[2] = { programs[0].exitCode() == 0, programs[1].exitCode() == 0 };
        QVERIFY2(saved[0] || saved[1], qPrintable(QString::number(round)));
        QVERIFY2((saved[0] && left == versions[0]) || (saved[1] && left == versions[1]),
            qPrintable(QString::number(round)));
        for (int i = 0; i < 2; ++i) {
            const QString failure = QString::fromUtf8(programs[i].readAllStandardOutput());
            QVERIFY2(saved[i] || failure.startsWith(u"Another program replaced "_s),
                qPrintable(failure));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { u"plant.DMC"_s });
    }
}

QTEST_GUILESS_MAIN(tst_ConcurrentSaves)
#include "tst_ConcurrentSaves.moc"

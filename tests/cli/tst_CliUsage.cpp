#include <QProcess>
#include <QTest>

class tst_CliUsage : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        int status;
        QString out;
        QString err;
    };

    // Runs the companion without a display, as on a server.
    static Run run(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(AMPELON_CLI), arguments);
        if (!process.waitForFinished(30000))
            return { -1, {}, {} };
        return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    }

private slots:
    void helpPrintsTheUsage()
    {
        const Run result = run({ QStringLiteral("help") });
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith(QStringLiteral("Usage: ampelon-cli")));
    }

    void missingOrUnknownCommandIsAUsageError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList {};
        QTest::newRow("unknown") << QStringList { QStringLiteral("frobnicate") };
    }

    void missingOrUnknownCommandIsAUsageError()
    {
        QFETCH(QStringList, arguments);
        const Run result = run(arguments);
        QCOMPARE(result.status, 2);
        QVERIFY(result.out.isEmpty());
        QVERIFY(result.err.contains(QStringLiteral("Usage: ampelon-cli")));
    }
};

QTEST_GUILESS_MAIN(tst_CliUsage)
#include "tst_CliUsage.moc"

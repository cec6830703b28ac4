#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

// Runs the real ampelon-cli as a process, as on a server: no display, and a
// private, empty settings folder of its own for every run.
struct CliRun
{
    int status = -1;
    QString out;
    QString err;
    QByteArray rawOut;
};

// `addressSpace` > 0 limits the memory the run may map (not under the address
// sanitizer, which maps far more than it uses).
inline CliRun runCli(const QStringList& arguments, qint64 addressSpace = 0)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    process.setProcessEnvironment(environment);
#if defined(Q_OS_UNIX) && !defined(__SANITIZE_ADDRESS__)
    if (addressSpace > 0)
        process.setChildProcessModifier([addressSpace] {
            const rlimit limit { rlim_t(addressSpace), rlim_t(addressSpace) };
            setrlimit(RLIMIT_AS, &limit);
        });
#else
    Q_UNUSED(addressSpace);
#endif
    process.start(QStringLiteral(AMPELON_CLI), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    CliRun run;
    run.status = process.exitCode();
    run.rawOut = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.rawOut);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The JSON a run printed; a null document when it is not valid JSON.
inline QJsonDocument jsonOf(const CliRun& run, QString* problem = nullptr)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.rawOut, &error);
    if (problem)
        *problem = error.errorString();
    return error.error == QJsonParseError::NoError ? document : QJsonDocument();
}

// The bundled example analyses.
inline QStringList exampleFiles()
{
    const QDir folder(
        qEnvironmentVariable("AMPELON_SOURCE_DIR") + QStringLiteral("/resources/examples"));
    QStringList files;
    for (const QString& name :
        folder.entryList({ QStringLiteral("*.DMC") }, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

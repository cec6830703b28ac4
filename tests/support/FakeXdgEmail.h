#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in for xdg-email, first on PATH for as long as it lives: it
// records the arguments it is given and exits with the chosen status. While
// it is held it keeps running, as xdg-email does while it waits on a mail
// client. Without it installed, PATH holds only an empty folder: there is no
// xdg-email at all.
class FakeXdgEmail
{
public:
    enum Presence { Installed, Missing };

    explicit FakeXdgEmail(int exitStatus = 0, Presence presence = Installed)
        : m_path(qgetenv("PATH"))
    {
        if (presence == Missing) {
            qputenv("PATH", m_folder.path().toLocal8Bit());
            return;
        }
        QFile script(m_folder.filePath(QStringLiteral("xdg-email")));
        if (!script.open(QIODevice::WriteOnly))
            qFatal("the fake xdg-email could not be written");
        script.write("#!/bin/sh\n"
                     "dir=${0%/*}\n"
                     "printf '%s\\0' \"$@\" > \"$dir/arguments\"\n"
                     "while [ -e \"$dir/hold\" ]; do sleep 0.02; done\n"
                     ": > \"$dir/done\"\n"
                     "exit "
            + QByteArray::number(exitStatus) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_folder.path().toLocal8Bit() + ':' + m_path);
    }

    ~FakeXdgEmail() { qputenv("PATH", m_path); }

    FakeXdgEmail(const FakeXdgEmail&) = delete;
    FakeXdgEmail& operator=(const FakeXdgEmail&) = delete;

    // Keeps it running until released.
    void hold() { QFile(file("hold")).open(QIODevice::WriteOnly); }
    void release() { QFile::remove(file("hold")); }

    bool ran() const { return QFile::exists(file("arguments")); }
    bool finished() const { return QFile::exists(file("done")); }

    // The arguments of its last run.
    QStringList arguments() const
    {
        QFile recorded(file("arguments"));
        if (!recorded.open(QIODevice::ReadOnly))
            return {};
        QStringList arguments;
        for (const QByteArray& argument : recorded.readAll().split('\0'))
            arguments << QString::fromUtf8(argument);
        arguments.removeLast(); // after the last zero
        return arguments;
    }

private:
    QString file(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    QTemporaryDir m_folder;
    QByteArray m_path;
};

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Things that can stand where a program expects one of its files.
enum class BrokenFile {
    Garbage, // bytes of every value, NUL and line breaks included
    Folder,
    Fifo, // a named pipe: opening it for reading waits for a writer
    Unreadable, // a file without read permission
};

// Puts a broken thing at `path` (its folder is made); false when it cannot.
inline bool makeBrokenFile(const QString& path, BrokenFile kind)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    switch (kind) {
    case BrokenFile::Garbage:
    case BrokenFile::Unreadable: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QByteArray bytes(4096, '\0');
        QRandomGenerator random(14);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        if (file.write(bytes) != bytes.size())
            return false;
        file.close();
        return kind == BrokenFile::Garbage || QFile::setPermissions(path, {});
    }
    case BrokenFile::Folder:
        return QDir().mkdir(path);
    case BrokenFile::Fifo:
#ifdef Q_OS_UNIX
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
        return false;
#endif
    }
    return false;
}

/*
 * Puts the file calls of Windows and of POSIX systems behind the same methods and reports failures
 * as errno values, so that the caller can choose its message without knowing the platform. A
 * handle from createNew goes through write and sync to close; replace and remove then work by
 * name. fileIdentity reads a file's metadata for a comparison between two moments.
 */
#include "core/files/FileSystemCalls.h"

#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_WIN
#include <QDateTime>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

int FileSystemCalls::createNew(const QString& fileName, int& handle)
{
    // _O_EXCL with _O_CREAT makes an existing name fail instead of being opened. _O_BINARY keeps
    // the bytes as given; text mode would put a CR before each LF.
    handle = _wopen(reinterpret_cast<const wchar_t*>(fileName.utf16()),
        _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    return handle < 0 ? errno : 0;
}

int FileSystemCalls::write(int handle, const char* data, qint64 size)
{
    while (size > 0) {
        // _write returns its count as an int, so one call is given at most 2^30 bytes: 2.5 GiB
        // goes out as two full pieces and a half one when each is taken whole.
        const int chunk = int(qMin<qint64>(size, 1 << 30));
        const int written = _write(handle, data, unsigned(chunk));
        if (written < 0)
            return errno;
        data += written;
        size -= written;
    }
    return 0;
}

int FileSystemCalls::sync(int handle)
{
    return _commit(handle) == 0 ? 0 : errno;
}

int FileSystemCalls::close(int handle)
{
    return _close(handle) == 0 ? 0 : errno;
}

int FileSystemCalls::replace(const QString& from, const QString& to)
{
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
            reinterpret_cast<const wchar_t*>(to.utf16()),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    // MoveFileExW reports through GetLastError, not errno. Codes without a counterpart here become
    // EIO.
    switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

int FileSystemCalls::remove(const QString& fileName)
{
    return _wremove(reinterpret_cast<const wchar_t*>(fileName.utf16())) == 0 ? 0 : errno;
}

FileIdentity fileIdentity(const QString& fileName)
{
    const QFileInfo info(fileName);
    FileIdentity identity;
    identity.exists = info.exists();
    if (identity.exists) {
        identity.size = info.size();
        // Milliseconds are scaled to nanoseconds. The creation time takes the part that the inode
        // number has on POSIX, and device stays 0.
        identity.modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
        identity.node = quint64(info.birthTime().toMSecsSinceEpoch());
    }
    return identity;
}

#else

int FileSystemCalls::createNew(const QString& fileName, int& handle)
{
    do {
        // An open interrupted by a signal is repeated. The mode 0666 is narrowed by the process's
        // umask.
        handle = ::open(
            QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (handle < 0 && errno == EINTR);
    return handle < 0 ? errno : 0;
}

int FileSystemCalls::write(int handle, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(handle, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A call may take less than it was given: if 4 of 10 bytes are taken, the loop goes on at
        // the fifth with 6 left.
        data += written;
        size -= written;
    }
    return 0;
}

int FileSystemCalls::sync(int handle)
{
    return ::fsync(handle) == 0 ? 0 : errno;
}

int FileSystemCalls::close(int handle)
{
    // The descriptor is gone even when close() reports a failure: no retry.
    return ::close(handle) == 0 ? 0 : errno;
}

int FileSystemCalls::replace(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
        ? 0
        : errno;
}

int FileSystemCalls::remove(const QString& fileName)
{
    return ::unlink(QFile::encodeName(fileName).constData()) == 0 ? 0 : errno;
}

FileIdentity fileIdentity(const QString& fileName)
{
    struct stat status
    {
    };
    FileIdentity identity;
    // A failed stat, whatever its reason, gives the default identity, the same as for a missing
    // file.
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return identity;
    identity.exists = true;
    identity.device = quint64(status.st_dev);
    identity.node = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return identity;
}

#endif

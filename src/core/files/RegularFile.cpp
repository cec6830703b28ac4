#include "core/files/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

RegularFileOpen openRegularFile(QFile& file, const QString& fileName)
{
    // Whatever is known not to be a file is not even opened: opening some
    // devices does something.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return RegularFileOpen::NotRegular;
#ifdef Q_OS_UNIX
    // The name may be replaced by a pipe after the look above: the file is
    // opened without waiting and what was opened is looked at again.
    const int handle = ::open(QFile::encodeName(fileName).constData(),
        O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return RegularFileOpen::Failed;
    struct stat opened {};
    if (::fstat(handle, &opened) != 0) {
        ::close(handle);
        return RegularFileOpen::Failed;
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(handle);
        return RegularFileOpen::NotRegular;
    }
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return RegularFileOpen::Failed;
    }
    return RegularFileOpen::Opened;
#else
    if (!info.isFile())
        return RegularFileOpen::Failed;
    file.setFileName(fileName);
    return file.open(QIODevice::ReadOnly) ? RegularFileOpen::Opened : RegularFileOpen::Failed;
#endif
}

/*
 * Replaces a file's contents by way of a temporary file, so that a failure part-way spoils the
 * temporary and not the target. The name is resolved to its target, the target is checked and its
 * identity noted, then the bytes are written, synced and closed through FileSystemCalls before the
 * rename. The helpers turn the error numbers of those calls into translated sentences, and an
 * empty string stands for success.
 */
#include "core/files/FileSave.h"

#include "core/files/FileSystemCalls.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace {

// The steps of writing the temporary file, for the message of a failure.
enum class Step { Write, Sync, Close };

// The English sentence is the key of the lookup. QT_TRANSLATE_NOOP at the callers leaves the
// literal as it is and marks it for the translation tools.
QString text(const char* english)
{
    return sharedStringTable().text(english);
}

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// A used-up quota and a file over the size limit get the same message as a full disk. EDQUOT is
// not defined on every platform, hence the guard.
bool diskFull(int error)
{
#ifdef EDQUOT
    if (error == EDQUOT)
        return true;
#endif
    return error == ENOSPC || error == EFBIG;
}

QString notEnoughSpace()
{
    return text(QT_TRANSLATE_NOOP("TTranslation_Form", "There is not enough space on the disk."));
}

QString isFolder(const QString& target)
{
    return text(QT_TRANSLATE_NOOP("TTranslation_Form", "%1 is a folder, not a file."))
        .arg(shown(target));
}

// The file a name stands for: links are followed to the file they name.
QString resolvedTarget(const QString& fileName)
{
    QFileInfo info(fileName);
    // Links can point in a circle, so at most 32 are followed.
    for (int depth = 0; info.isSymLink() && depth < 32; ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// A hidden name beside the target that no other save uses.
QString temporaryName(const QString& target)
{
    // Staying in the target's folder keeps the later rename within one file system. For "a.DMC"
    // the name is ".a.DMC.", 64 random bits in base 36, then ".tmp".
    const QFileInfo info(target);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.')
        + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".tmp"));
}

QString creationFailure(int error, const QString& folder)
{
    if (diskFull(error))
        return notEnoughSpace();
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return text(QT_TRANSLATE_NOOP("TTranslation_Form", "The folder %1 does not exist."))
            .arg(shown(folder));
    case EACCES:
    case EPERM:
    case EROFS:
        return text(QT_TRANSLATE_NOOP("TTranslation_Form", "The folder %1 cannot be written to."))
            .arg(shown(folder));
    default:
        return text(
            QT_TRANSLATE_NOOP("TTranslation_Form", "No new file can be made in the folder %1."))
            .arg(shown(folder));
    }
}

QString writeFailure(int error, Step step)
{
    if (diskFull(error))
        return notEnoughSpace();
    switch (step) {
    case Step::Write:
        return text(QT_TRANSLATE_NOOP(
            "TTranslation_Form", "The disk reported an error while the file was written."));
    case Step::Sync:
        return text(QT_TRANSLATE_NOOP(
            "TTranslation_Form", "The disk could not confirm that it holds the file."));
    case Step::Close:
        return text(QT_TRANSLATE_NOOP(
            "TTranslation_Form", "The file could not be closed; the disk may not hold all of it."));
    }
    return {};
}

} // namespace

QString saveFileContents(
    const QString& fileName, const QByteArray& contents, FileSystemCalls& calls)
{
    const QString target = resolvedTarget(fileName);
    const QFileInfo info(target);
    if (info.isDir())
        return isFolder(target);
    if (info.exists() && !info.isFile())
        return text(QT_TRANSLATE_NOOP("TTranslation_Form", "%1 is not an ordinary file."))
            .arg(shown(target));
    if (info.exists() && !info.isWritable())
        return text(QT_TRANSLATE_NOOP("TTranslation_Form", "%1 is write-protected."))
            .arg(shown(target));
    // Taken before the temporary is written, so that the comparison ahead of the rename covers the
    // whole time of writing. A target that is not there yet gives exists = false, so a file that
    // appears meanwhile counts as a change too.
    const FileIdentity before = fileIdentity(target);

    QString temporary;
    int handle = -1;
    // Starting from EEXIST makes the loop run at least once. A name already taken leads to a new
    // random one; another error ends the loop.
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        temporary = temporaryName(target);
        error = calls.createNew(temporary, handle);
    }
    if (error != 0)
        return creationFailure(error, info.absolutePath());
    // The rename brings the temporary's own permissions along, so those of the old file are copied
    // to it first.
    if (info.exists())
        QFile::setPermissions(temporary, info.permissions());

    Step step = Step::Write;
    error = calls.write(handle, contents.constData(), contents.size());
    if (error == 0) {
        step = Step::Sync;
        error = calls.sync(handle);
    }
    // The handle is closed after a failed write or sync too, and the earlier error is the one
    // reported: ENOSPC from the write stands even if close also fails.
    const int closeError = calls.close(handle);
    if (error == 0 && closeError != 0) {
        step = Step::Close;
        error = closeError;
    }
    if (error != 0) {
        calls.remove(temporary);
        return writeFailure(error, step);
    }

    // Another save (another program, or this one in a second window) put its
    // file there meanwhile: that version stays.
    if (fileIdentity(target) != before) {
        calls.remove(temporary);
        return text(QT_TRANSLATE_NOOP("TTranslation_Form",
                        "Another program replaced %1 during the save. Its version was kept; "
                        "save again to replace it."))
            .arg(shown(target));
    }
    error = calls.replace(temporary, target);
    if (error != 0) {
        calls.remove(temporary);
        // The target can have become a folder since the check at the start.
        if (error == EISDIR)
            return isFolder(target);
        return text(QT_TRANSLATE_NOOP("TTranslation_Form", "%1 could not be replaced."))
            .arg(shown(target));
    }
    return {};
}

#pragma once

#include <QByteArray>
#include <QString>

class FileSystemCalls;

// Puts `contents` in place as the file `fileName`. The bytes go to a new
// temporary file beside the target, which is forced to the disk and closed
// and only then renamed over the target in one step; a link is followed to
// the file it names. When any step fails, or when another program replaced
// the target meanwhile, the target is left as it was and the temporary file
// is removed. Returns an empty text when the file is in place, otherwise what
// failed, in the program's language.
QString saveFileContents(
    const QString& fileName, const QByteArray& contents, FileSystemCalls& calls);

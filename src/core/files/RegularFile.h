#pragma once

class QFile;
class QString;

enum class RegularFileOpen { Opened, NotRegular, Failed };

// Opens `fileName` for reading when it names a regular file (or a link to
// one). A folder, pipe, socket or device is refused without waiting on it:
// opening a pipe would wait for a writer for ever.
RegularFileOpen openRegularFile(QFile& file, const QString& fileName);

#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

class AnalysisFileDialogs;
class QIODevice;
class QString;

// The most an analysis file may hold. A real analysis has a few kilobytes; a
// bigger file is no analysis and is refused before it is read.
constexpr qint64 MaxAnalysisFileSize = 16 * 1024 * 1024;

// The whole content of an analysis file, read at once, so that every pass of
// an open reads the same version of the file. Nullopt after one message:
// "FILE ERROR !" when the file cannot be opened or read, IDS_232 when it is
// larger than MaxAnalysisFileSize, IDS_233 when it is a folder, pipe or
// device (which is not even opened).
std::optional<QByteArray> loadAnalysisFile(const QString& fileName, AnalysisFileDialogs& dialogs);

// The same from an open device, read from its position to its end.
std::optional<QByteArray> loadAnalysisFile(QIODevice& device, AnalysisFileDialogs& dialogs);

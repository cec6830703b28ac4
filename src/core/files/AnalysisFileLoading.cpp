/*
 * Reads an analysis file into memory under a size limit, telling the user why when it cannot. The
 * overload for a name opens and closes the file and leaves the reading to the one for a device.
 */
#include "core/files/AnalysisFileLoading.h"

#include "core/files/AnalysisFileDialogs.h"
#include "core/files/RegularFile.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

#include <QFile>
#include <QIODevice>

namespace {

void showRefusal(AnalysisFileDialogs& dialogs, const QString& key, const QString& text)
{
    dialogs.ask(key, text, DialogKind::Warning, DialogButton::Ok);
}

void showTooLarge(AnalysisFileDialogs& dialogs)
{
    const QString key = QStringLiteral("IDS_232");
    // The limit is shown in MiB: 16777216 / 1048576 = 16.
    showRefusal(dialogs, key,
        GetText(sharedStringTable(), key).arg(MaxAnalysisFileSize / (1024 * 1024)));
}

} // namespace

std::optional<QByteArray> loadAnalysisFile(QIODevice& device, AnalysisFileDialogs& dialogs)
{
    // A sequential device has no known size, so 0 passes this test and the loop below enforces the
    // limit.
    const qint64 expected = device.isSequential() ? 0 : device.size() - device.pos();
    if (expected > MaxAnalysisFileSize) {
        showTooLarge(dialogs);
        return std::nullopt;
    }
    // Read in pieces up to one byte beyond the limit, so that a device whose
    // size is not known (or that grows while it is read) cannot pass it.
    QByteArray bytes;
    bytes.reserve(qsizetype(expected));
    char piece[64 * 1024];
    while (bytes.size() <= MaxAnalysisFileSize) {
        // After exactly 16 MiB the loop runs once more and asks for 1 byte; getting it proves the
        // file too large.
        const qint64 wanted = qMin(qint64(sizeof piece), MaxAnalysisFileSize + 1 - bytes.size());
        const qint64 got = device.read(piece, wanted);
        if (got < 0) {
            showFileError(dialogs);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(piece, qsizetype(got));
    }
    if (bytes.size() > MaxAnalysisFileSize) {
        showTooLarge(dialogs);
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> loadAnalysisFile(const QString& fileName, AnalysisFileDialogs& dialogs)
{
    QFile file;
    switch (openRegularFile(file, fileName)) {
    case RegularFileOpen::Opened:
        break;
    case RegularFileOpen::NotRegular: {
        const QString key = QStringLiteral("IDS_233");
        showRefusal(dialogs, key, GetText(sharedStringTable(), key));
        return std::nullopt;
    }
    case RegularFileOpen::Failed:
        showFileError(dialogs);
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = loadAnalysisFile(file, dialogs);
    file.close();
    // Without bytes a message was already shown, so the error is tested only after a successful
    // read.
    if (bytes && file.error() != QFileDevice::NoError) {
        showFileError(dialogs);
        return std::nullopt;
    }
    return bytes;
}

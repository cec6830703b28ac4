/*
 * Keeps a QSaveFile open for each page until the last page is written, then commits them in page
 * order; a single file is the case of one page numbered 1.
 */
#include "core/report/export/ExportFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <vector>

bool writeFileSafely(const QString& fileName, const std::function<bool(QIODevice&)>& write)
{
    return writePagesSafely(fileName, { 1 }, [&](QIODevice& device, int) { return write(device); });
}

QString pageFileName(const QString& fileName, int page)
{
    if (page <= 1)
        return fileName;
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The dot is sought in the name alone, so one in a folder does not count. For "a/plan.GIF"
    // this is 10 - 8 + 4 = 6, which gives "a/plan_2.GIF"; without a dot the number goes at the
    // end.
    const qsizetype stemEnd = fileName.size() - name.size() + (dot < 0 ? name.size() : dot);
    return fileName.left(stemEnd) + QLatin1Char('_') + QString::number(page) + fileName.mid(stemEnd);
}

bool writePagesSafely(const QString& fileName, const QList<int>& pages,
    const std::function<bool(QIODevice&, int page)>& write)
{
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (int page : pages) {
        auto file = std::make_unique<QSaveFile>(pageFileName(fileName, page));
        if (!file->open(QIODevice::WriteOnly) || !write(*file, page)) {
            file->cancelWriting();
            return false; // the open temporary files are removed with their QSaveFile
        }
        files.push_back(std::move(file));
    }
    for (const auto& file : files)
        if (!file->commit())
            return false;
    return true;
}

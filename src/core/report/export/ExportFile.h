#pragma once

#include <QList>
#include <QString>
#include <functional>

class QIODevice;

// Writes an export file through a temporary file in the target's folder,
// renamed over the target only when everything was written: a failed export
// never leaves a broken file nor damages the file that was there. False when
// the write callback fails or the file cannot be written.
bool writeFileSafely(const QString& fileName, const std::function<bool(QIODevice&)>& write);

// The file of one page of a picture export, counted from 1: the first page
// keeps the name ("plan.GIF"), the others add their number before the
// extension ("plan_2.GIF", "plan_3.GIF").
QString pageFileName(const QString& fileName, int page);

// Writes one file per page (pageFileName), each through its own temporary
// file; none is renamed over its target until every page was written.
bool writePagesSafely(const QString& fileName, const QList<int>& pages,
    const std::function<bool(QIODevice&, int page)>& write);

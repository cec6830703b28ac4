#pragma once

#include "core/report/export/ExportSettings.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class MetafileRecorder;
class QImage;
class QIODevice;
class ReportRenderer;
struct ReportDocument;

// The exports that write one file per page, named by pageFileName ("p.GIF",
// "p_2.GIF"): each page through its own temporary file, none renamed over
// its target until every page was written. False when no page was chosen or
// a page could not be written.

// writePage writes the page (numbered from 1) into its file.
bool writeReportPages(const ReportDocument& report, const QString& fileName,
    const ExportSettings& settings,
    const std::function<bool(QIODevice&, const ReportRenderer&, int page)>& writePage);

// Each page as a picture at the settings' resolution; writePicture encodes it.
bool writePagePictures(const ReportDocument& report, const QString& fileName,
    const ExportSettings& settings,
    const std::function<bool(QIODevice&, const QImage&)>& writePicture);

// Each page as a metafile of a US Letter sheet at 1440 units an inch, drawn
// into the recorder that newRecorder makes for a page of that size.
bool writePageMetafiles(const ReportDocument& report, const QString& fileName,
    const ExportSettings& settings,
    const std::function<std::unique_ptr<MetafileRecorder>(QSize page, int dotsPerInch)>&
        newRecorder);

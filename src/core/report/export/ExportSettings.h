#pragma once

#include <QList>
#include <algorithm>

// What the user may set in a format's options dialog before an export. The
// defaults are what an export writes when no dialog is shown.
struct ExportSettings
{
    // Pictures: the resolution of each page. 150 dpi keeps 8 pt text legible.
    double dotsPerInch = 150;
    // The pages written, counted from 1; lastPage 0 means to the last page.
    int firstPage = 1;
    int lastPage = 0;
    // JPEG pictures: the quality from 1 to 100.
    int jpegQuality = 90;

    // The page numbers (from 1) to write of a report of pageCount pages.
    QList<int> pages(int pageCount) const
    {
        QList<int> chosen;
        const int last = lastPage > 0 ? std::min(lastPage, pageCount) : pageCount;
        for (int page = std::max(firstPage, 1); page <= last; ++page)
            chosen << page;
        return chosen;
    }

    bool operator==(const ExportSettings&) const = default;
};

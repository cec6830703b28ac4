/*
 * Turns the font names of the layout into installed faces and sizes them for a painter. family
 * loads the extra font files before it looks up a name, so its callers need not; font builds on
 * family, while documentFamily answers without asking what is installed.
 */
#include "core/report/ReportFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QPaintDevice>
#include <QPainter>

namespace {

const QString tahoma = QStringLiteral("Tahoma");
const QString msSansSerif = QStringLiteral("MS Sans Serif");

// Where Debian puts Wine's Tahoma: outside the folders fontconfig searches.
const char* const extraFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

bool installed(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

void ReportFonts::load()
{
    // The lambda runs on the first call only; QFontDatabase needs the application object by then.
    static const bool loaded = [] {
        if (!installed(tahoma))
            for (const char* file : extraFontFiles)
                if (QFile::exists(QLatin1String(file)))
                    QFontDatabase::addApplicationFont(QLatin1String(file));
        return true;
    }();
    Q_UNUSED(loaded);
}

QString ReportFonts::family(const QString& designed)
{
    load();
    if (designed.compare(msSansSerif, Qt::CaseInsensitive) == 0) {
        // The first installed face wins, and Tahoma stands in when none is.
        for (const char* face : { "Microsoft Sans Serif", "Liberation Sans", "Arial" })
            if (installed(QLatin1String(face)))
                return QLatin1String(face);
        return tahoma;
    }
    return designed;
}

QString ReportFonts::documentFamily(const QString& designed)
{
    if (designed.compare(msSansSerif, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Microsoft Sans Serif");
    return designed;
}

QFont ReportFonts::font(const ReportFont& font, const QPainter& painter)
{
    QFont result(family(font.family));
    result.setBold(font.bold);
    // Qt sizes a font by the device's resolution; the painter then scales
    // from layout units to device pixels, which this undoes.
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // At 96 units per inch, 8 points on a 600 dpi device become 8 * 96 / 600 = 1.28.
    result.setPointSizeF(font.pointSize * ReportUnits::perInch / deviceDpi);
    // Hinting would make glyph widths depend on the resolution.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    return result;
}

/*
 * Reads the logo picture and builds the file dialog filter that goes with it. The filter comes
 * from a fixed list of picture types, checked on each call against the formats Qt reports it can
 * read, so its entries depend on the image plugins present.
 */
#include "core/settings/CompanyLogo.h"

#include "core/text/TranslationTable.h"

#include <QImageReader>
#include <QStringList>

namespace {

struct PictureType
{
    const char* name;
    const char* format; // as QImageReader names it
    std::initializer_list<const char*> extensions;
};

// The order here is the order of the entries in the dialog.
const PictureType PictureTypes[] = {
    { QT_TRANSLATE_NOOP("TCLG", "APF pictures"), "apf", { "apf" } },
    { QT_TRANSLATE_NOOP("TCLG", "PNG pictures"), "png", { "png" } },
    { QT_TRANSLATE_NOOP("TCLG", "JPEG pictures"), "jpeg", { "jpg", "jpeg" } },
    { QT_TRANSLATE_NOOP("TCLG", "Bitmaps"), "bmp", { "bmp" } },
    { QT_TRANSLATE_NOOP("TCLG", "Icons"), "ico", { "ico" } },
    { QT_TRANSLATE_NOOP("TCLG", "Enhanced metafiles"), "emf", { "emf" } },
    { QT_TRANSLATE_NOOP("TCLG", "Metafiles"), "wmf", { "wmf" } },
};

} // namespace

QImage readCompanyLogo(const QString& fileName)
{
    QImageReader reader(fileName);
    // At 4 bytes a pixel, 256 MB hold 64 megapixels; a larger picture fails to read and gives a
    // null image.
    reader.setAllocationLimit(256); // MB: a 64-megapixel picture at most
    return reader.read();
}

QString companyLogoFilter(const TranslationTable& table)
{
    const QList<QByteArray> decodable = QImageReader::supportedImageFormats();
    QStringList all;
    QStringList entries;
    for (const PictureType& type : PictureTypes) {
        if (!decodable.contains(QByteArray(type.format)))
            continue;
        QStringList patterns;
        for (const char* extension : type.extensions)
            patterns.append(QStringLiteral("*.") + QLatin1String(extension));
        all.append(patterns);
        entries.append(
            table.text(type.name) + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    // This entry goes in front only now, since its patterns are gathered in the loop. With just
    // PNG and JPEG decodable its list is "*.png *.jpg *.jpeg".
    entries.prepend(table.text(QT_TRANSLATE_NOOP("TCLG", "All pictures")) + QStringLiteral(" (")
        + all.join(u' ') + u')');
    return entries.join(QStringLiteral(";;"));
}

#pragma once

#include <QImage>
#include <QString>

class TranslationTable;

// The picture of the company logo file; a null image when the file is
// missing or is no picture Qt can decode (never more than 64 megapixels).
QImage readCompanyLogo(const QString& fileName);

// The file types the logo dialog offers, as a file dialog filter: the
// designed list (APF, PNG, JPEG, bitmaps, icons, enhanced metafiles and
// metafiles) less the types Qt cannot decode here, each once, after an entry
// with all of them. The type names are the table's texts.
QString companyLogoFilter(const TranslationTable& table);

#pragma once

#include "core/report/export/MetafileRecorder.h"

// A page as a placeable Windows Metafile (WMF), its records made by libUEMF.
// The placeable header gives the sheet in logical units at the recorder's
// resolution (1440 a inch, the format's custom), and the window maps those
// units one to one. WMF has no Unicode: texts are EXTTEXTOUT records in
// Windows-1251 with a Russian font where they hold Cyrillic, in
// Windows-1252 with an ANSI font otherwise, each character with its advance.
// Coordinates are 16-bit. Pictures are 24-bit STRETCHDIB records.
class WmfRecorder final : public MetafileRecorder
{
public:
    WmfRecorder(QSize page, int dotsPerInch);

protected:
    void createPen(int object, const MetafilePen& pen) override;
    void createBrush(int object, const QColor& colour) override;
    void createFont(int object, const MetafileFont& font) override;
    void selectObject(int object) override;
    void saveState() override;
    void restoreState() override;
    void intersectClip(const QRect& clip) override;
    void setTextColour(const QColor& colour) override;
    void polyPolygon(const QList<QPolygon>& polygons) override;
    void polyline(const QPolygon& points) override;
    void textOut(QPoint origin, const QString& text, const QList<int>& advances,
        const MetafileFont& font) override;
    void stretchImage(const QRect& target, const QImage& image) override;
    QByteArray file(int objectCount) override;

private:
    // Appends a record made by libUEMF and frees it; a missing one (libUEMF
    // could not make it) fails the file.
    void append(char* record);

    QByteArray m_records;
    quint32 m_largestRecord = 0; // in 16-bit words
    bool m_failed = false;
};

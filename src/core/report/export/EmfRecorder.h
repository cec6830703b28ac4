#pragma once

#include "core/report/export/MetafileRecorder.h"

// A page as an Enhanced Metafile (EMF), its records made by libUEMF. The
// reference device is the page itself at the recorder's resolution, so one
// logical unit is one device unit and the frame is the sheet in 0.01 mm.
// Pens are geometric pens with their caps and joins; texts are
// EXTTEXTOUTW records in UTF-16 with each character's advance; pictures are
// 24-bit STRETCHDIBITS.
class EmfRecorder final : public MetafileRecorder
{
public:
    EmfRecorder(QSize page, int dotsPerInch);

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
    quint32 m_recordCount = 0;
    bool m_failed = false;
};

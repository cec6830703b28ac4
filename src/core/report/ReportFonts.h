#pragma once

#include "core/report/ReportModel.h"

#include <QFont>

class QPainter;

// The faces of the report. The layout names Tahoma and "MS Sans Serif";
// Tahoma is Windows' own and, elsewhere, Wine's metric-compatible Tahoma
// (Debian's fonts-wine); "MS Sans Serif", a bitmap face, is drawn with
// Microsoft Sans Serif on Windows and with Liberation Sans elsewhere (the
// same widths as Arial, which Microsoft Sans Serif follows closely). Every
// face has Cyrillic letters, and all are embedded in a PDF.
namespace ReportFonts {

// Loads the faces that are installed beside the system's font folders (once).
void load();

// The installed family for a family the layout names.
QString family(const QString& designed);

// The face a document written for other programs (a word processor, a
// spreadsheet) names for a face the layout names: Windows' own faces, with
// "Microsoft Sans Serif" for the bitmap face "MS Sans Serif", which those
// programs no longer draw.
QString documentFamily(const QString& designed);

// The font for a painter whose units are layout units (1/96 inch) on any
// device: the size in points holds whatever the device's resolution.
QFont font(const ReportFont& font, const QPainter& painter);

} // namespace ReportFonts

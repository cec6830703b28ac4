/*
 * Reduces a page to a palette of at most 256 colours and encodes it with giflib, whose output goes
 * straight to the device. writeGif() is the callback for one page: it builds the colour map,
 * writes the screen and image descriptors, then the rows from top to bottom, and closes the file.
 */
#include "core/report/export/GifExport.h"

#include "core/report/export/PageExport.h"

#include <QHash>
#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <gif_lib.h>
#include <memory>
#include <vector>

namespace {

// A GIF pixel is an index of at most 8 bits.
constexpr int gifColours = 256;

// The page in the colours it uses most, every other pixel in the nearest of
// them. No dithering: text keeps clean edges.
QImage indexed(const QImage& page)
{
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> uses;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++uses[line[x]];
    }
    std::vector<std::pair<qint64, QRgb>> ranked;
    // Counts are negated so that the ascending sort puts the most used colours first; equal counts
    // are ordered by colour value, so the hash's order does not matter.
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        ranked.emplace_back(-it.value(), it.key());
    // Pages with fewer colours keep them all; the end must not pass the list.
    const auto kept = ranked.begin() + std::min<std::ptrdiff_t>(ranked.size(), gifColours);
    std::partial_sort(ranked.begin(), kept, ranked.end());
    QList<QRgb> palette;
    for (auto it = ranked.begin(); it != kept; ++it)
        palette.append(it->second);
    return rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

int writeToDevice(GifFileType* gif, const GifByteType* data, int size)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    // giflib compares this count with the size it asked for, so a short write or -1 becomes its
    // error.
    return int(device->write(reinterpret_cast<const char*>(data), size));
}

struct CloseGif
{
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

bool writeGif(QIODevice& device, const QImage& page)
{
    QImage picture = indexed(page);
    // giflib's colour maps hold a power of two of colours.
    std::vector<GifColorType> colours(2);
    // Five colours give a map of 8, whose last three entries stay black and unused; a single
    // colour still gets a map of 2.
    while (colours.size() < size_t(picture.colorCount()))
        colours.resize(colours.size() * 2);
    for (int i = 0; i < picture.colorCount(); ++i) {
        const QRgb colour = picture.color(i);
        colours[size_t(i)] = { GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
            GifByteType(qBlue(colour)) };
    }
    const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(
        GifMakeMapObject(int(colours.size()), colours.data()), &GifFreeMapObject);
    int error = 0;
    // The device is handed over as UserData, where writeToDevice() finds it.
    std::unique_ptr<GifFileType, CloseGif> gif(EGifOpen(&device, writeToDevice, &error));
    if (!map || !gif)
        return false;
    const int width = picture.width();
    const int height = picture.height();
    // The screen descriptor must come before the image descriptor. The image has no map of its own
    // and uses the one given for the screen.
    bool written = EGifPutScreenDesc(gif.get(), width, height, 8, 0, map.get()) == GIF_OK
        && EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < height; ++y)
        written = EGifPutLine(gif.get(), picture.scanLine(y), width) == GIF_OK;
    // Closing writes the trailer.
    return EGifCloseFile(gif.release(), &error) == GIF_OK && written;
}

} // namespace

bool ExportToGif(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings)
{
    return writePagePictures(report, fileName, settings, writeGif);
}

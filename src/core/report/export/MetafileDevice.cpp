/*
 * Gives QPainter a device with the recorder's own size and resolution, so that one device unit is
 * one unit of the metafile. Painting on it goes through a single engine, made together with the
 * device and holding the same recorder, which must outlive both.
 */
#include "core/report/export/MetafileDevice.h"

#include "core/report/export/MetafilePaintEngine.h"
#include "core/report/export/MetafileRecorder.h"

#include <climits>

MetafileDevice::MetafileDevice(MetafileRecorder& recorder)
    : m_recorder(recorder)
    , m_engine(std::make_unique<MetafilePaintEngine>(recorder))
{
}

MetafileDevice::~MetafileDevice() = default;

QPaintEngine* MetafileDevice::paintEngine() const
{
    return m_engine.get();
}

int MetafileDevice::metric(PaintDeviceMetric metric) const
{
    const QSize page = m_recorder.page();
    const int dotsPerInch = m_recorder.dotsPerInch();
    switch (metric) {
    case PdmWidth:
        return page.width();
    case PdmHeight:
        return page.height();
    case PdmWidthMM:
        // 12240 units at 1440 an inch are 215.9 mm, reported as 216.
        return qRound(page.width() * 25.4 / dotsPerInch);
    case PdmHeightMM:
        return qRound(page.height() * 25.4 / dotsPerInch);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

#pragma once

#include <QPaintDevice>
#include <memory>

class MetafilePaintEngine;
class MetafileRecorder;

// A paint device the size of the recorder's page at its resolution, whose
// painter records what it draws as metafile records (MetafilePaintEngine).
class MetafileDevice : public QPaintDevice
{
public:
    explicit MetafileDevice(MetafileRecorder& recorder);
    ~MetafileDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    MetafileRecorder& m_recorder;
    std::unique_ptr<MetafilePaintEngine> m_engine;
};

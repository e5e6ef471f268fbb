#include "design_table.h"

#include <QBrush>
#include <QGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QSet>
#include <algorithm>
#include <utility>
#include <vector>

namespace picgen {
namespace {

using Blend = std::pair<QRgb, QRgb>;

constexpr int kTableSize = 256;

// A paint engine that draws nothing and keeps the colours that the painter's state asks for.
class ColourRecorder : public QPaintEngine {
public:
    ColourRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyPen) Record(state.pen().brush());
        if (state.state() & QPaintEngine::DirtyBrush) Record(state.brush());
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    QRgb ground = 0;
    std::vector<Blend> blends;

private:
    void Add(QRgb from, QRgb to) {
        const Blend blend{from | 0xff000000u, to | 0xff000000u};
        if (blend.first != blend.second && std::find(blends.begin(), blends.end(), blend) == blends.end())
            blends.push_back(blend);
    }
    void Record(const QBrush& brush) {
        if (brush.style() == Qt::NoBrush) return;
        if (const QGradient* gradient = brush.gradient()) {
            const QGradientStops stops = gradient->stops();
            for (qsizetype i = 0; i + 1 < stops.size(); ++i)
                Add(stops[i].second.rgb(), stops[i + 1].second.rgb());
            for (const QGradientStop& stop : stops) Add(ground, stop.second.rgb());
        } else {
            Add(ground, brush.color().rgb());
        }
    }
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(const QSize& size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &recorder; }
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }
    mutable ColourRecorder recorder;

private:
    QSize size_;
};

QRgb Mix(QRgb from, QRgb to, int step, int steps) {
    const auto channel = [&](int a, int b) { return (a * (steps - step) + b * step + steps / 2) / steps; };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

QList<QRgb> Table(const QList<QRgb>& kept, const std::vector<Blend>& blends, int steps) {
    QList<QRgb> table;
    QSet<QRgb> present;
    const auto add = [&](QRgb c) {
        if (!present.contains(c)) table << c, present.insert(c);
    };
    for (QRgb c : kept) add(c | 0xff000000u);
    for (const auto& [from, to] : blends)
        for (int step = 0; step <= steps; ++step) add(Mix(from, to, step, steps));
    return table;
}

}  // namespace

QList<QRgb> DesignTable(const std::function<void(QPainter&)>& draw, const QSize& size, QRgb ground,
                        const QList<QRgb>& kept) {
    RecordingDevice device(size);
    device.recorder.ground = ground;
    {
        QPainter p(&device);
        draw(p);
    }
    std::vector<Blend> blends = std::move(device.recorder.blends);
    blends.push_back({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int steps = std::min<int>(255, 512 / static_cast<int>(blends.size())); steps > 1; --steps)
        if (QList<QRgb> table = Table(kept, blends, steps); table.size() <= kTableSize) return table;
    return Table(kept, blends, 1).mid(0, kTableSize);
}

}  // namespace picgen

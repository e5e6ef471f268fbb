#include "indexed_image.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace picgen {
namespace {

constexpr int kTableSize = 256;

struct Count {
    QRgb colour;
    qint64 pixels;
};

int Channel(QRgb c, int channel) { return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c); }

// Splits the colour set into boxes, always the box with the widest channel range,
// and returns each box's pixel-weighted mean.
QList<QRgb> MedianCut(std::vector<Count> colours, int boxes) {
    using Box = std::vector<Count>;
    std::vector<Box> work{std::move(colours)};
    auto range = [](const Box& box, int& widest) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const Count& c : box)
                lo = std::min(lo, Channel(c.colour, ch)), hi = std::max(hi, Channel(c.colour, ch));
            if (hi - lo > best) best = hi - lo, widest = ch;
        }
        return best;
    };
    while (static_cast<int>(work.size()) < boxes) {
        int pick = -1, pickChannel = 0, pickRange = 0;
        for (std::size_t i = 0; i < work.size(); ++i) {
            int ch = 0;
            const int r = work[i].size() > 1 ? range(work[i], ch) : 0;
            if (r > pickRange) pick = static_cast<int>(i), pickChannel = ch, pickRange = r;
        }
        if (pick < 0) break;
        Box box = std::move(work[pick]);
        std::sort(box.begin(), box.end(), [&](const Count& a, const Count& b) {
            return Channel(a.colour, pickChannel) < Channel(b.colour, pickChannel);
        });
        qint64 total = 0, half = 0;
        for (const Count& c : box) total += c.pixels;
        std::size_t cut = 0;
        while (cut + 1 < box.size() && (half += box[cut].pixels) * 2 < total) ++cut;
        cut = std::clamp<std::size_t>(cut + 1, 1, box.size() - 1);
        work[pick] = Box(box.begin(), box.begin() + static_cast<std::ptrdiff_t>(cut));
        work.push_back(Box(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end()));
    }
    QList<QRgb> table;
    for (const Box& box : work) {
        qint64 r = 0, g = 0, b = 0, n = 0;
        for (const Count& c : box)
            r += qRed(c.colour) * c.pixels, g += qGreen(c.colour) * c.pixels, b += qBlue(c.colour) * c.pixels,
                n += c.pixels;
        table << qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
    return table;
}

}  // namespace

int NearestIndex(const QList<QRgb>& table, QRgb colour) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < table.size(); ++i) {
        const long dr = qRed(table[i]) - qRed(colour), dg = qGreen(table[i]) - qGreen(colour),
                   db = qBlue(table[i]) - qBlue(colour);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

QImage ToIndexed8(const QImage& picture, const QList<QRgb>& keep) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, qint64> histogram;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) ++histogram[rgb.pixel(x, y) | 0xff000000u];

    QList<QRgb> table;
    for (QRgb c : keep) table << (c | 0xff000000u);
    std::vector<Count> rest;
    for (const auto& [colour, pixels] : histogram)
        if (!table.contains(colour)) rest.push_back({colour, pixels});
    const int room = kTableSize - static_cast<int>(table.size());
    if (static_cast<int>(rest.size()) <= room) {
        for (const Count& c : rest) table << c.colour;
    } else {
        table << MedianCut(std::move(rest), room);
    }

    const QList<QRgb> chosen = table;
    while (table.size() < kTableSize) table << qRgb(0, 0, 0);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    // Clears the row padding too (fill() leaves it), as the bitmap file carries it.
    std::memset(indexed.bits(), 0, static_cast<std::size_t>(indexed.sizeInBytes()));
    std::map<QRgb, int> lookup;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y) | 0xff000000u;
            auto found = lookup.find(c);
            if (found == lookup.end()) found = lookup.emplace(c, NearestIndex(chosen, c)).first;
            indexed.setPixel(x, y, static_cast<uint>(found->second));
        }
    }
    return indexed;
}

}  // namespace picgen

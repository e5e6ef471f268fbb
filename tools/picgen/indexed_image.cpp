#include "indexed_image.h"

#include <cstring>
#include <map>

namespace picgen {
namespace {

constexpr QRgb kOpaque = 0xff000000u;
constexpr int kTableSize = 256;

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

QRgb ReducedColour(QRgb colour, const QList<QRgb>& table) {
    return table[NearestIndex(table, colour)] | kOpaque;
}

QImage ToIndexed8(const QImage& picture, const QList<QRgb>& table) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> full;
    for (QRgb c : table) full << (c | kOpaque);
    while (full.size() < kTableSize) full << qRgb(0, 0, 0);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(full);
    // Clears the row padding too (fill() leaves it), as the bitmap file carries it.
    std::memset(indexed.bits(), 0, static_cast<std::size_t>(indexed.sizeInBytes()));
    std::map<QRgb, int> lookup;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y) | kOpaque;
            auto found = lookup.find(c);
            if (found == lookup.end()) found = lookup.emplace(c, NearestIndex(full, c)).first;
            indexed.setPixel(x, y, static_cast<uint>(found->second));
        }
    }
    return indexed;
}

}  // namespace picgen

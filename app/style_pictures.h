#pragma once
// Parts of controls that the style draws the same every time, drawn once and then copied. A
// line edit repaints its whole widget, frame included, on every key and every move of its
// cursor, and a list's scroll bar repaints on every change of the list's length; the style
// draws the frame's rounded outline antialiased one pixel at a time and the scroll bar's
// groove as a gradient, which took more than the text. Only what the part covers opaquely is
// copied, and that comes out the same on any background; in the corners, where antialiasing
// lets the window behind show through, the style itself still draws.

#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;

namespace morx {

class StylePictures {
public:
    // The style's own drawing of the part into `area`.
    using Draw = std::function<void(const QRect& area, QPainter* painter)>;

    // Draws the part in `area` as `draw` would, through the picture kept under `key` (which
    // names everything the drawing depends on but the area's place) where that gives the same
    // pixels.
    void Paint(const QString& key, const QRect& area, QPainter* painter, const Draw& draw);

private:
    struct Picture {
        QPixmap pixels;   // the part as drawn on a transparent background, without its alpha
        int corner = -1;  // the side of the corner squares left to the style; -1: not to be copied
    };
    static Picture Make(const QSize& size, qreal ratio, const Draw& draw);

    QHash<QString, Picture> pictures_;
};

}  // namespace morx

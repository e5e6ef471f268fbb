#pragma once
// The platform's own style, with the designed colours kept where a style would draw its own,
// and one icon decoded more cheaply.

#include <QFont>
#include <QHash>
#include <QProxyStyle>

#include "app/style_pictures.h"

class QHeaderView;
class QStyleOptionHeader;

namespace morx {

// The platform's style for every control, with six exceptions:
//   - a chosen row of a list or tree is filled with the palette's selection colour and its
//     text drawn in the palette's selected-text colour, with or without the focus. The Windows
//     style paints a themed pale selection of its own instead, and a view whose delegate draws
//     its text in the palette's selected-text colour (white) would put it on that pale fill;
//   - a hint is drawn black on the designed pale yellow: the Windows style gives hints its
//     theme's colours, grey text on white;
//   - the menu bar's title that the keyboard is on (Alt, then the arrows) is drawn as an open
//     one, in the selection colour: the platform's style marks it only while its menu is open,
//     so that the keyboard's place in the menu bar could not be seen;
//   - a list's heading too long for its column is cut short with "…" where its header asks
//     for that; the toolkit's drawing clips it mid-letter;
//   - every menu bar asks its style, while it is constructed, for the icon of its overflow
//     button. The toolkit's style reads that icon from its own bundled PNG files but lets the
//     image reader detect their format, which loads every image plugin (and the JPEG library)
//     at start-up. This style hands out the same pictures decoded as PNG directly; anything it
//     cannot read it leaves to the platform's style;
//   - under Fusion, which draws them the same every time, a line edit's panel and a scroll
//     bar's groove are drawn once and copied (StylePictures): the same pixels at a fraction
//     of the cost of drawing them on every key.
class ProgramStyle : public QProxyStyle {
public:
    // `baseKey`: the style it passes everything to, by its factory key; the platform's by default.
    explicit ProgramStyle(const QString& baseKey = QString()) : QProxyStyle(baseKey) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // Whether the style draws a part the same whenever its option is the same: no animation.
    bool DrawsSameEveryTime() const;
    // What a part's drawing depends on besides its size and its own kind of option.
    static QString CommonKey(const QStyleOption& option);

    // A heading's text cut short to its room in the header's own font.
    struct HeadingKey {
        QString text;
        int room;
        Qt::TextElideMode mode;
        qreal dpi;
        QFont font;
        bool operator==(const HeadingKey&) const = default;
    };
    friend size_t qHash(const HeadingKey& key, size_t seed) noexcept;
    QString CutHeading(const QStyleOptionHeader& heading, const QHeaderView& header, int room) const;

    mutable StylePictures pictures_;
    mutable QHash<HeadingKey, QString> cutHeadings_;
};

}  // namespace morx

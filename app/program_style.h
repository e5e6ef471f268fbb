#pragma once
// The platform's own style, with one icon decoded more cheaply.

#include <QProxyStyle>

namespace morx {

// Every menu bar asks its style, while it is constructed, for the icon of its overflow button.
// The toolkit's style reads that icon from its own bundled PNG files but lets the image
// reader detect their format, which loads every image plugin (and the JPEG library) at
// start-up. This style hands out the same pictures decoded as PNG directly; anything it
// cannot read it leaves to the platform's style, which it passes everything else to.
class ProgramStyle : public QProxyStyle {
public:
    // `baseKey`: the style it passes everything to, by its factory key; the platform's by default.
    explicit ProgramStyle(const QString& baseKey = QString()) : QProxyStyle(baseKey) {}

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace morx

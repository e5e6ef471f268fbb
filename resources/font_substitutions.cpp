#include "resources/font_substitutions.h"

#include <QFont>
#include <QStringList>

namespace morx {

void InstallFontSubstitutions() {
    // clang-format off
    //                          named in the layouts      installed, first choice first
    QFont::insertSubstitutions("MS Sans Serif",     {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Tahoma",            {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman"});
    // clang-format on
}

QFont ProgramFont() {
    QFont font(QStringLiteral("MS Sans Serif"), 8);
#ifndef _WIN32
    font.setStyleStrategy(QFont::NoFontMerging);
#endif
    return font;
}

}  // namespace morx

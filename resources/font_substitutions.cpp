#include "resources/font_substitutions.h"

#include <QFont>
#include <QStringList>

namespace morx {

void InstallFontSubstitutions() {
    // clang-format off
#ifdef _WIN32
    // Segoe UI, the face of Windows' own windows since Vista, is the sans-serif last resort: a
    // face not found would otherwise come out in the system's serif default.
    //                          named in the layouts      outline faces of Windows, first choice first
    QFont::insertSubstitutions("MS Sans Serif",     {"Microsoft Sans Serif", "Tahoma", "Arial", "Segoe UI"});
    QFont::insertSubstitutions("Bookman Old Style", {"Georgia", "Times New Roman"});
    //                          named in the documents
    QFont::insertSubstitutions("Arial",             {"Tahoma", "Microsoft Sans Serif", "Segoe UI"});
#else
    //                          named in the layouts      installed, first choice first
    QFont::insertSubstitutions("MS Sans Serif",     {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Tahoma",            {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman"});
#endif
    // clang-format on
}

QFont ProgramFont() {
    QFont font(QStringLiteral("MS Sans Serif"), 8);
#ifdef _WIN32
    font.setStyleStrategy(QFont::ForceOutline);
#else
    font.setStyleStrategy(QFont::NoFontMerging);
#endif
    return font;
}

QFont WithFallbackFaces(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::NoFontMerging));
    return font;
}

}  // namespace morx

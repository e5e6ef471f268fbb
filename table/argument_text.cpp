#include "argument_text.h"

#include <cctype>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <utility>

#include "calc/utf8_text.h"

#ifndef _WIN32
#include <locale.h>
#include <wctype.h>
#endif

namespace morx::table {

namespace {

// On Windows the backslash separates a path's folders, and a path is shown as it was typed;
// elsewhere it is doubled, so that an escape cannot be mistaken for the argument's own text.
#ifdef _WIN32
constexpr bool kEscapesBackslash = false;
#else
constexpr bool kEscapesBackslash = true;
#endif

std::string Hex(const char* format, unsigned value) {
    char escape[12];
    std::snprintf(escape, sizeof escape, format, value);
    return escape;
}

}  // namespace

std::string Quoted(std::string_view argument) {
    std::string out = "'";
    std::size_t shown = 0;
    for (std::size_t at = 0; at < argument.size(); ++shown) {
        if (shown == kMostQuotedCharacters) return out + "'\u2026";

        const Utf8Character decoded = DecodeUtf8At(argument, at);
        if (decoded.length == 0) {
            out += Hex("\\x%02x", static_cast<unsigned char>(argument[at]));
            ++at;
            continue;
        }
        const char32_t c = decoded.character;
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\\' && kEscapesBackslash) {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            out += Hex("\\x%02x", static_cast<unsigned>(c));
        } else if (c >= 0x80 && c <= 0x9F) {
            out += Hex("\\u%04x", static_cast<unsigned>(c));
        } else {
            out.append(argument.substr(at, decoded.length));
        }
        at += decoded.length;
    }
    return out + "'";
}

std::optional<char32_t> OnlyCharacter(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const Utf8Character decoded = DecodeUtf8At(text, 0);
    if (decoded.length == 0 || decoded.length != text.size()) return std::nullopt;
    return decoded.character;
}

namespace {

#ifndef _WIN32
// The classes of Unicode, whatever the user's locale: the C.UTF-8 locale has them all.
locale_t UnicodeLocale() {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return unicode;
}
#endif

// Whether the character takes a place of its own on a line. A combining accent sits on the
// character before it: as a separator it would print "P=0\u0301960", a digit with an accent.
bool TakesAPlace(char32_t c) {
#ifndef _WIN32
    if (const locale_t unicode = UnicodeLocale()) {
        const locale_t previous = uselocale(unicode);
        const int width = wcwidth(static_cast<wchar_t>(c));
        uselocale(previous);
        return width > 0;
    }
#endif
    // The combining blocks of Unicode, where the system cannot tell.
    const std::pair<char32_t, char32_t> combining[] = {{0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},
                                                       {0x064B, 0x065F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
                                                       {0x20D0, 0x20FF}, {0x302A, 0x302F}, {0xFE20, 0xFE2F}};
    for (const auto& [first, last] : combining)
        if (c >= first && c <= last) return false;
    return true;
}

}  // namespace

bool CanSeparateDecimals(char32_t c) {
    if (!TakesAPlace(c)) return false;
    if (c == '+' || c == '-' || c == U'\u2212') return false;  // the signs, also the minus sign
    if (c < 0x80) return c > ' ' && c < 0x7F && !std::isalnum(static_cast<int>(c));
    // Blanks that the classes may count as printable (no-break spaces), and invisible marks.
    if (c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
        (c >= 0x205F && c <= 0x2064) || c == 0x3000 || c == 0xFEFF || c == 0xAD)
        return false;
#ifndef _WIN32
    if (const locale_t unicode = UnicodeLocale()) {
        const auto w = static_cast<wint_t>(c);
        return iswgraph_l(w, unicode) && !iswalnum_l(w, unicode) && !iswspace_l(w, unicode);
    }
#endif
    // Windows classifies a UTF-16 unit by Unicode; beyond it, only what is surely no letter.
    if (c > 0xFFFF) return false;
    const auto w = static_cast<wint_t>(c);
    return std::iswgraph(w) && !std::iswalnum(w) && !std::iswspace(w);
}

}  // namespace morx::table

#include "argument_text.h"

#include <cctype>
#include <cstdio>
#include <cwctype>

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
    for (std::size_t at = 0; at < argument.size();) {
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

bool CanSeparateDecimals(char32_t c) {
    if (c == '+' || c == '-' || c == U'\u2212') return false;  // the signs, also the minus sign
    if (c < 0x80) return c > ' ' && c < 0x7F && !std::isalnum(static_cast<int>(c));
    // Blanks that the classes may count as printable (no-break spaces), and invisible marks.
    if (c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
        (c >= 0x205F && c <= 0x2064) || c == 0x3000 || c == 0xFEFF || c == 0xAD)
        return false;
#ifndef _WIN32
    // The classes of Unicode, whatever the user's locale: the C.UTF-8 locale has them all.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (unicode) {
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

#pragma once
// Cuts an RTF document's bytes into tokens: group braces, control words with their
// parameters, control symbols (a hex escape with its byte), runs of plain text and single
// bytes of any other text.

#include <QByteArray>
#include <string_view>

namespace morx {

enum class RtfTokenKind { End, GroupOpen, GroupClose, Word, Symbol, PlainText, Byte };

struct RtfToken {
    RtfTokenKind kind = RtfTokenKind::End;
    std::string_view text;  // a word's name; a run of plain text
    bool hasParameter = false;
    int parameter = 0;  // a word's, clamped to 32 bits; a \'hh escape's byte, -1 when cut short
    char symbol = 0;    // the character after the backslash of a control symbol
    unsigned char byte = 0;
};

// Plain text that needs no decoding: printable ASCII other than RTF's three specials.
inline bool IsRtfPlainText(char c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}'; }

// The value of a hex digit; -1 for any other character.
inline int RtfHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class RtfTokens {
public:
    explicit RtfTokens(const QByteArray& rtf) : p_(rtf.constData()), end_(rtf.constData() + rtf.size()) {}

    // Throws RtfError for a control word or a parameter longer than RTF allows.
    RtfToken Next() {
        if (p_ >= end_) return {};
        const char c = *p_++;
        switch (c) {
            case '{':
                return {.kind = RtfTokenKind::GroupOpen, .text = {}};
            case '}':
                return {.kind = RtfTokenKind::GroupClose, .text = {}};
            case '\\':
                return Control();
            default:
                if (!IsRtfPlainText(c))
                    return {.kind = RtfTokenKind::Byte, .text = {}, .byte = static_cast<unsigned char>(c)};
                const char* start = p_ - 1;
                while (p_ < end_ && IsRtfPlainText(*p_)) ++p_;
                return {.kind = RtfTokenKind::PlainText, .text = std::string_view(start, p_ - start)};
        }
    }

    // The raw bytes of \binN, which follow the word: at most `length`, as many as there are.
    std::string_view TakeBytes(qsizetype length);
    // Whether the next token, after white space, begins with `prefix`.
    bool NextStartsWith(std::string_view prefix) const;

private:
    RtfToken Control();
    RtfToken ControlWord();
    int HexByte();

    const char* p_;
    const char* end_;
};

// A backslash at the very end of the document ends it.
inline RtfToken RtfTokens::Control() {
    if (p_ >= end_) return {};
    if (((*p_ >= 'a' && *p_ <= 'z') || (*p_ >= 'A' && *p_ <= 'Z'))) return ControlWord();
    const char symbol = *p_++;
    return {.kind = RtfTokenKind::Symbol,
            .text = {},
            .parameter = symbol == '\'' ? HexByte() : -1,
            .symbol = symbol};
}

// The two hex digits of \'hh; -1 when the escape is cut short.
inline int RtfTokens::HexByte() {
    int value = 0;
    for (int i = 0; i < 2; ++i) {
        const int digit = p_ < end_ ? RtfHexDigit(*p_) : -1;
        if (digit < 0) return -1;
        value = value * 16 + digit;
        ++p_;
    }
    return value;
}

}  // namespace morx

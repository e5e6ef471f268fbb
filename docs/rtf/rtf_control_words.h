#pragma once
// The RTF control words the reader acts on. Every other control word is ignored,
// which is how RTF lets older readers get along with newer documents.

#include <string_view>

namespace morx {

enum class RtfWord {
    Unknown,
    // Destinations whose content never reaches the text.
    SkippedDestination,
    FontTable,
    ColourTable,
    // Document and font table.
    Ansi,
    AnsiCodePage,
    DefaultFont,
    FontCharset,
    Red,
    Green,
    Blue,
    // Character formatting.
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    Superscript,
    Subscript,
    NoSuperSub,
    Font,
    FontSize,
    Colour,
    // Paragraph formatting.
    ParagraphDefaults,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineSpacingMultiple,
    TabStop,
    // Text.
    Paragraph,
    Page,
    Line,
    Tab,
    Character,  // a named character such as \emdash
    Unicode,
    UnicodeSkip,
    Binary,
};

struct RtfWordInfo {
    RtfWord word = RtfWord::Unknown;
    char16_t character = 0;  // for RtfWord::Character
};

RtfWordInfo LookUpRtfWord(std::string_view name);

}  // namespace morx

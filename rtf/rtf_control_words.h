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
    // Destinations the reader reads in its own way.
    Picture,
    FieldInstruction,
    Footnote,
    ListText,         // a list item's number or bullet, as written for readers without lists
    ShapePicture,     // \shppict: a picture in the writer's newer form
    NonShapePicture,  // \nonshppict: the same picture for older readers
    Shape,
    ShapeInstructions,
    ShapeName,
    ShapeValue,
    ShapeEdge,  // detail: the side, RtfSide
    // Document and font table.
    Ansi,
    AnsiCodePage,
    DefaultFont,
    Language,  // \deflang, \lang
    FontCharset,
    Red,
    Green,
    Blue,
    // Character formatting.
    Plain,
    Bold,
    Italic,
    Underline,  // detail: the RtfUnderline
    UnderlineNone,
    Background,  // \chcbpat, \highlight
    SmallCaps,
    Caps,
    Up,
    Down,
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
    TabKind,  // detail: the RtfTabKind of the next stop
    PageBreakBefore,
    ParagraphBackground,
    // Tables: detail is the side (RtfSide; for row borders 4 and 5 are the inside ones),
    // the border style, the merge or the alignment.
    InTable,
    RowDefaults,
    RowLeft,
    RowGap,
    RowAlignment,
    RowPadding,
    RowBorder,
    CellBorder,
    ParagraphBorder,
    BorderStyle,
    BorderWidth,
    BorderColour,
    CellPadding,
    CellBackground,
    CellMerge,  // detail: 1 \clmgf, 2 \clmrg, 3 \clvmgf, 4 \clvmrg
    CellAlignment,
    CellEdge,
    Cell,
    Row,
    // Pictures.
    PictureKind,  // detail: the RtfPictureKind; 5 for a device-independent bitmap
    PictureWidth,
    PictureHeight,
    PictureWidthGoal,
    PictureHeightGoal,
    PictureScaleX,
    PictureScaleY,
    FootnoteMark,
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
    int detail = 0;          // which of the kinds above that share a word
};

RtfWordInfo LookUpRtfWord(std::string_view name);

}  // namespace morx

#pragma once
// The RTF control words the reader acts on. Every other control word is ignored,
// which is how RTF lets older readers get along with newer documents.

#include <string_view>
#include <variant>

#include "rtf/rtf_picture.h"
#include "rtf/rtf_state.h"
#include "rtf/rtf_table_definition.h"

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
    ShapeEdge,  // detail: the RtfSide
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
    TabKind,     // detail: the RtfTabKind of the next stop
    PageMargin,  // detail: the RtfSide
    PageBreakBefore,
    ParagraphBackground,
    // Tables: detail is the side (RtfSide, for a row's borders RtfRowEdge), the
    // RtfBorderStyle, the RtfCellMerge, the RtfCellAlignment or the row's RtfAlignment.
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
    CellMerge,
    CellAlignment,
    CellEdge,
    Cell,
    Row,
    // Pictures.
    PictureKind,  // detail: the RtfPictureFormat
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

// A row's borders: its four sides, then the lines between its rows and between its cells.
enum class RtfRowEdge { Top, Left, Bottom, Right, InsideHorizontal, InsideVertical };
// \clmgf, \clmrg: merged with the cells to the right; \clvmgf, \clvmrg: with those below.
struct RtfCellMerge {
    bool vertical = false;
    RtfMerge merge = RtfMerge::None;
};
// \pngblip, \jpegblip, \dibitmap and the rest: how the picture's data is encoded.
struct RtfPictureFormat {
    RtfPictureKind kind = RtfPictureKind::Unknown;
    bool deviceIndependent = false;  // a bitmap without its file header
};

// What a word says beyond its kind, for the kinds that several words share, each in the type
// its reader takes.
using RtfWordDetail =
    std::variant<std::monostate, RtfUnderline, RtfTabKind, RtfSide, RtfRowEdge, RtfBorderStyle, RtfCellMerge,
                 RtfCellAlignment, RtfAlignment, RtfPictureFormat>;

struct RtfWordInfo {
    RtfWord word = RtfWord::Unknown;
    char16_t character = 0;  // for RtfWord::Character
    RtfWordDetail detail{};

    // The detail of a word of one of the kinds above; the type's default for any other word.
    template <typename Detail>
    Detail DetailAs() const {
        const Detail* found = std::get_if<Detail>(&detail);
        return found ? *found : Detail{};
    }
};

RtfWordInfo LookUpRtfWord(std::string_view name);

// What a word builds, which says where the reader sends it: the document's tables and code
// pages, the text and its formatting, or one of the destinations read on their own.
enum class RtfWordGroup { Document, Character, Paragraph, Text, Table, Picture, Field, Note, List };
RtfWordGroup GroupOf(RtfWord word);

}  // namespace morx

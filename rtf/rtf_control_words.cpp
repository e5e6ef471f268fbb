#include "rtf/rtf_control_words.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace morx {
namespace {

struct Entry {
    std::string_view name;
    RtfWord word;
    char16_t character = 0;
    RtfWordDetail detail{};
};

constexpr RtfWord kSkip = RtfWord::SkippedDestination;
constexpr RtfWord kChar = RtfWord::Character;

// Sorted by name for the search below.
constexpr Entry kWords[] = {
    {"annotation", kSkip},
    {"ansi", RtfWord::Ansi},
    {"ansicpg", RtfWord::AnsiCodePage},
    {"atnauthor", kSkip},
    {"atnid", kSkip},
    {"b", RtfWord::Bold},
    {"bin", RtfWord::Binary},
    {"blue", RtfWord::Blue},
    {"box", RtfWord::ParagraphBorder},
    {"brdrb", RtfWord::ParagraphBorder},
    {"brdrcf", RtfWord::BorderColour},
    {"brdrdash", RtfWord::BorderStyle, 0, RtfBorderStyle::Dashed},
    {"brdrdb", RtfWord::BorderStyle, 0, RtfBorderStyle::Double},
    {"brdrdot", RtfWord::BorderStyle, 0, RtfBorderStyle::Dotted},
    {"brdrhair", RtfWord::BorderStyle, 0, RtfBorderStyle::Single},
    {"brdrl", RtfWord::ParagraphBorder},
    {"brdrnil", RtfWord::BorderStyle, 0, RtfBorderStyle::None},
    {"brdrnone", RtfWord::BorderStyle, 0, RtfBorderStyle::None},
    {"brdrr", RtfWord::ParagraphBorder},
    {"brdrs", RtfWord::BorderStyle, 0, RtfBorderStyle::Single},
    {"brdrsh", RtfWord::BorderStyle, 0, RtfBorderStyle::Single},
    {"brdrt", RtfWord::ParagraphBorder},
    {"brdrth", RtfWord::BorderStyle, 0, RtfBorderStyle::Single},
    {"brdrw", RtfWord::BorderWidth},
    {"bullet", kChar, 0x2022},
    {"caps", RtfWord::Caps},
    {"cbpat", RtfWord::ParagraphBackground},
    {"cell", RtfWord::Cell},
    {"cellx", RtfWord::CellEdge},
    {"cf", RtfWord::Colour},
    {"chcbpat", RtfWord::Background},
    {"chftn", RtfWord::FootnoteMark},
    {"clbrdrb", RtfWord::CellBorder, 0, kBottom},
    {"clbrdrl", RtfWord::CellBorder, 0, kLeft},
    {"clbrdrr", RtfWord::CellBorder, 0, kRight},
    {"clbrdrt", RtfWord::CellBorder, 0, kTop},
    {"clcbpat", RtfWord::CellBackground},
    {"clmgf", RtfWord::CellMerge, 0, RtfCellMerge{false, RtfMerge::First}},
    {"clmrg", RtfWord::CellMerge, 0, RtfCellMerge{false, RtfMerge::Continue}},
    {"clpadb", RtfWord::CellPadding, 0, kBottom},
    {"clpadl", RtfWord::CellPadding, 0, kLeft},
    {"clpadr", RtfWord::CellPadding, 0, kRight},
    {"clpadt", RtfWord::CellPadding, 0, kTop},
    {"clvertalb", RtfWord::CellAlignment, 0, RtfCellAlignment::Bottom},
    {"clvertalc", RtfWord::CellAlignment, 0, RtfCellAlignment::Centre},
    {"clvertalt", RtfWord::CellAlignment, 0, RtfCellAlignment::Top},
    {"clvmgf", RtfWord::CellMerge, 0, RtfCellMerge{true, RtfMerge::First}},
    {"clvmrg", RtfWord::CellMerge, 0, RtfCellMerge{true, RtfMerge::Continue}},
    {"colortbl", RtfWord::ColourTable},
    {"deff", RtfWord::DefaultFont},
    {"deflang", RtfWord::Language},
    {"dibitmap", RtfWord::PictureKind, 0, RtfPictureFormat{RtfPictureKind::Bitmap, true}},
    {"dn", RtfWord::Down},
    {"emdash", kChar, 0x2014},
    {"emfblip", RtfWord::PictureKind, 0, RtfPictureFormat{RtfPictureKind::Metafile}},
    {"emspace", kChar, 0x2003},
    {"endash", kChar, 0x2013},
    {"enspace", kChar, 0x2002},
    {"f", RtfWord::Font},
    {"fcharset", RtfWord::FontCharset},
    {"fi", RtfWord::FirstLineIndent},
    {"fldinst", RtfWord::FieldInstruction},
    {"fonttbl", RtfWord::FontTable},
    {"footer", kSkip},
    {"footerf", kSkip},
    {"footerl", kSkip},
    {"footerr", kSkip},
    {"footnote", RtfWord::Footnote},
    {"fs", RtfWord::FontSize},
    {"green", RtfWord::Green},
    {"header", kSkip},
    {"headerf", kSkip},
    {"headerl", kSkip},
    {"headerr", kSkip},
    {"highlight", RtfWord::Background},
    {"i", RtfWord::Italic},
    {"info", kSkip},
    {"intbl", RtfWord::InTable},
    {"jpegblip", RtfWord::PictureKind, 0, RtfPictureFormat{RtfPictureKind::Jpeg}},
    {"lang", RtfWord::Language},
    {"ldblquote", kChar, 0x201C},
    {"li", RtfWord::LeftIndent},
    {"line", RtfWord::Line},
    {"listtext", RtfWord::ListText},
    {"lquote", kChar, 0x2018},
    {"macpict", RtfWord::PictureKind, 0, RtfPictureFormat{RtfPictureKind::Metafile}},
    {"margb", RtfWord::PageMargin, 0, kBottom},
    {"margl", RtfWord::PageMargin, 0, kLeft},
    {"margr", RtfWord::PageMargin, 0, kRight},
    {"margt", RtfWord::PageMargin, 0, kTop},
    {"nestcell", RtfWord::Tab},  // a nested table's cells read as columns
    {"nestrow", RtfWord::Line},
    {"nonesttables", kSkip},  // nested tables written flat for older readers
    {"nonshppict", RtfWord::NonShapePicture},
    {"nosupersub", RtfWord::NoSuperSub},
    {"object", kSkip},
    {"page", RtfWord::Page},
    {"pagebb", RtfWord::PageBreakBefore},
    {"par", RtfWord::Paragraph},
    {"pard", RtfWord::ParagraphDefaults},
    {"pich", RtfWord::PictureHeight},
    {"pichgoal", RtfWord::PictureHeightGoal},
    {"picscalex", RtfWord::PictureScaleX},
    {"picscaley", RtfWord::PictureScaleY},
    {"pict", RtfWord::Picture},
    {"picw", RtfWord::PictureWidth},
    {"picwgoal", RtfWord::PictureWidthGoal},
    {"plain", RtfWord::Plain},
    {"pmmetafile", RtfWord::PictureKind, 0, RtfPictureFormat{RtfPictureKind::Metafile}},
    {"pngblip", RtfWord::PictureKind, 0, RtfPictureFormat{RtfPictureKind::Png}},
    {"pntext", RtfWord::ListText},
    {"qc", RtfWord::AlignCentre},
    {"qj", RtfWord::AlignJustify},
    {"ql", RtfWord::AlignLeft},
    {"qmspace", kChar, 0x2005},
    {"qr", RtfWord::AlignRight},
    {"rdblquote", kChar, 0x201D},
    {"red", RtfWord::Red},
    {"ri", RtfWord::RightIndent},
    {"row", RtfWord::Row},
    {"rquote", kChar, 0x2019},
    {"rxe", kSkip},
    {"sa", RtfWord::SpaceAfter},
    {"sb", RtfWord::SpaceBefore},
    {"scaps", RtfWord::SmallCaps},
    {"sect", RtfWord::Paragraph},
    {"shp", RtfWord::Shape},
    {"shpbottom", RtfWord::ShapeEdge, 0, kBottom},
    {"shpinst", RtfWord::ShapeInstructions},
    {"shpleft", RtfWord::ShapeEdge, 0, kLeft},
    {"shppict", RtfWord::ShapePicture},
    {"shpright", RtfWord::ShapeEdge, 0, kRight},
    {"shprslt", kSkip},  // the shape drawn for older readers: the shape itself is read
    {"shptop", RtfWord::ShapeEdge, 0, kTop},
    {"sl", RtfWord::LineSpacing},
    {"slmult", RtfWord::LineSpacingMultiple},
    {"sn", RtfWord::ShapeName},
    {"strike", RtfWord::Strike},
    {"stylesheet", kSkip},
    {"sub", RtfWord::Subscript},
    {"super", RtfWord::Superscript},
    {"sv", RtfWord::ShapeValue},
    {"tab", RtfWord::Tab},
    {"tc", kSkip},
    {"tqc", RtfWord::TabKind, 0, RtfTabKind::Centre},
    {"tqdec", RtfWord::TabKind, 0, RtfTabKind::Decimal},
    {"tqr", RtfWord::TabKind, 0, RtfTabKind::Right},
    {"trbrdrb", RtfWord::RowBorder, 0, RtfRowEdge::Bottom},
    {"trbrdrh", RtfWord::RowBorder, 0, RtfRowEdge::InsideHorizontal},
    {"trbrdrl", RtfWord::RowBorder, 0, RtfRowEdge::Left},
    {"trbrdrr", RtfWord::RowBorder, 0, RtfRowEdge::Right},
    {"trbrdrt", RtfWord::RowBorder, 0, RtfRowEdge::Top},
    {"trbrdrv", RtfWord::RowBorder, 0, RtfRowEdge::InsideVertical},
    {"trgaph", RtfWord::RowGap},
    {"trleft", RtfWord::RowLeft},
    {"trowd", RtfWord::RowDefaults},
    {"trpaddb", RtfWord::RowPadding, 0, kBottom},
    {"trpaddl", RtfWord::RowPadding, 0, kLeft},
    {"trpaddr", RtfWord::RowPadding, 0, kRight},
    {"trpaddt", RtfWord::RowPadding, 0, kTop},
    {"trqc", RtfWord::RowAlignment, 0, RtfAlignment::Centre},
    {"trql", RtfWord::RowAlignment, 0, RtfAlignment::Left},
    {"trqr", RtfWord::RowAlignment, 0, RtfAlignment::Right},
    {"tx", RtfWord::TabStop},
    {"txe", kSkip},
    {"u", RtfWord::Unicode},
    {"uc", RtfWord::UnicodeSkip},
    {"ul", RtfWord::Underline, 0, RtfUnderline::Single},
    {"uld", RtfWord::Underline, 0, RtfUnderline::Dotted},  // dotted
    {"uldash", RtfWord::Underline, 0, RtfUnderline::Dashed},
    {"uldashd", RtfWord::Underline, 0, RtfUnderline::Dashed},
    {"uldashdd", RtfWord::Underline, 0, RtfUnderline::Dashed},
    {"uldb", RtfWord::Underline, 0,
     RtfUnderline::Single},  // drawn single: the toolkit has no double underline
    {"ulhwave", RtfWord::Underline, 0, RtfUnderline::Wave},
    {"ulnone", RtfWord::UnderlineNone},
    {"ulth", RtfWord::Underline, 0, RtfUnderline::Single},
    {"ululdbwave", RtfWord::Underline, 0, RtfUnderline::Wave},
    {"ulw", RtfWord::Underline, 0, RtfUnderline::Single},
    {"ulwave", RtfWord::Underline, 0, RtfUnderline::Wave},
    {"up", RtfWord::Up},
    {"v", RtfWord::Hidden},
    {"wbitmap", RtfWord::PictureKind, 0,
     RtfPictureFormat{RtfPictureKind::Unknown}},  // a device-dependent bitmap: no format to decode it by
    {"wmetafile", RtfWord::PictureKind, 0, RtfPictureFormat{RtfPictureKind::Metafile}},
    {"xe", kSkip},
    {"zwj", kChar, 0x200D},
    {"zwnj", kChar, 0x200C},
};

static_assert(std::is_sorted(std::begin(kWords), std::end(kWords),
                             [](const Entry& a, const Entry& b) { return a.name < b.name; }));

// Where the words of each initial letter begin in the table (and, for 'z' + 1, where it
// ends): a word is looked for only among those of its own letter. Control words are
// the most frequent thing in RTF, so this search is on the reader's hottest path.
constexpr std::array<std::size_t, 27> kLetterStarts = [] {
    std::array<std::size_t, 27> starts{};
    std::size_t i = 0;
    for (int letter = 0; letter < 27; ++letter) {
        while (i < std::size(kWords) && kWords[i].name[0] < 'a' + letter) ++i;
        starts[letter] = i;
    }
    return starts;
}();

}  // namespace

RtfWordInfo LookUpRtfWord(std::string_view name) {
    if (name.empty() || name[0] < 'a' || name[0] > 'z') return {};
    const int letter = name[0] - 'a';
    const Entry* first = std::begin(kWords) + kLetterStarts[letter];
    const Entry* last = std::begin(kWords) + kLetterStarts[letter + 1];
    for (const Entry* it = first; it != last; ++it) {
        if (it->name == name) return {it->word, it->character, it->detail};
    }
    return {};
}

RtfWordGroup GroupOf(RtfWord word) {
    switch (word) {
        case RtfWord::Picture:
        case RtfWord::ShapePicture:
        case RtfWord::NonShapePicture:
        case RtfWord::Shape:
        case RtfWord::ShapeInstructions:
        case RtfWord::ShapeName:
        case RtfWord::ShapeValue:
        case RtfWord::ShapeEdge:
        case RtfWord::PictureKind:
        case RtfWord::PictureWidth:
        case RtfWord::PictureHeight:
        case RtfWord::PictureWidthGoal:
        case RtfWord::PictureHeightGoal:
        case RtfWord::PictureScaleX:
        case RtfWord::PictureScaleY:
            return RtfWordGroup::Picture;
        case RtfWord::FieldInstruction:
            return RtfWordGroup::Field;
        case RtfWord::Footnote:
        case RtfWord::FootnoteMark:
            return RtfWordGroup::Note;
        case RtfWord::ListText:
            return RtfWordGroup::List;
        case RtfWord::InTable:
        case RtfWord::RowDefaults:
        case RtfWord::RowLeft:
        case RtfWord::RowGap:
        case RtfWord::RowAlignment:
        case RtfWord::RowPadding:
        case RtfWord::RowBorder:
        case RtfWord::CellBorder:
        case RtfWord::ParagraphBorder:
        case RtfWord::BorderStyle:
        case RtfWord::BorderWidth:
        case RtfWord::BorderColour:
        case RtfWord::CellPadding:
        case RtfWord::CellBackground:
        case RtfWord::CellMerge:
        case RtfWord::CellAlignment:
        case RtfWord::CellEdge:
        case RtfWord::Cell:
        case RtfWord::Row:
            return RtfWordGroup::Table;
        case RtfWord::Plain:
        case RtfWord::Bold:
        case RtfWord::Italic:
        case RtfWord::Underline:
        case RtfWord::UnderlineNone:
        case RtfWord::Background:
        case RtfWord::SmallCaps:
        case RtfWord::Caps:
        case RtfWord::Up:
        case RtfWord::Down:
        case RtfWord::Strike:
        case RtfWord::Hidden:
        case RtfWord::Superscript:
        case RtfWord::Subscript:
        case RtfWord::NoSuperSub:
        case RtfWord::Font:
        case RtfWord::FontSize:
        case RtfWord::Colour:
            return RtfWordGroup::Character;
        case RtfWord::ParagraphDefaults:
        case RtfWord::AlignLeft:
        case RtfWord::AlignCentre:
        case RtfWord::AlignRight:
        case RtfWord::AlignJustify:
        case RtfWord::LeftIndent:
        case RtfWord::RightIndent:
        case RtfWord::FirstLineIndent:
        case RtfWord::SpaceBefore:
        case RtfWord::SpaceAfter:
        case RtfWord::LineSpacing:
        case RtfWord::LineSpacingMultiple:
        case RtfWord::TabStop:
        case RtfWord::TabKind:
        case RtfWord::PageBreakBefore:
        case RtfWord::ParagraphBackground:
            return RtfWordGroup::Paragraph;
        case RtfWord::Paragraph:
        case RtfWord::Page:
        case RtfWord::Line:
        case RtfWord::Tab:
        case RtfWord::Character:
        case RtfWord::Unicode:
        case RtfWord::UnicodeSkip:
        case RtfWord::Binary:
        case RtfWord::Unknown:
            return RtfWordGroup::Text;
        case RtfWord::SkippedDestination:
        case RtfWord::FontTable:
        case RtfWord::ColourTable:
        case RtfWord::Ansi:
        case RtfWord::AnsiCodePage:
        case RtfWord::DefaultFont:
        case RtfWord::Language:
        case RtfWord::FontCharset:
        case RtfWord::Red:
        case RtfWord::Green:
        case RtfWord::Blue:
        case RtfWord::PageMargin:
            break;
    }
    return RtfWordGroup::Document;
}

}  // namespace morx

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
    int detail = 0;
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
    {"brdrdash", RtfWord::BorderStyle, 0, 4},
    {"brdrdb", RtfWord::BorderStyle, 0, 2},
    {"brdrdot", RtfWord::BorderStyle, 0, 3},
    {"brdrhair", RtfWord::BorderStyle, 0, 1},
    {"brdrl", RtfWord::ParagraphBorder},
    {"brdrnil", RtfWord::BorderStyle, 0, 0},
    {"brdrnone", RtfWord::BorderStyle, 0, 0},
    {"brdrr", RtfWord::ParagraphBorder},
    {"brdrs", RtfWord::BorderStyle, 0, 1},
    {"brdrsh", RtfWord::BorderStyle, 0, 1},
    {"brdrt", RtfWord::ParagraphBorder},
    {"brdrth", RtfWord::BorderStyle, 0, 1},
    {"brdrw", RtfWord::BorderWidth},
    {"bullet", kChar, 0x2022},
    {"caps", RtfWord::Caps},
    {"cbpat", RtfWord::ParagraphBackground},
    {"cell", RtfWord::Cell},
    {"cellx", RtfWord::CellEdge},
    {"cf", RtfWord::Colour},
    {"chcbpat", RtfWord::Background},
    {"chftn", RtfWord::FootnoteMark},
    {"clbrdrb", RtfWord::CellBorder, 0, 2},
    {"clbrdrl", RtfWord::CellBorder, 0, 1},
    {"clbrdrr", RtfWord::CellBorder, 0, 3},
    {"clbrdrt", RtfWord::CellBorder, 0, 0},
    {"clcbpat", RtfWord::CellBackground},
    {"clmgf", RtfWord::CellMerge, 0, 1},
    {"clmrg", RtfWord::CellMerge, 0, 2},
    {"clpadb", RtfWord::CellPadding, 0, 2},
    {"clpadl", RtfWord::CellPadding, 0, 1},
    {"clpadr", RtfWord::CellPadding, 0, 3},
    {"clpadt", RtfWord::CellPadding, 0, 0},
    {"clvertalb", RtfWord::CellAlignment, 0, 2},
    {"clvertalc", RtfWord::CellAlignment, 0, 1},
    {"clvertalt", RtfWord::CellAlignment, 0, 0},
    {"clvmgf", RtfWord::CellMerge, 0, 3},
    {"clvmrg", RtfWord::CellMerge, 0, 4},
    {"colortbl", RtfWord::ColourTable},
    {"deff", RtfWord::DefaultFont},
    {"deflang", RtfWord::Language},
    {"dibitmap", RtfWord::PictureKind, 0, 5},
    {"dn", RtfWord::Down},
    {"emdash", kChar, 0x2014},
    {"emfblip", RtfWord::PictureKind, 0, 4},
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
    {"jpegblip", RtfWord::PictureKind, 0, 2},
    {"lang", RtfWord::Language},
    {"ldblquote", kChar, 0x201C},
    {"li", RtfWord::LeftIndent},
    {"line", RtfWord::Line},
    {"listtext", RtfWord::ListText},
    {"lquote", kChar, 0x2018},
    {"macpict", RtfWord::PictureKind, 0, 4},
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
    {"pmmetafile", RtfWord::PictureKind, 0, 4},
    {"pngblip", RtfWord::PictureKind, 0, 1},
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
    {"shpbottom", RtfWord::ShapeEdge, 0, 2},
    {"shpinst", RtfWord::ShapeInstructions},
    {"shpleft", RtfWord::ShapeEdge, 0, 1},
    {"shppict", RtfWord::ShapePicture},
    {"shpright", RtfWord::ShapeEdge, 0, 3},
    {"shprslt", kSkip},  // the shape drawn for older readers: the shape itself is read
    {"shptop", RtfWord::ShapeEdge, 0, 0},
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
    {"tqc", RtfWord::TabKind, 0, 1},
    {"tqdec", RtfWord::TabKind, 0, 3},
    {"tqr", RtfWord::TabKind, 0, 2},
    {"trbrdrb", RtfWord::RowBorder, 0, 2},
    {"trbrdrh", RtfWord::RowBorder, 0, 4},
    {"trbrdrl", RtfWord::RowBorder, 0, 1},
    {"trbrdrr", RtfWord::RowBorder, 0, 3},
    {"trbrdrt", RtfWord::RowBorder, 0, 0},
    {"trbrdrv", RtfWord::RowBorder, 0, 5},
    {"trgaph", RtfWord::RowGap},
    {"trleft", RtfWord::RowLeft},
    {"trowd", RtfWord::RowDefaults},
    {"trpaddb", RtfWord::RowPadding, 0, 2},
    {"trpaddl", RtfWord::RowPadding, 0, 1},
    {"trpaddr", RtfWord::RowPadding, 0, 3},
    {"trpaddt", RtfWord::RowPadding, 0, 0},
    {"trqc", RtfWord::RowAlignment, 0, 1},
    {"trql", RtfWord::RowAlignment, 0, 0},
    {"trqr", RtfWord::RowAlignment, 0, 2},
    {"tx", RtfWord::TabStop},
    {"txe", kSkip},
    {"u", RtfWord::Unicode},
    {"uc", RtfWord::UnicodeSkip},
    {"ul", RtfWord::Underline, 0, 1},
    {"uld", RtfWord::Underline, 0, 2},  // dotted
    {"uldash", RtfWord::Underline, 0, 3},
    {"uldashd", RtfWord::Underline, 0, 3},
    {"uldashdd", RtfWord::Underline, 0, 3},
    {"uldb", RtfWord::Underline, 0, 1},  // drawn single: the toolkit has no double underline
    {"ulhwave", RtfWord::Underline, 0, 4},
    {"ulnone", RtfWord::UnderlineNone},
    {"ulth", RtfWord::Underline, 0, 1},
    {"ululdbwave", RtfWord::Underline, 0, 4},
    {"ulw", RtfWord::Underline, 0, 1},
    {"ulwave", RtfWord::Underline, 0, 4},
    {"up", RtfWord::Up},
    {"v", RtfWord::Hidden},
    {"wbitmap", RtfWord::PictureKind, 0, 0},  // a device-dependent bitmap: no format to decode it by
    {"wmetafile", RtfWord::PictureKind, 0, 4},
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

}  // namespace morx

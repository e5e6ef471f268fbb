#include "docs/rtf/rtf_control_words.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace morx {
namespace {

struct Entry {
    std::string_view name;
    RtfWord word;
    char16_t character = 0;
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
    {"bullet", kChar, 0x2022},
    {"cell", RtfWord::Tab},  // table cells read as tab-separated columns
    {"cf", RtfWord::Colour},
    {"colortbl", RtfWord::ColourTable},
    {"deff", RtfWord::DefaultFont},
    {"emdash", kChar, 0x2014},
    {"emspace", kChar, 0x2003},
    {"endash", kChar, 0x2013},
    {"enspace", kChar, 0x2002},
    {"f", RtfWord::Font},
    {"fcharset", RtfWord::FontCharset},
    {"fi", RtfWord::FirstLineIndent},
    {"fldinst", kSkip},  // a field's instruction; only its result is shown
    {"fonttbl", RtfWord::FontTable},
    {"footer", kSkip},
    {"footerf", kSkip},
    {"footerl", kSkip},
    {"footerr", kSkip},
    {"footnote", kSkip},
    {"fs", RtfWord::FontSize},
    {"green", RtfWord::Green},
    {"header", kSkip},
    {"headerf", kSkip},
    {"headerl", kSkip},
    {"headerr", kSkip},
    {"i", RtfWord::Italic},
    {"info", kSkip},
    {"ldblquote", kChar, 0x201C},
    {"li", RtfWord::LeftIndent},
    {"line", RtfWord::Line},
    {"lquote", kChar, 0x2018},
    {"nonshppict", kSkip},
    {"nosupersub", RtfWord::NoSuperSub},
    {"object", kSkip},
    {"page", RtfWord::Page},
    {"par", RtfWord::Paragraph},
    {"pard", RtfWord::ParagraphDefaults},
    {"pict", kSkip},
    {"plain", RtfWord::Plain},
    {"qc", RtfWord::AlignCentre},
    {"qj", RtfWord::AlignJustify},
    {"ql", RtfWord::AlignLeft},
    {"qmspace", kChar, 0x2005},
    {"qr", RtfWord::AlignRight},
    {"rdblquote", kChar, 0x201D},
    {"red", RtfWord::Red},
    {"ri", RtfWord::RightIndent},
    {"row", RtfWord::Paragraph},  // the end of a table row ends its line
    {"rquote", kChar, 0x2019},
    {"rxe", kSkip},
    {"sa", RtfWord::SpaceAfter},
    {"sb", RtfWord::SpaceBefore},
    {"sect", RtfWord::Paragraph},
    {"shp", kSkip},
    {"sl", RtfWord::LineSpacing},
    {"slmult", RtfWord::LineSpacingMultiple},
    {"strike", RtfWord::Strike},
    {"stylesheet", kSkip},
    {"sub", RtfWord::Subscript},
    {"super", RtfWord::Superscript},
    {"tab", RtfWord::Tab},
    {"tc", kSkip},
    {"tx", RtfWord::TabStop},
    {"txe", kSkip},
    {"u", RtfWord::Unicode},
    {"uc", RtfWord::UnicodeSkip},
    {"ul", RtfWord::Underline},
    {"uld", RtfWord::Underline},
    {"uldash", RtfWord::Underline},
    {"uldb", RtfWord::Underline},
    {"ulnone", RtfWord::UnderlineNone},
    {"ulth", RtfWord::Underline},
    {"ulw", RtfWord::Underline},
    {"ulwave", RtfWord::Underline},
    {"v", RtfWord::Hidden},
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
        if (it->name == name) return {it->word, it->character};
    }
    return {};
}

}  // namespace morx

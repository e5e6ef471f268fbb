#include "docs/rtf/rtf_reader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "docs/rtf/rtf_code_pages.h"
#include "docs/rtf/rtf_control_words.h"
#include "docs/rtf/rtf_document_builder.h"
#include "docs/rtf/rtf_state.h"

namespace morx {
namespace {

// The byte cap bounds the work: any number of paragraphs and any nesting that fit in it are
// read. Control words and parameters are limited by RTF itself (32 letters, a 32-bit number).
// Tab stops and font names beyond their limits are dropped, not refused: every paragraph
// copies its tab stops, so their number must not grow with the document.
constexpr qsizetype kMaxWordLetters = 32;
constexpr int kMaxParameterDigits = 10;
constexpr qsizetype kMaxTabStops = 64;
constexpr qsizetype kMaxFontNameLength = 256;
constexpr int kMaxTwips = 31680;      // 22 inches, the largest page a word processor offers
constexpr int kMaxHalfPoints = 3276;  // 1638 points

enum class Destination { Text, Skipped, FontTable, ColourTable };

// The properties in force at a point of the document; a group's close restores those its
// open found.
struct GroupState {
    Destination destination = Destination::Text;
    RtfCharState character;
    RtfParagraphState paragraph;
    int unicodeSkip = 1;  // \uc: fallback characters that follow each \u
};

// The properties of GroupState one by one, as the undo log names them; 0 is the log's mark.
// \plain resets Font to Vertical, \pard Alignment to LineSpacingMultiple and the tab stops.
// The tab stops are a list: TabCount saves how many a group opened with, before it appended
// one, and TabStops saves the stops themselves, before the group cleared them.
enum class Property : std::uint8_t {
    Destination = 1,
    Font,
    HalfPoints,
    Colour,
    Bold,
    Italic,
    Underline,
    Strike,
    Hidden,
    Vertical,
    Alignment,
    LeftTwips,
    RightTwips,
    FirstLineTwips,
    BeforeTwips,
    AfterTwips,
    LineSpacing,
    LineSpacingMultiple,
    UnicodeSkip,
    TabCount,
    TabStops,
};

// Calls `use` with the field of `state` that `property` names (every property but the tab
// stops).
template <typename State, typename Use>
void WithField(State& state, Property property, Use&& use) {
    auto& ch = state.character;
    auto& para = state.paragraph;
    switch (property) {
        case Property::Destination:
            return use(state.destination);
        case Property::Font:
            return use(ch.font);
        case Property::HalfPoints:
            return use(ch.halfPoints);
        case Property::Colour:
            return use(ch.colour);
        case Property::Bold:
            return use(ch.bold);
        case Property::Italic:
            return use(ch.italic);
        case Property::Underline:
            return use(ch.underline);
        case Property::Strike:
            return use(ch.strike);
        case Property::Hidden:
            return use(ch.hidden);
        case Property::Vertical:
            return use(ch.vertical);
        case Property::Alignment:
            return use(para.alignment);
        case Property::LeftTwips:
            return use(para.leftTwips);
        case Property::RightTwips:
            return use(para.rightTwips);
        case Property::FirstLineTwips:
            return use(para.firstLineTwips);
        case Property::BeforeTwips:
            return use(para.beforeTwips);
        case Property::AfterTwips:
            return use(para.afterTwips);
        case Property::LineSpacing:
            return use(para.lineSpacing);
        case Property::LineSpacingMultiple:
            return use(para.lineSpacingMultiple);
        case Property::UnicodeSkip:
            return use(state.unicodeSkip);
        case Property::TabCount:
        case Property::TabStops:
            return;
    }
}

// WithField must name every field: these bindings stop compiling when a field is added to the
// states, until it has its Property (and its place in \plain's or \pard's range).
[[maybe_unused]] void EveryFieldHasItsProperty(const GroupState& state) {
    [[maybe_unused]] const auto& [destination, character, paragraph, unicodeSkip] = state;
    [[maybe_unused]] const auto& [font, halfPoints, colour, bold, italic, underline, strike, hidden,
                                  vertical] = character;
    [[maybe_unused]] const auto& [alignment, left, right, firstLine, before, after, lineSpacing, multiple,
                                  tabs] = paragraph;
}

// How to get back, at each group's close, the state that the group opened in. Opening a group
// pushes a mark; the first change of a property inside the group pushes the property's old
// value; the close undoes back to the mark. A level of nesting so costs one 32-bit slot, and
// one more for each property it changes; consecutive opens with no change between them share
// one mark, which counts them. Every slot takes bytes of the document to make: the log holds
// at most about three bytes for each (a tab stop appended at each level, 64 of them cleared).
//
// A slot holds a kind in its low 5 bits (0 for a mark), the form of its value in the next 2,
// and a signed value in the top 25 (a mark's count). A value too wide for them goes in the
// slot below; a list goes in the slots below, one element each, and the value is its length.
class UndoLog {
public:
    // No open group to restore: a change needs no record.
    bool Empty() const { return slots_.empty(); }

    void Open() {
        if (!slots_.empty() && KindOf(slots_.back()) == kMark && ValueOf(slots_.back()) < kMaxValue) {
            slots_.back() += std::uint32_t{1} << kValueShift;
        } else {
            slots_.push_back(Slot(kMark, Form::Inline, 1));
        }
    }

    // The value that the innermost group recorded for `kind` (a list's length), if it did.
    std::optional<int> Recorded(Property kind) const {
        for (std::size_t top = slots_.size(); top > 0;) {
            const std::uint32_t slot = slots_[top - 1];
            if (KindOf(slot) == kMark) break;
            if (KindOf(slot) == static_cast<int>(kind))
                return FormOf(slot) == Form::Wide ? static_cast<int>(slots_[top - 2]) : ValueOf(slot);
            top -= 1 + PayloadSlots(slot);
        }
        return std::nullopt;
    }

    void Record(Property kind, int value) {
        if (value >= kMinValue && value <= kMaxValue) {
            slots_.push_back(Slot(static_cast<int>(kind), Form::Inline, value));
        } else {
            slots_.push_back(static_cast<std::uint32_t>(value));
            slots_.push_back(Slot(static_cast<int>(kind), Form::Wide, 0));
        }
    }

    void Record(Property kind, std::span<const int> values) {
        for (const int value : values) slots_.push_back(static_cast<std::uint32_t>(value));
        slots_.push_back(Slot(static_cast<int>(kind), Form::List, static_cast<int>(values.size())));
    }

    // Closes the innermost group: calls undo(kind, values) for each of its records, newest
    // first, with the record's one value or its list.
    template <typename Undo>
    void Close(Undo&& undo) {
        while (KindOf(slots_.back()) != kMark) {
            const std::uint32_t slot = slots_.back();
            slots_.pop_back();
            const std::size_t payload = PayloadSlots(slot);
            const std::size_t start = slots_.size() - payload;
            int value = ValueOf(slot);
            static_assert(sizeof(int) == sizeof(std::uint32_t));
            const auto* stored = reinterpret_cast<const int*>(slots_.data() + start);
            undo(static_cast<Property>(KindOf(slot)),
                 FormOf(slot) == Form::Inline ? std::span<const int>(&value, 1) : std::span(stored, payload));
            slots_.resize(start);
        }
        if (ValueOf(slots_.back()) == 1) {
            slots_.pop_back();
        } else {
            slots_.back() -= std::uint32_t{1} << kValueShift;
        }
    }

private:
    enum class Form : std::uint32_t { Inline, Wide, List };
    static constexpr int kMark = 0;
    static constexpr int kKindBits = 5;
    static constexpr int kFormShift = kKindBits;
    static constexpr int kValueShift = kFormShift + 2;
    static constexpr int kMaxValue = (1 << (31 - kValueShift)) - 1;
    static constexpr int kMinValue = -kMaxValue - 1;
    static_assert(static_cast<int>(Property::TabStops) < (1 << kKindBits));

    static std::uint32_t Slot(int kind, Form form, int value) {
        return static_cast<std::uint32_t>(kind) | static_cast<std::uint32_t>(form) << kFormShift |
               static_cast<std::uint32_t>(value) << kValueShift;
    }
    static int KindOf(std::uint32_t slot) { return static_cast<int>(slot & ((1u << kKindBits) - 1)); }
    static Form FormOf(std::uint32_t slot) { return static_cast<Form>(slot >> kFormShift & 3u); }
    static int ValueOf(std::uint32_t slot) { return static_cast<std::int32_t>(slot) >> kValueShift; }
    static std::size_t PayloadSlots(std::uint32_t slot) {
        switch (FormOf(slot)) {
            case Form::Wide:
                return 1;
            case Form::List:
                return static_cast<std::size_t>(ValueOf(slot));
            default:
                return 0;
        }
    }

    std::vector<std::uint32_t> slots_;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Plain text that needs no decoding: printable ASCII other than RTF's three specials.
bool IsPlainText(char c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}'; }

class Reader {
public:
    Reader(const QByteArray& rtf, RtfDocumentBuilder& builder)
        : p_(rtf.constData()), end_(rtf.constData() + rtf.size()), builder_(builder) {}

    void Run() {
        while (p_ < end_ && !builder_.Done()) {
            const char c = *p_++;
            switch (c) {
                case '{':
                    OpenGroup();
                    break;
                case '}':
                    if (!CloseGroup()) return Finish();
                    break;
                case '\\':
                    Control();
                    break;
                default:
                    if (IsPlainText(c) && skipChars_ == 0 && state_.destination == Destination::Text) {
                        PlainRun(p_ - 1);
                    } else {
                        TextByte(static_cast<unsigned char>(c));
                    }
            }
        }
        Finish();  // a truncated document shows what it holds
    }

private:
    // Groups nest as deep as the byte cap allows; the undo log keeps what each one's close
    // restores. The document's own group needs none: its close ends the reading.
    void OpenGroup() {
        if (depth_ > 0) undo_.Open();
        ++depth_;
        skipChars_ = 0;
    }

    // Returns false when the document's outermost group closes; its state stays in force
    // for the last paragraph.
    bool CloseGroup() {
        if (state_.destination == Destination::FontTable) CommitFont();
        skipChars_ = 0;
        if (depth_ <= 1) return false;
        undo_.Close([this](Property property, std::span<const int> old) { Restore(property, old); });
        --depth_;
        return true;
    }

    // Every change of the state goes through here, so that the innermost open group records
    // what it changes, once.
    void Set(Property property, int value) {
        WithField(state_, property, [&](auto& field) {
            using Field = std::remove_reference_t<decltype(field)>;
            const Field changed = static_cast<Field>(value);
            if (field == changed) return;
            if (!undo_.Empty()) Remember(property, static_cast<int>(field));
            field = changed;
        });
    }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void Set(Property property, Enum value) { Set(property, static_cast<int>(value)); }

    // Records the old value of a property that the innermost group changes, unless it did before.
    void Remember(Property property, int old) {
        if (!undo_.Recorded(property)) undo_.Record(property, old);
    }

    // Sets the properties from `first` to `last` to their defaults, as \plain and \pard do.
    void Reset(Property first, Property last) {
        static const GroupState defaults;
        for (auto p = static_cast<int>(first); p <= static_cast<int>(last); ++p) {
            const auto property = static_cast<Property>(p);
            WithField(defaults, property, [&](const auto& field) { Set(property, static_cast<int>(field)); });
        }
    }

    void AppendTabStop(int twips) {
        QList<int>& stops = state_.paragraph.tabStopsTwips;
        if (stops.size() >= kMaxTabStops) return;
        if (!undo_.Empty() && !undo_.Recorded(Property::TabCount) && !undo_.Recorded(Property::TabStops))
            undo_.Record(Property::TabCount, static_cast<int>(stops.size()));
        stops.append(twips);
    }

    void ClearTabStops() {
        QList<int>& stops = state_.paragraph.tabStopsTwips;
        if (stops.isEmpty()) return;
        if (!undo_.Empty() && !undo_.Recorded(Property::TabStops)) {
            // The stops that the group opened with: those before any it appended.
            const qsizetype opened = undo_.Recorded(Property::TabCount).value_or(stops.size());
            if (opened > 0) undo_.Record(Property::TabStops, std::span<const int>(stops.constData(), opened));
        }
        stops = {};
    }

    void Restore(Property property, std::span<const int> old) {
        QList<int>& stops = state_.paragraph.tabStopsTwips;
        switch (property) {
            case Property::TabCount:
                stops.resize(old[0]);
                break;
            case Property::TabStops:
                stops = QList<int>(old.begin(), old.end());
                break;
            default:
                WithField(state_, property, [&](auto& field) {
                    field = static_cast<std::remove_reference_t<decltype(field)>>(old[0]);
                });
        }
    }

    void Finish() { builder_.Finish(state_.paragraph, state_.character); }

    void PlainRun(const char* start) {
        while (p_ < end_ && IsPlainText(*p_)) ++p_;
        if (!state_.character.hidden) builder_.AppendLatin1(start, p_ - start, state_.character);
    }

    // One byte of text, literal or from a \'hh escape.
    void TextByte(unsigned char byte) {
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (state_.destination) {
            case Destination::Skipped:
                return;
            case Destination::FontTable:
                if (byte == ';') {
                    CommitFont();
                } else if (byte >= 0x20 && fontName_.size() < kMaxFontNameLength) {
                    fontName_.append(QChar(DecodeCodePageByte(FontTableCodePage(), byte)));
                }
                return;
            case Destination::ColourTable:
                if (byte == ';') CommitColour();
                return;
            case Destination::Text:
                if (byte == '\t') {
                    Append(u'\t');
                } else if (byte >= 0x20) {
                    Append(DecodeCodePageByte(TextCodePage(), byte));
                }
                return;  // line ends and other control bytes carry no text in RTF
        }
    }

    void Append(char16_t c) {
        if (c == 0) return;  // \u0 and its like carry no character
        if (state_.destination == Destination::Text) {
            if (!state_.character.hidden) builder_.Append(QChar(c), state_.character);
        } else if (state_.destination == Destination::FontTable && fontName_.size() < kMaxFontNameLength) {
            fontName_.append(QChar(c));
        }
    }

    void Control() {
        if (p_ >= end_) return;
        if (IsLetter(*p_)) return ControlWord();
        const char symbol = *p_++;
        int hex = -1;
        if (symbol == '\'') hex = HexByte();
        if (skipChars_ > 0) {  // a control symbol counts as one fallback character
            --skipChars_;
            return;
        }
        switch (symbol) {
            case '\'':
                if (hex >= 0) TextByte(static_cast<unsigned char>(hex));
                break;
            case '\\':
            case '{':
            case '}':
                TextByte(static_cast<unsigned char>(symbol));
                break;
            case '~':
                Append(u'\u00A0');
                break;  // non-breaking space
            case '-':
                Append(u'\u00AD');
                break;  // optional hyphen
            case '_':
                Append(u'\u2011');
                break;  // non-breaking hyphen
            case '*':
                Set(Property::Destination, Destination::Skipped);
                break;  // a destination we need not know
            case '\r':
            case '\n':
                Paragraph(false);
                break;  // a backslash before a line end is a paragraph mark
            default:
                break;
        }
    }

    // The two hex digits of \'hh; -1 when the escape is cut short.
    int HexByte() {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            const int digit = p_ < end_ ? HexValue(*p_) : -1;
            if (digit < 0) return -1;
            value = value * 16 + digit;
            ++p_;
        }
        return value;
    }

    void ControlWord() {
        const char* start = p_;
        while (p_ < end_ && IsLetter(*p_)) {
            if (++p_ - start > kMaxWordLetters) {
                throw RtfError("Документ RTF повреждён: управляющее слово длиннее " +
                               std::to_string(kMaxWordLetters) + " букв");
            }
        }
        const std::string_view name(start, p_ - start);
        bool negative = false;
        if (p_ + 1 < end_ && *p_ == '-' && IsDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        bool hasParameter = false;
        long long value = 0;
        for (int digits = 0; p_ < end_ && IsDigit(*p_); ++digits, ++p_) {
            if (digits == kMaxParameterDigits) {
                throw RtfError("Документ RTF повреждён: числовой параметр длиннее " +
                               std::to_string(kMaxParameterDigits) + " цифр");
            }
            value = value * 10 + (*p_ - '0');
            hasParameter = true;
        }
        if (p_ < end_ && *p_ == ' ') ++p_;  // the space that ends a control word is part of it
        if (negative) value = -value;
        const int parameter = static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
        Word(LookUpRtfWord(name), hasParameter, parameter);
    }

    void Word(const RtfWordInfo& info, bool hasParameter, int parameter) {
        if (info.word == RtfWord::Binary) {  // raw bytes follow; they are never text
            p_ += std::min<qsizetype>(std::max(parameter, 0), end_ - p_);
        }
        if (skipChars_ > 0) {  // a control word counts as one fallback character
            --skipChars_;
            return;
        }
        if (state_.destination == Destination::Skipped) return;
        const bool on = !hasParameter || parameter != 0;
        switch (info.word) {
            case RtfWord::SkippedDestination:
                Set(Property::Destination, Destination::Skipped);
                break;
            case RtfWord::FontTable:
                Set(Property::Destination, Destination::FontTable);
                tableFont_ = -1;
                break;
            case RtfWord::ColourTable:
                Set(Property::Destination, Destination::ColourTable);
                colourSet_ = false;
                red_ = green_ = blue_ = 0;
                break;
            case RtfWord::Ansi:
                codePage_ = kCodePageLatin;
                break;
            case RtfWord::AnsiCodePage:
                codePage_ = parameter == kCodePageCyrillic ? kCodePageCyrillic : kCodePageLatin;
                break;
            case RtfWord::DefaultFont:
                builder_.SetDefaultFont(defaultFont_ = parameter);
                break;
            case RtfWord::FontCharset:
                if (state_.destination == Destination::FontTable) tableCharset_ = parameter;
                break;
            case RtfWord::Font:
                if (state_.destination == Destination::FontTable) {
                    CommitFont();
                    tableFont_ = parameter;
                    tableCharset_ = -1;
                } else {
                    Set(Property::Font, parameter);
                }
                break;
            case RtfWord::Red:
                SetComponent(red_, parameter);
                break;
            case RtfWord::Green:
                SetComponent(green_, parameter);
                break;
            case RtfWord::Blue:
                SetComponent(blue_, parameter);
                break;
            case RtfWord::Plain:
                Reset(Property::Font, Property::Vertical);
                break;
            case RtfWord::Bold:
                Set(Property::Bold, on);
                break;
            case RtfWord::Italic:
                Set(Property::Italic, on);
                break;
            case RtfWord::Underline:
                Set(Property::Underline, on);
                break;
            case RtfWord::UnderlineNone:
                Set(Property::Underline, false);
                break;
            case RtfWord::Strike:
                Set(Property::Strike, on);
                break;
            case RtfWord::Hidden:
                Set(Property::Hidden, on);
                break;
            case RtfWord::Superscript:
                Set(Property::Vertical, on ? RtfVertical::Superscript : RtfVertical::Normal);
                break;
            case RtfWord::Subscript:
                Set(Property::Vertical, on ? RtfVertical::Subscript : RtfVertical::Normal);
                break;
            case RtfWord::NoSuperSub:
                Set(Property::Vertical, RtfVertical::Normal);
                break;
            case RtfWord::FontSize:
                Set(Property::HalfPoints, hasParameter ? std::clamp(parameter, 2, kMaxHalfPoints) : 24);
                break;
            case RtfWord::Colour:
                Set(Property::Colour, std::max(parameter, 0));
                break;
            case RtfWord::ParagraphDefaults:
                Reset(Property::Alignment, Property::LineSpacingMultiple);
                ClearTabStops();
                break;
            case RtfWord::AlignLeft:
                Set(Property::Alignment, RtfAlignment::Left);
                break;
            case RtfWord::AlignCentre:
                Set(Property::Alignment, RtfAlignment::Centre);
                break;
            case RtfWord::AlignRight:
                Set(Property::Alignment, RtfAlignment::Right);
                break;
            case RtfWord::AlignJustify:
                Set(Property::Alignment, RtfAlignment::Justify);
                break;
            case RtfWord::LeftIndent:
                Set(Property::LeftTwips, std::clamp(parameter, 0, kMaxTwips));
                break;
            case RtfWord::RightIndent:
                Set(Property::RightTwips, std::clamp(parameter, 0, kMaxTwips));
                break;
            case RtfWord::FirstLineIndent:
                Set(Property::FirstLineTwips, std::clamp(parameter, -kMaxTwips, kMaxTwips));
                break;
            case RtfWord::SpaceBefore:
                Set(Property::BeforeTwips, std::clamp(parameter, 0, kMaxTwips));
                break;
            case RtfWord::SpaceAfter:
                Set(Property::AfterTwips, std::clamp(parameter, 0, kMaxTwips));
                break;
            case RtfWord::LineSpacing:
                Set(Property::LineSpacing, std::clamp(parameter, -kMaxTwips, kMaxTwips));
                break;
            case RtfWord::LineSpacingMultiple:
                Set(Property::LineSpacingMultiple, on);
                break;
            case RtfWord::TabStop:
                AppendTabStop(std::clamp(parameter, 0, kMaxTwips));
                break;
            case RtfWord::Paragraph:
                Paragraph(false);
                break;
            case RtfWord::Page:
                Paragraph(true);
                break;
            case RtfWord::Line:
                Append(u'\u2028');
                break;  // QTextDocument's line break within a paragraph
            case RtfWord::Tab:
                Append(u'\t');
                break;
            case RtfWord::Character:
                Append(info.character);
                break;
            case RtfWord::Unicode:
                Append(UnicodeCharacter(parameter));
                skipChars_ = state_.unicodeSkip;
                break;
            case RtfWord::UnicodeSkip:
                Set(Property::UnicodeSkip, std::max(parameter, 0));
                break;
            case RtfWord::Binary:
            case RtfWord::Unknown:
                break;
        }
    }

    // \u takes a signed 16-bit number, negative for the upper half of the range.
    static char16_t UnicodeCharacter(int value) {
        if (value < -32768 || value > 65535) return u'\uFFFD';
        return static_cast<char16_t>(value < 0 ? value + 65536 : value);
    }

    void Paragraph(bool pageBreak) {
        if (state_.destination != Destination::Text) return;
        builder_.EndParagraph(state_.paragraph, state_.character, pageBreak);
    }

    void SetComponent(int& component, int value) {
        if (state_.destination != Destination::ColourTable) return;
        component = std::clamp(value, 0, 255);
        colourSet_ = true;
    }

    void CommitColour() {
        builder_.AddColour(colourSet_ ? QColor(red_, green_, blue_) : QColor());
        colourSet_ = false;
        red_ = green_ = blue_ = 0;
    }

    void CommitFont() {
        if (tableFont_ >= 0) {
            builder_.AddFont(tableFont_, fontName_.trimmed());
            if (const int codePage = CodePageOfCharset(tableCharset_))
                fontCodePages_.insert(tableFont_, codePage);
        }
        tableFont_ = -1;
        fontName_.clear();
    }

    int FontTableCodePage() const {
        const int codePage = CodePageOfCharset(tableCharset_);
        return codePage ? codePage : codePage_;
    }

    int TextCodePage() const {
        const int font = state_.character.font >= 0 ? state_.character.font : defaultFont_;
        return fontCodePages_.value(font, codePage_);
    }

    const char* p_;
    const char* end_;
    RtfDocumentBuilder& builder_;
    GroupState state_;
    UndoLog undo_;         // what the close of each enclosing group restores
    qsizetype depth_ = 0;  // the number of enclosing groups
    int skipChars_ = 0;
    int codePage_ = kCodePageLatin;
    int defaultFont_ = -1;
    QHash<int, int> fontCodePages_;
    int tableFont_ = -1;
    int tableCharset_ = -1;
    QString fontName_;
    bool colourSet_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;
};

// Builds without an undo history and in one edit block, restoring the undo setting after.
// Outside an edit block every new paragraph would lay out the one before it (the cursor
// keeps its horizontal position), which costs far more than the paragraph itself.
class BuildSession {
public:
    explicit BuildSession(QTextDocument& document)
        : document_(document), enabled_(document.isUndoRedoEnabled()), cursor_(&document) {
        document_.setUndoRedoEnabled(false);
        cursor_.beginEditBlock();
    }
    ~BuildSession() {
        cursor_.endEditBlock();
        document_.setUndoRedoEnabled(enabled_);
    }
    BuildSession(const BuildSession&) = delete;
    BuildSession& operator=(const BuildSession&) = delete;

private:
    QTextDocument& document_;
    bool enabled_;
    QTextCursor cursor_;
};

void CheckRtf(const QByteArray& rtf) {
    if (!rtf.startsWith("{\\rtf")) throw RtfError("Документ не в формате RTF: он должен начинаться с {\\rtf");
    if (rtf.size() > kMaxRtfBytes) throw RtfError(RtfTooLargeText());
}

}  // namespace

std::string RtfTooLargeText() {
    return "Документ RTF слишком велик: больше " + std::to_string(kMaxRtfBytes / (1024 * 1024)) + " МБ";
}

QList<qsizetype> RtfPartStarts(const QByteArray& rtf) {
    CheckRtf(rtf);
    RtfPartPlanner planner;
    RtfDocumentBuilder builder(planner);
    Reader(rtf, builder).Run();
    return planner.PartStarts();
}

void ReadRtf(const QByteArray& rtf, QTextDocument& document, qsizetype firstBlock, qsizetype endBlock) {
    CheckRtf(rtf);
    document.clear();
    try {
        BuildSession session(document);
        RtfDocumentBuilder builder(document, firstBlock, endBlock);
        Reader(rtf, builder).Run();
    } catch (const RtfError&) {
        document.clear();
        throw;
    }
}

}  // namespace morx

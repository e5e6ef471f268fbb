#include "rtf/rtf_reader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rtf/rtf_code_pages.h"
#include "rtf/rtf_control_words.h"
#include "rtf/rtf_document_builder.h"
#include "rtf/rtf_links.h"
#include "rtf/rtf_picture.h"
#include "rtf/rtf_state.h"
#include "rtf/rtf_table_definition.h"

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
constexpr int kLanguageRussian = 1049;
// The text of a field's instruction, a list item's number and a shape property's name are
// short; what they hold past these is dropped.
constexpr qsizetype kMaxFieldInstruction = 2048;
constexpr qsizetype kMaxListText = 64;
constexpr qsizetype kMaxShapeName = 64;

// Where text goes: to the document, nowhere, a table of the header, a picture's data, a
// field's instruction, a list item's number (kept until it shows whether it holds anything),
// a shape's property name, or a shape (whose text is not shown).
enum class Destination {
    Text,
    Skipped,
    FontTable,
    ColourTable,
    Picture,
    FieldInstruction,
    ListText,
    ShapeName,
    Shape
};

// The properties in force at a point of the document; a group's close restores those its
// open found.
struct GroupState {
    Destination destination = Destination::Text;
    RtfCharState character;
    RtfParagraphState paragraph;
    int unicodeSkip = 1;  // \uc: fallback characters that follow each \u
    bool inNote = false;  // the text is a footnote's
};

// The properties of GroupState one by one, as the undo log names them; 0 is the log's mark.
// \plain resets Font to Vertical, \pard Alignment to ParagraphBackground and the tab stops.
// The tab stops are a list: TabCount saves how many a group opened with, before it appended
// one, and TabStops saves the stops themselves, before the group cleared them.
enum class Property : std::uint8_t {
    Destination = 1,
    Font,
    HalfPoints,
    Colour,
    Background,
    Bold,
    Italic,
    Underline,
    Strike,
    Hidden,
    Capitals,
    Raise,
    Vertical,
    Link,
    Alignment,
    LeftTwips,
    RightTwips,
    FirstLineTwips,
    BeforeTwips,
    AfterTwips,
    LineSpacing,
    LineSpacingMultiple,
    InTable,
    PageBreakBefore,
    ParagraphBackground,
    UnicodeSkip,
    Note,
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
        case Property::Background:
            return use(ch.background);
        case Property::Capitals:
            return use(ch.capitals);
        case Property::Raise:
            return use(ch.raise);
        case Property::Link:
            return use(ch.link);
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
        case Property::InTable:
            return use(para.inTable);
        case Property::PageBreakBefore:
            return use(para.pageBreakBefore);
        case Property::ParagraphBackground:
            return use(para.background);
        case Property::UnicodeSkip:
            return use(state.unicodeSkip);
        case Property::Note:
            return use(state.inNote);
        case Property::TabCount:
        case Property::TabStops:
            return;
    }
}

// WithField must name every field: these bindings stop compiling when a field is added to the
// states, until it has its Property (and its place in \plain's or \pard's range).
[[maybe_unused]] void EveryFieldHasItsProperty(const GroupState& state) {
    [[maybe_unused]] const auto& [destination, character, paragraph, unicodeSkip, inNote] = state;
    [[maybe_unused]] const auto& [font, halfPoints, colour, background, bold, italic, underline, strike,
                                  hidden, capitals, raise, vertical, link] = character;
    [[maybe_unused]] const auto& [alignment, left, right, firstLine, before, after, lineSpacing, multiple,
                                  inTable, pageBreakBefore, paragraphBackground, tabs] = paragraph;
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
        : p_(rtf.constData()), end_(rtf.constData() + rtf.size()), builder_(builder) {
        builder_.UseRowDefinition(&row_);
    }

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
                    if (IsPlainText(c) && skipChars_ == 0 && state_.destination == Destination::Text &&
                        textCodePage_ != kCodePageSymbol) {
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
        starred_ = false;
    }

    // Returns false when the document's outermost group closes; its state stays in force
    // for the last paragraph.
    bool CloseGroup() {
        if (state_.destination == Destination::FontTable) CommitFont();
        skipChars_ = 0;
        starred_ = false;
        if (depth_ <= 1) return false;
        ended_ = Destination::Text;
        noteEnded_ = false;
        undo_.Close([this](Property property, std::span<const int> old) { Restore(property, old); });
        const bool shapePictureEnds = depth_ == shapePictureDepth_;
        --depth_;
        // What a destination collected is used once its group has closed, in the group around it.
        switch (ended_) {
            case Destination::Picture:
                EndPicture();
                break;
            case Destination::FieldInstruction:
                EndFieldInstruction();
                break;
            case Destination::ListText:
                EndListText();
                break;
            default:
                break;
        }
        if (shapePictureEnds) EndShapePicture();
        if (noteEnded_) builder_.EndNote();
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
        Changed(property);
    }

    // What the builder or the reader itself keeps in step with a property.
    void Changed(Property property) {
        switch (property) {
            case Property::Font:
                UpdateTextCodePage();
                break;
            case Property::InTable:
                builder_.SetParagraphInTable(state_.paragraph.inTable);
                break;
            case Property::Note:
                if (state_.inNote) builder_.BeginNote();
                break;
            default:
                break;
        }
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

    void AppendTabStop(int packed) {
        QList<int>& stops = state_.paragraph.tabStopsTwips;
        if (stops.size() >= kMaxTabStops) return;
        if (!undo_.Empty() && !undo_.Recorded(Property::TabCount) && !undo_.Recorded(Property::TabStops))
            undo_.Record(Property::TabCount, static_cast<int>(stops.size()));
        stops.append(packed);
    }

    void ClearTabStops() {
        tabKind_ = RtfTabKind::Left;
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
            case Property::Destination:
                ended_ = state_.destination;
                state_.destination = static_cast<Destination>(old[0]);
                break;
            case Property::Note:
                noteEnded_ = state_.inNote;
                state_.inNote = old[0] != 0;
                break;
            default:
                WithField(state_, property, [&](auto& field) {
                    field = static_cast<std::remove_reference_t<decltype(field)>>(old[0]);
                });
                Changed(property);
        }
    }

    void Finish() { builder_.Finish(state_.paragraph, state_.character); }

    void PlainRun(const char* start) {
        while (p_ < end_ && IsPlainText(*p_)) ++p_;
        if (!state_.character.hidden) builder_.AppendLatin1(start, p_ - start, state_.character);
    }

    // One byte of text, literal or from a \'hh escape.
    void TextByte(unsigned char byte) {
        starred_ = false;
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (state_.destination) {
            case Destination::Skipped:
            case Destination::Shape:
                return;
            case Destination::Picture:
                if (const int digit = HexValue(static_cast<char>(byte)); digit >= 0)
                    picture_.AddHexDigit(digit);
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
            case Destination::FieldInstruction:
            case Destination::ListText:
            case Destination::ShapeName:
                if (byte == '\t') {
                    Append(u'\t');
                } else if (byte >= 0x20) {
                    Append(DecodeCodePageByte(textCodePage_, byte));
                }
                return;  // line ends and other control bytes carry no text in RTF
        }
    }

    void Append(char16_t c) {
        if (c == 0) return;  // \u0 and its like carry no character
        switch (state_.destination) {
            case Destination::Text:
                if (state_.character.hidden) return;
                if (textCodePage_ == kCodePageSymbol) c = DecodeSymbolCharacter(c);
                return builder_.Append(QChar(c), state_.character);
            case Destination::FontTable:
                if (fontName_.size() < kMaxFontNameLength) fontName_.append(QChar(c));
                return;
            case Destination::FieldInstruction:
                if (fieldInstruction_.size() < kMaxFieldInstruction) fieldInstruction_.append(QChar(c));
                return;
            case Destination::ListText:
                if (textCodePage_ == kCodePageSymbol) c = DecodeSymbolCharacter(c);
                if (!state_.character.hidden && listText_.size() < kMaxListText)
                    listText_.append({QChar(c), state_.character});
                return;
            case Destination::ShapeName:
                if (shapeName_.size() < kMaxShapeName) shapeName_.append(QChar(c));
                return;
            default:
                return;
        }
    }

    void Control() {
        if (p_ >= end_) return;
        if (IsLetter(*p_)) return ControlWord();
        const char symbol = *p_++;
        starred_ = false;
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
                // A destination that readers may skip: skipped unless its word is one read here.
                starredFrom_ = state_.destination;
                Set(Property::Destination, Destination::Skipped);
                starred_ = true;
                break;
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
        const bool afterStar = std::exchange(starred_, false);
        if (info.word == RtfWord::Binary) {  // raw bytes follow; they are never text, but may be a picture
            const qsizetype length = std::min<qsizetype>(std::max(parameter, 0), end_ - p_);
            if (state_.destination == Destination::Picture && skipChars_ == 0)
                picture_.data.append(p_, length);
            p_ += length;
        }
        if (skipChars_ > 0) {  // a control word counts as one fallback character
            --skipChars_;
            return;
        }
        if (state_.destination == Destination::Skipped) {
            if (!afterStar || !ReadStarred(info.word)) return;
            Set(Property::Destination, starredFrom_);  // read as the group around it reads
            if (state_.destination == Destination::Skipped) return;
        }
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
                SetCodePage(kCodePageLatin);
                break;
            case RtfWord::AnsiCodePage:
                SetCodePage(parameter == kCodePageCyrillic ? kCodePageCyrillic : kCodePageLatin);
                break;
            case RtfWord::Language:
                if (parameter == kLanguageRussian) builder_.SetDecimalSeparator(u',');
                break;
            case RtfWord::DefaultFont:
                builder_.SetDefaultFont(defaultFont_ = parameter);
                UpdateTextCodePage();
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
                Set(Property::Underline, on ? static_cast<RtfUnderline>(info.detail) : RtfUnderline::None);
                break;
            case RtfWord::UnderlineNone:
                Set(Property::Underline, RtfUnderline::None);
                break;
            case RtfWord::Background:
                Set(Property::Background, std::max(parameter, 0));
                break;
            case RtfWord::SmallCaps:
                Set(Property::Capitals, on ? RtfCapitals::Small : RtfCapitals::None);
                break;
            case RtfWord::Caps:
                Set(Property::Capitals, on ? RtfCapitals::All : RtfCapitals::None);
                break;
            case RtfWord::Up:
                Set(Property::Raise, hasParameter ? std::clamp(parameter, 0, kMaxHalfPoints) : 6);
                break;
            case RtfWord::Down:
                Set(Property::Raise, -(hasParameter ? std::clamp(parameter, 0, kMaxHalfPoints) : 6));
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
                Reset(Property::Alignment, Property::ParagraphBackground);
                ClearTabStops();
                break;
            case RtfWord::PageBreakBefore:
                Set(Property::PageBreakBefore, on);
                break;
            case RtfWord::ParagraphBackground:
                Set(Property::ParagraphBackground, std::max(parameter, 0));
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
                AppendTabStop(PackTabStop(std::clamp(parameter, 0, kMaxTwips), tabKind_));
                tabKind_ = RtfTabKind::Left;
                break;
            case RtfWord::TabKind:
                tabKind_ = static_cast<RtfTabKind>(info.detail);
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
            case RtfWord::FootnoteMark:
                if (state_.destination == Destination::Text && !state_.character.hidden)
                    builder_.FootnoteMark(state_.character);
                break;
            case RtfWord::Footnote:
                // A note in a note is not one of the document's notes.
                if (state_.destination == Destination::Text && !state_.inNote) {
                    Set(Property::Destination, Destination::Text);
                    Set(Property::Note, true);
                } else {
                    Set(Property::Destination, Destination::Skipped);
                }
                break;
            case RtfWord::FieldInstruction:
                Set(Property::Destination, Destination::FieldInstruction);
                fieldInstruction_.clear();
                break;
            case RtfWord::ListText:
                if (state_.destination == Destination::Text) {
                    Set(Property::Destination, Destination::ListText);
                    listText_.clear();
                }
                break;
            case RtfWord::Binary:
            case RtfWord::Unknown:
                break;
            default:
                TableWord(info, parameter);
                PictureWord(info, parameter);
                break;
        }
    }

    // The starred destinations that are read rather than skipped.
    static bool ReadStarred(RtfWord word) {
        switch (word) {
            case RtfWord::FieldInstruction:
            case RtfWord::Footnote:
            case RtfWord::ShapePicture:
            case RtfWord::ShapeInstructions:
                return true;
            default:
                return false;
        }
    }

    // The words that define a table row, and the ends of cells and rows.
    void TableWord(const RtfWordInfo& info, int parameter) {
        const int side = info.detail;
        switch (info.word) {
            case RtfWord::InTable:
                Set(Property::InTable, true);
                break;
            case RtfWord::RowDefaults:
                row_ = {};
                cell_ = {};
                border_ = nullptr;
                break;
            case RtfWord::RowLeft:
                row_.leftTwips = std::clamp(parameter, -kMaxTwips, kMaxTwips);
                break;
            case RtfWord::RowGap:
                row_.gapTwips = std::clamp(parameter, 0, kMaxTwips);
                break;
            case RtfWord::RowAlignment:
                row_.alignment = side == 1   ? RtfAlignment::Centre
                                 : side == 2 ? RtfAlignment::Right
                                             : RtfAlignment::Left;
                break;
            case RtfWord::RowPadding:
                row_.padding[side] = std::clamp(parameter, 0, kMaxTwips);
                break;
            case RtfWord::RowBorder:
                border_ = side < 4    ? &row_.borders[side]
                          : side == 4 ? &row_.insideHorizontal
                                      : &row_.insideVertical;
                break;
            case RtfWord::CellBorder:
                border_ = &cell_.borders[side];
                break;
            case RtfWord::ParagraphBorder:
                border_ = nullptr;  // paragraphs' borders are not drawn
                break;
            case RtfWord::BorderStyle:
                if (border_) border_->style = static_cast<RtfBorderStyle>(info.detail);
                break;
            case RtfWord::BorderWidth:
                if (border_) border_->widthTwips = std::clamp(parameter, 0, kMaxTwips);
                break;
            case RtfWord::BorderColour:
                if (border_) border_->colour = std::max(parameter, 0);
                break;
            case RtfWord::CellPadding:
                cell_.padding[side] = std::clamp(parameter, 0, kMaxTwips);
                break;
            case RtfWord::CellBackground:
                cell_.background = std::max(parameter, 0);
                break;
            case RtfWord::CellMerge:
                if (info.detail <= 2) {
                    cell_.horizontal = info.detail == 1 ? RtfMerge::First : RtfMerge::Continue;
                } else {
                    cell_.vertical = info.detail == 3 ? RtfMerge::First : RtfMerge::Continue;
                }
                break;
            case RtfWord::CellAlignment:
                cell_.alignment = static_cast<RtfCellAlignment>(info.detail);
                break;
            case RtfWord::CellEdge:
                cell_.rightTwips = std::clamp(parameter, -kMaxTwips, 2 * kMaxTwips);
                if (row_.cells.size() < kMostRowCells) row_.cells.append(cell_);
                cell_ = {};
                border_ = nullptr;
                break;
            case RtfWord::Cell:
                if (state_.destination != Destination::Text) break;
                if (row_.cells.isEmpty()) {
                    Append(u'\t');  // a row without cell edges: its cells read as columns
                } else {
                    builder_.EndCell(state_.paragraph, state_.character);
                }
                break;
            case RtfWord::Row:
                if (state_.destination != Destination::Text) break;
                if (row_.cells.isEmpty()) {
                    Paragraph(false);
                } else {
                    builder_.EndRow(state_.paragraph, state_.character);
                }
                break;
            default:
                break;
        }
    }

    // Pictures, in the three forms writers put them in: a plain \pict; a \shppict, with the
    // same picture in \nonshppict for older readers; and a shape whose "pib" property holds it.
    void PictureWord(const RtfWordInfo& info, int parameter) {
        const bool inPicture = state_.destination == Destination::Picture;
        const int length = std::clamp(parameter, 0, 1 << 20);
        switch (info.word) {
            case RtfWord::Picture:
                if (state_.destination == Destination::Text) {
                    Set(Property::Destination, Destination::Picture);
                    picture_ = {};
                } else {
                    Set(Property::Destination, Destination::Skipped);
                }
                break;
            case RtfWord::PictureKind:
                if (!inPicture) break;
                picture_.deviceIndependentBitmap = info.detail == 5;
                picture_.kind =
                    info.detail == 5 ? RtfPictureKind::Bitmap : static_cast<RtfPictureKind>(info.detail);
                break;
            case RtfWord::PictureWidth:
                if (inPicture) picture_.width = length;
                break;
            case RtfWord::PictureHeight:
                if (inPicture) picture_.height = length;
                break;
            case RtfWord::PictureWidthGoal:
                if (inPicture) picture_.widthGoalTwips = std::min(length, kMaxTwips);
                break;
            case RtfWord::PictureHeightGoal:
                if (inPicture) picture_.heightGoalTwips = std::min(length, kMaxTwips);
                break;
            case RtfWord::PictureScaleX:
                if (inPicture) picture_.scaleX = std::clamp(parameter, 1, 1000);
                break;
            case RtfWord::PictureScaleY:
                if (inPicture) picture_.scaleY = std::clamp(parameter, 1, 1000);
                break;
            case RtfWord::ShapePicture:
                if (state_.destination == Destination::Text && shapePictureDepth_ < 0) {
                    shapePictureDepth_ = depth_;
                    shapePictureShown_ = false;
                    framePending_ = false;
                }
                break;
            case RtfWord::NonShapePicture:
                if (skipNonShape_) Set(Property::Destination, Destination::Skipped);
                skipNonShape_ = false;
                break;
            case RtfWord::Shape:
            case RtfWord::ShapeInstructions:
                if (state_.destination == Destination::Text || state_.destination == Destination::Shape) {
                    if (info.word == RtfWord::Shape) shapeEdges_ = {};
                    Set(Property::Destination, Destination::Shape);
                }
                break;
            case RtfWord::ShapeName:
                if (state_.destination == Destination::Shape) {
                    Set(Property::Destination, Destination::ShapeName);
                    shapeName_.clear();
                }
                break;
            case RtfWord::ShapeValue:
                // Of a shape's properties only its picture shows.
                if (state_.destination == Destination::Shape) {
                    Set(Property::Destination,
                        shapeName_ == u"pib" ? Destination::Text : Destination::Skipped);
                }
                break;
            case RtfWord::ShapeEdge:
                if (state_.destination == Destination::Shape)
                    shapeEdges_[info.detail] = std::clamp(parameter, -kMaxTwips, kMaxTwips);
                break;
            default:
                break;
        }
    }

    void EndPicture() {
        RtfPicture picture = std::move(picture_);
        picture_ = {};
        if (state_.destination != Destination::Text) return;
        // A shape's picture is shown at the shape's size unless it gives its own.
        if (picture.widthGoalTwips <= 0 && picture.heightGoalTwips <= 0) {
            const int width = shapeEdges_[kRight] - shapeEdges_[kLeft];
            const int height = shapeEdges_[kBottom] - shapeEdges_[kTop];
            if (width > 0 && height > 0) {
                picture.widthGoalTwips = std::min(width, kMaxTwips);
                picture.heightGoalTwips = std::min(height, kMaxTwips);
            }
        }
        if (shapePictureDepth_ >= 0 && depth_ >= shapePictureDepth_) {
            // A picture that cannot be shown waits for the older form that may follow.
            if (!picture.Showable()) {
                framePending_ = true;
                framePicture_ = std::move(picture);
                return;
            }
            shapePictureShown_ = true;
        }
        if (!state_.character.hidden) builder_.AppendPicture(picture, state_.character);
    }

    void EndShapePicture() {
        shapePictureDepth_ = -1;
        if (shapePictureShown_) {
            skipNonShape_ = true;
        } else if (framePending_) {
            skipNonShape_ = false;
            if (!NonShapePictureFollows() && !state_.character.hidden)
                builder_.AppendPicture(framePicture_, state_.character);
        }
        framePending_ = false;
        framePicture_ = {};
    }

    bool NonShapePictureFollows() const {
        const char* p = p_;
        while (p < end_ && (*p == ' ' || *p == '\r' || *p == '\n')) ++p;
        return std::string_view(p, end_ - p).starts_with("{\\nonshppict");
    }

    void EndFieldInstruction() {
        if (state_.destination != Destination::Text) return;
        const QString target = HyperlinkTarget(fieldInstruction_);
        fieldInstruction_.clear();
        // The field's result, in the group after the instruction, is the link's text.
        Set(Property::Link, target.isEmpty() ? 0 : builder_.AddLink(target));
    }

    // A list item's number or bullet shows; the empty one that some writers give headings
    // (a tab, a space) does not push the heading along.
    void EndListText() {
        const bool blank = std::all_of(listText_.begin(), listText_.end(), [](const auto& item) {
            return item.first.isSpace() || item.first == u'\t';
        });
        if (!blank && state_.destination == Destination::Text) {
            for (const auto& [c, state] : listText_) builder_.Append(c, state);
        }
        listText_.clear();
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
            UpdateTextCodePage();
        }
        tableFont_ = -1;
        fontName_.clear();
    }

    // A Russian document writes decimal commas, which its decimal tab stops line up; a
    // document says it is one by its code page or by its language.
    void SetCodePage(int codePage) {
        codePage_ = codePage;
        if (codePage == kCodePageCyrillic) builder_.SetDecimalSeparator(u',');
        UpdateTextCodePage();
    }

    void UpdateTextCodePage() { textCodePage_ = TextCodePage(); }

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
    int textCodePage_ = kCodePageLatin;  // the code page of the current font's bytes
    int defaultFont_ = -1;
    QHash<int, int> fontCodePages_;
    int tableFont_ = -1;
    int tableCharset_ = -1;
    QString fontName_;
    bool colourSet_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;

    bool starred_ = false;  // the last token was \*: a known destination's word may follow
    Destination starredFrom_ = Destination::Text;  // the destination \* was read in
    Destination ended_ = Destination::Text;        // the destination the group being closed ends
    bool noteEnded_ = false;                       // the group being closed ends a footnote

    RtfTabKind tabKind_ = RtfTabKind::Left;  // of the next tab stop

    RtfRowDefinition row_;         // the row the next table text goes to, as defined so far
    RtfCellDefinition cell_;       // the cell whose \cellx is still to come
    RtfBorder* border_ = nullptr;  // the border that \brdr words describe

    RtfPicture picture_;
    qsizetype shapePictureDepth_ = -1;  // the depth of the \shppict group being read
    bool shapePictureShown_ = false;
    bool framePending_ = false;  // its picture cannot be shown: the older form may replace it
    RtfPicture framePicture_;
    bool skipNonShape_ = false;        // the \shppict before showed its picture
    std::array<int, 4> shapeEdges_{};  // \shptop, \shpleft, \shpbottom, \shpright
    QString shapeName_;
    QString fieldInstruction_;
    QList<std::pair<QChar, RtfCharState>> listText_;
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

QList<qsizetype> ReadRtfFirstPart(const QByteArray& rtf, QTextDocument& document) {
    CheckRtf(rtf);
    document.clear();
    try {
        {
            BuildSession session(document);
            RtfPartPlanner planner;
            RtfDocumentBuilder builder(document, planner);
            Reader(rtf, builder).Run();
        }
        return {0};
    } catch (const RtfLongerThanOnePart&) {
        // Far longer than any written document: the parts are planned from the whole of it.
    } catch (const RtfError&) {
        document.clear();
        throw;
    }
    const QList<qsizetype> starts = RtfPartStarts(rtf);
    ReadRtf(rtf, document, 0, starts[1]);
    return starts;
}

}  // namespace morx

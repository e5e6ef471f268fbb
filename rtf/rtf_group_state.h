#pragma once
// The reader's state as RTF's groups nest it: where text goes, the character and paragraph
// properties in force, and the log that restores them when a group closes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "rtf/rtf_state.h"

namespace morx {

// Where text goes: to the document, nowhere, a table of the header, a picture's data, a
// field's instruction, a list item's number (kept until it shows whether it holds anything),
// a shape's property name, or a shape (whose text is not shown).
enum class RtfDestination {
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
struct RtfGroupState {
    RtfDestination destination = RtfDestination::Text;
    RtfCharState character;
    RtfParagraphState paragraph;
    int unicodeSkip = 1;  // \uc: fallback characters that follow each \u
    bool inNote = false;  // the text is a footnote's
};

// The properties of RtfGroupState one by one, as the undo log names them; 0 is the log's mark.
// \plain resets Font to Vertical, \pard Alignment to ParagraphBackground and the tab stops.
// The tab stops are a list: TabCount saves how many a group opened with, before it appended
// one, and TabStops saves the stops themselves, before the group cleared them.
enum class RtfProperty : std::uint8_t {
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
void WithField(State& state, RtfProperty property, Use&& use) {
    auto& ch = state.character;
    auto& para = state.paragraph;
    switch (property) {
        case RtfProperty::Destination:
            return use(state.destination);
        case RtfProperty::Font:
            return use(ch.font);
        case RtfProperty::HalfPoints:
            return use(ch.halfPoints);
        case RtfProperty::Colour:
            return use(ch.colour);
        case RtfProperty::Background:
            return use(ch.background);
        case RtfProperty::Capitals:
            return use(ch.capitals);
        case RtfProperty::Raise:
            return use(ch.raise);
        case RtfProperty::Link:
            return use(ch.link);
        case RtfProperty::Bold:
            return use(ch.bold);
        case RtfProperty::Italic:
            return use(ch.italic);
        case RtfProperty::Underline:
            return use(ch.underline);
        case RtfProperty::Strike:
            return use(ch.strike);
        case RtfProperty::Hidden:
            return use(ch.hidden);
        case RtfProperty::Vertical:
            return use(ch.vertical);
        case RtfProperty::Alignment:
            return use(para.alignment);
        case RtfProperty::LeftTwips:
            return use(para.leftTwips);
        case RtfProperty::RightTwips:
            return use(para.rightTwips);
        case RtfProperty::FirstLineTwips:
            return use(para.firstLineTwips);
        case RtfProperty::BeforeTwips:
            return use(para.beforeTwips);
        case RtfProperty::AfterTwips:
            return use(para.afterTwips);
        case RtfProperty::LineSpacing:
            return use(para.lineSpacing);
        case RtfProperty::LineSpacingMultiple:
            return use(para.lineSpacingMultiple);
        case RtfProperty::InTable:
            return use(para.inTable);
        case RtfProperty::PageBreakBefore:
            return use(para.pageBreakBefore);
        case RtfProperty::ParagraphBackground:
            return use(para.background);
        case RtfProperty::UnicodeSkip:
            return use(state.unicodeSkip);
        case RtfProperty::Note:
            return use(state.inNote);
        case RtfProperty::TabCount:
        case RtfProperty::TabStops:
            return;
    }
}

// WithField must name every field: these bindings stop compiling when a field is added to the
// states, until it has its RtfProperty (and its place in \plain's or \pard's range).
[[maybe_unused]] inline void EveryFieldHasItsProperty(const RtfGroupState& state) {
    [[maybe_unused]] const auto& [destination, character, paragraph, unicodeSkip, inNote] = state;
    [[maybe_unused]] const auto& [font, halfPoints, colour, background, bold, italic, underline, strike,
                                  hidden, capitals, raise, vertical, link, noteMarkOfTheBuilder] = character;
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
class RtfUndoLog {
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
    std::optional<int> Recorded(RtfProperty kind) const {
        for (std::size_t top = slots_.size(); top > 0;) {
            const std::uint32_t slot = slots_[top - 1];
            if (KindOf(slot) == kMark) break;
            if (KindOf(slot) == static_cast<int>(kind))
                return FormOf(slot) == Form::Wide ? static_cast<int>(slots_[top - 2]) : ValueOf(slot);
            top -= 1 + PayloadSlots(slot);
        }
        return std::nullopt;
    }

    void Record(RtfProperty kind, int value) {
        if (value >= kMinValue && value <= kMaxValue) {
            slots_.push_back(Slot(static_cast<int>(kind), Form::Inline, value));
        } else {
            slots_.push_back(static_cast<std::uint32_t>(value));
            slots_.push_back(Slot(static_cast<int>(kind), Form::Wide, 0));
        }
    }

    void Record(RtfProperty kind, std::span<const int> values) {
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
            undo(static_cast<RtfProperty>(KindOf(slot)),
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
    static_assert(static_cast<int>(RtfProperty::TabStops) < (1 << kKindBits));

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

}  // namespace morx

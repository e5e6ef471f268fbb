#include "rtf/rtf_formatting.h"

#include <algorithm>

#include "rtf/rtf_units.h"

namespace morx {
namespace {

constexpr int kMaxHalfPoints = 3276;  // 1638 points

// Enumerations and flags are kept as numbers in the group's state.
template <typename Value>
RtfPropertyChange Change(RtfProperty property, Value value) {
    return {property, static_cast<int>(value)};
}

}  // namespace

std::optional<RtfPropertyChange> RtfFormattingChange(const RtfWordInfo& info, bool hasParameter,
                                                     int parameter) {
    const bool on = !hasParameter || parameter != 0;
    switch (info.word) {
        case RtfWord::Bold:
            return Change(RtfProperty::Bold, on);
        case RtfWord::Italic:
            return Change(RtfProperty::Italic, on);
        case RtfWord::Underline:
            return Change(RtfProperty::Underline, on ? info.DetailAs<RtfUnderline>() : RtfUnderline::None);
        case RtfWord::UnderlineNone:
            return Change(RtfProperty::Underline, RtfUnderline::None);
        case RtfWord::Background:
            return Change(RtfProperty::Background, std::max(parameter, 0));
        case RtfWord::SmallCaps:
            return Change(RtfProperty::Capitals, on ? RtfCapitals::Small : RtfCapitals::None);
        case RtfWord::Caps:
            return Change(RtfProperty::Capitals, on ? RtfCapitals::All : RtfCapitals::None);
        case RtfWord::Up:
            return Change(RtfProperty::Raise, hasParameter ? std::clamp(parameter, 0, kMaxHalfPoints) : 6);
        case RtfWord::Down:
            return Change(RtfProperty::Raise, -(hasParameter ? std::clamp(parameter, 0, kMaxHalfPoints) : 6));
        case RtfWord::Strike:
            return Change(RtfProperty::Strike, on);
        case RtfWord::Hidden:
            return Change(RtfProperty::Hidden, on);
        case RtfWord::Superscript:
            return Change(RtfProperty::Vertical, on ? RtfVertical::Superscript : RtfVertical::Normal);
        case RtfWord::Subscript:
            return Change(RtfProperty::Vertical, on ? RtfVertical::Subscript : RtfVertical::Normal);
        case RtfWord::NoSuperSub:
            return Change(RtfProperty::Vertical, RtfVertical::Normal);
        case RtfWord::FontSize:
            return Change(RtfProperty::HalfPoints,
                          hasParameter ? std::clamp(parameter, 2, kMaxHalfPoints) : 24);
        case RtfWord::Colour:
            return Change(RtfProperty::Colour, std::max(parameter, 0));
        case RtfWord::PageBreakBefore:
            return Change(RtfProperty::PageBreakBefore, on);
        case RtfWord::ParagraphBackground:
            return Change(RtfProperty::ParagraphBackground, std::max(parameter, 0));
        case RtfWord::AlignLeft:
            return Change(RtfProperty::Alignment, RtfAlignment::Left);
        case RtfWord::AlignCentre:
            return Change(RtfProperty::Alignment, RtfAlignment::Centre);
        case RtfWord::AlignRight:
            return Change(RtfProperty::Alignment, RtfAlignment::Right);
        case RtfWord::AlignJustify:
            return Change(RtfProperty::Alignment, RtfAlignment::Justify);
        case RtfWord::LeftIndent:
            return Change(RtfProperty::LeftTwips, std::clamp(parameter, 0, kMaxTwips));
        case RtfWord::RightIndent:
            return Change(RtfProperty::RightTwips, std::clamp(parameter, 0, kMaxTwips));
        case RtfWord::FirstLineIndent:
            return Change(RtfProperty::FirstLineTwips, std::clamp(parameter, -kMaxTwips, kMaxTwips));
        case RtfWord::SpaceBefore:
            return Change(RtfProperty::BeforeTwips, std::clamp(parameter, 0, kMaxTwips));
        case RtfWord::SpaceAfter:
            return Change(RtfProperty::AfterTwips, std::clamp(parameter, 0, kMaxTwips));
        case RtfWord::LineSpacing:
            return Change(RtfProperty::LineSpacing, std::clamp(parameter, -kMaxTwips, kMaxTwips));
        case RtfWord::LineSpacingMultiple:
            return Change(RtfProperty::LineSpacingMultiple, on);
        default:
            return std::nullopt;
    }
}

}  // namespace morx

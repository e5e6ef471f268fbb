#pragma once
// The words that format the text and its paragraphs: each sets one property of the group's
// state to a value that the word and its parameter give, clamped to what a document can show.

#include <optional>

#include "rtf/rtf_control_words.h"
#include "rtf/rtf_group_state.h"

namespace morx {

struct RtfPropertyChange {
    RtfProperty property;
    int value;
};

// The change that a character or paragraph formatting word makes; none for any other word.
std::optional<RtfPropertyChange> RtfFormattingChange(const RtfWordInfo& info, bool hasParameter,
                                                     int parameter);

}  // namespace morx

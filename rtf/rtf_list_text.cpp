#include "rtf/rtf_list_text.h"

#include <algorithm>

namespace morx {
namespace {

// A number is short; what it holds past this is dropped.
constexpr qsizetype kMaxListText = 64;

}  // namespace

void RtfListText::Add(QChar c, const RtfCharState& state) {
    if (text_.size() < kMaxListText) text_.append({c, state});
}

RtfListText::Characters RtfListText::End() {
    Characters text = std::move(text_);
    text_.clear();
    const bool blank =
        std::all_of(text.begin(), text.end(), [](const auto& item) { return item.first.isSpace(); });
    return blank ? Characters{} : text;
}

}  // namespace morx

#include "rtf/rtf_notes.h"

#include <algorithm>

namespace morx {
namespace {

// The notes keep at most this much text, paragraph marks counted; what a document's notes hold
// past it is not shown.
constexpr qsizetype kMostNoteCharacters = 1024 * 1024;

}  // namespace

void RtfNotes::Begin() {
    collecting_ = true;
    spacePending_ = false;
    paragraphOpen_ = false;
}

void RtfNotes::End() {
    if (!collecting_) return;
    if (paragraphOpen_) runs_.append({{}, runs_.last().state, true, {}});
    collecting_ = false;
    paragraphOpen_ = false;
}

QString RtfNotes::MarkNumber() {
    if (!collecting_) ++count_;
    return QString::number(std::max(count_, 1));
}

void RtfNotes::Text(QStringView text, const RtfCharState& state) {
    if (spacePending_ && !text.isEmpty()) {
        spacePending_ = false;
        if (!text.front().isSpace()) Text(u" ", runs_.isEmpty() ? state : runs_.last().state);
    }
    if (characters_ + text.size() > kMostNoteCharacters) return;
    characters_ += text.size();
    if (!runs_.isEmpty() && !runs_.last().endsParagraph && runs_.last().state == state) {
        runs_.last().text += text;
    } else {
        runs_.append({text.toString(), state, false, {}});
    }
    paragraphOpen_ = true;
}

void RtfNotes::EndParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    if (characters_ >= kMostNoteCharacters) return;
    ++characters_;  // a mark counts as a character
    RtfParagraphState note = paragraph;
    note.inTable = false;
    note.pageBreakBefore = false;
    runs_.append({{}, mark, true, note});
    paragraphOpen_ = false;
}

QList<RtfNotes::Run> RtfNotes::Take() {
    QList<Run> runs = std::move(runs_);
    runs_.clear();
    return runs;
}

}  // namespace morx

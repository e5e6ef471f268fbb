#pragma once
// Lines of a table gathered in one buffer and handed to the stream some tens of kilobytes at
// a time: one stream call per batch instead of several for every field of every row.

#include <ostream>
#include <string>

namespace morx::table {

class LineBatch {
public:
    explicit LineBatch(std::ostream& out) : out_(out) { text_.reserve(kBatchSize + kBatchSize / 8); }

    // The line being written; EndLine closes it.
    std::string& text() { return text_; }
    void EndLine() {
        text_ += '\n';
        if (text_.size() >= kBatchSize) Flush();
    }
    // Hands on what is gathered; call it once more after the last line.
    void Flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr std::size_t kBatchSize = 32 * 1024;
    std::ostream& out_;
    std::string text_;
};

}  // namespace morx::table

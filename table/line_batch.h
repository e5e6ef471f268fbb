#pragma once
// Lines of a table gathered in one buffer and handed to the stream some tens of kilobytes at
// a time: one stream call per batch instead of several for every field of every row.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace morx::table {

// A node's number as the table's first column writes it.
class NodeNumber {
public:
    explicit NodeNumber(std::int32_t node)
        : end_(std::to_chars(digits_, digits_ + sizeof digits_, node).ptr) {}
    std::string_view text() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }

private:
    char digits_[12];
    char* end_;
};

class LineBatch {
public:
    explicit LineBatch(std::ostream& out) : out_(out) { text_.reserve(kBatchSize + kBatchSize / 8); }

    // One line of tab-separated fields, its length worked out first and the fields copied
    // in place.
    template <class... Fields>
    void AddLine(const Fields&... fields) {
        const std::string_view views[] = {std::string_view(fields)...};
        std::size_t size = sizeof...(Fields);  // the tabs and the line end
        for (std::string_view field : views) size += field.size();
        std::size_t at = text_.size();
        text_.resize(at + size);
        char* out = text_.data();
        for (std::string_view field : views) {
            // An empty field may have no data at all, and memcpy takes no null pointer.
            if (!field.empty()) std::memcpy(out + at, field.data(), field.size());
            at += field.size();
            out[at++] = '\t';
        }
        out[at - 1] = '\n';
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

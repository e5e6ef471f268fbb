#pragma once
// Lines of a table gathered in one buffer and handed to the stream some tens of kilobytes at
// a time: one stream call per batch instead of several for every field of every row.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "table_rows.h"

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

// The leading columns that are the same for every row of a node and fit (its number, its
// fit, captions), joined once for all of them.
class LeadingColumns {
public:
    // True for a row of another node or fit than the row before: the columns are set anew.
    bool Change(const RowView& row) {
        if (set_ && row.node == node_ && row.fit == fit_) return false;
        set_ = true;
        node_ = row.node;
        fit_ = row.fit;
        return true;
    }
    template <class... Fields>
    void Set(const Fields&... fields) {
        text_.clear();
        ((text_.append(std::string_view(fields)) += '\t'), ...);
        text_.pop_back();
    }
    std::string_view text() const { return text_; }

private:
    bool set_ = false;
    std::int32_t node_ = 0;
    Fit fit_ = Fit::n6;
    std::string text_;
};

class LineBatch {
public:
    explicit LineBatch(std::ostream& out)
        : out_(out), text_(std::make_unique_for_overwrite<char[]>(kBatchSize)), capacity_(kBatchSize) {}

    // One line of tab-separated fields, its length worked out first and the fields copied
    // in place; the batch goes out first when the line would not fit behind it.
    template <class... Fields>
    void AddLine(const Fields&... fields) {
        const std::size_t size = (std::string_view(fields).size() + ...) + sizeof...(Fields);
        if (size > capacity_ - used_) {
            Flush();
            if (size > capacity_) {  // a line longer than a whole batch
                text_ = std::make_unique_for_overwrite<char[]>(size);
                capacity_ = size;
            }
        }
        char* out = text_.get() + used_;
        ((out = Put(out, std::string_view(fields))), ...);
        out[-1] = '\n';  // in place of the last tab
        used_ += size;
    }
    // Hands on what is gathered; call it once more after the last line.
    void Flush() {
        out_.write(text_.get(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

private:
    // The field and a tab after it at `out`; the place after them.
    static char* Put(char* out, std::string_view field) {
        // An empty field may have no data at all, and memcpy takes no null pointer.
        if (!field.empty()) std::memcpy(out, field.data(), field.size());
        out += field.size();
        *out++ = '\t';
        return out;
    }

    static constexpr std::size_t kBatchSize = 32 * 1024;
    std::ostream& out_;
    std::unique_ptr<char[]> text_;  // the first `used_` of `capacity_` bytes hold the lines
    std::size_t capacity_;
    std::size_t used_ = 0;
};

}  // namespace morx::table

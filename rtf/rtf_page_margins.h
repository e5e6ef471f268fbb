#pragma once
// The margins of the page that a document is printed on, as the document sets them (\margl,
// \margr, \margt, \margb), kept with the QTextDocument it was read into.

#include <array>

#include "rtf/rtf_table_definition.h"

class QTextDocument;

namespace morx {

// A side that the document leaves unset has 2 cm, a word processor's usual margin.
constexpr int kDefaultPageMarginTwips = 1134;

// In twips, by RtfSide.
using RtfPageMargins = std::array<int, 4>;
constexpr RtfPageMargins kDefaultPageMargins{kDefaultPageMarginTwips, kDefaultPageMarginTwips,
                                             kDefaultPageMarginTwips, kDefaultPageMarginTwips};

void SetRtfPageMargins(QTextDocument& document, const RtfPageMargins& margins);
// The margins the reader kept with the document; the defaults for any other document.
RtfPageMargins RtfPageMarginsOf(const QTextDocument& document);

}  // namespace morx

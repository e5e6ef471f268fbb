#include "rtf/rtf_page_margins.h"

#include <QList>
#include <QTextDocument>
#include <QVariant>

namespace morx {
namespace {

// A property of the document object: the text's own formats stay as the toolkit reads them.
constexpr const char* kProperty = "rtfPageMarginsTwips";

}  // namespace

void SetRtfPageMargins(QTextDocument& document, const RtfPageMargins& margins) {
    document.setProperty(kProperty, QVariant::fromValue(QList<int>(margins.begin(), margins.end())));
}

RtfPageMargins RtfPageMarginsOf(const QTextDocument& document) {
    const QList<int> kept = document.property(kProperty).value<QList<int>>();
    if (kept.size() != 4) return kDefaultPageMargins;
    return {kept[0], kept[1], kept[2], kept[3]};
}

}  // namespace morx

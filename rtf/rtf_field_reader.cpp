#include "rtf/rtf_field_reader.h"

#include "rtf/rtf_links.h"

namespace morx {
namespace {

// An instruction is short; what it holds past this is dropped.
constexpr qsizetype kMaxFieldInstruction = 2048;

}  // namespace

void RtfFieldReader::Add(QChar c) {
    if (instruction_.size() < kMaxFieldInstruction) instruction_.append(c);
}

QString RtfFieldReader::End() {
    const QString target = HyperlinkTarget(instruction_);
    instruction_.clear();
    return target;
}

}  // namespace morx

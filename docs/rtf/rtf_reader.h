#pragma once
// A small RTF reader: turns the rich text that word processors write into a QTextDocument.
// It reads text, fonts, sizes, colours, bold, italic, underline, paragraph alignment,
// indents, spacing and tab stops, and decodes 8-bit text by the document's code page
// (Windows-1251 or Windows-1252). Pictures, objects, fields' instructions and the other
// destinations that carry no body text are skipped; nothing it reads is ever opened or run.

#include <QByteArray>
#include <stdexcept>

class QTextDocument;

namespace morx {

class RtfError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Replaces the document's content with the RTF in `rtf`. Throws RtfError for input that
// is not RTF, is over 32 MiB, or breaks RTF's own syntax limits (control words of at most
// 32 letters, parameters of at most 10 digits); the document is then left empty. Any
// number of paragraphs and any nesting that fit in 32 MiB are read. Any other malformed
// input is read as far as it makes sense, never crashing or hanging.
void ReadRtf(const QByteArray& rtf, QTextDocument& document);

}  // namespace morx

#pragma once
// A small RTF reader: turns the rich text that word processors write into a QTextDocument.
// It reads text, fonts, sizes, colours and backgrounds, bold, italic, underlines, capitals,
// raised and lowered text, paragraph alignment, indents, spacing, tab stops of every kind,
// page breaks, tables (cell widths, borders, merged cells), pictures (PNG, JPEG and bitmaps;
// a metafile shows its older copy or a grey frame), hyperlinks to web and mail addresses and
// footnotes (shown after the text), and decodes 8-bit text by the document's code page
// (Windows-1251 or Windows-1252) or the Symbol font's encoding. Objects, headers and the
// other destinations that carry no body text are skipped, and a field's instruction gives
// nothing but its link's address; nothing it reads is ever opened or run.

#include <QByteArray>
#include <QList>
#include <stdexcept>
#include <string>

class QTextDocument;

namespace morx {

class RtfError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The largest document read, and the text of the error for a larger one.
constexpr qsizetype kMaxRtfBytes = 32 * 1024 * 1024;
std::string RtfTooLargeText();

// Throws RtfError for input that is not RTF, is over kMaxRtfBytes, or breaks RTF's own syntax
// limits (control words of at most 32 letters, parameters of at most 10 digits). Any number
// of paragraphs and any nesting that fit in 32 MiB are read. Any other malformed input is
// read as far as it makes sense, never crashing or hanging.
//
// A document too long for the toolkit to lay out at once is shown in parts of whole text
// blocks (rtf/rtf_parts.h); a written document is one part. Returns the first block
// of every part, beginning with 0.
QList<qsizetype> RtfPartStarts(const QByteArray& rtf);

// Replaces the document's content with the text blocks firstBlock to endBlock - 1 of the
// RTF in `rtf` (endBlock -1: to the end), the whole document by default. On an error the
// document is left empty.
void ReadRtf(const QByteArray& rtf, QTextDocument& document, qsizetype firstBlock = 0,
             qsizetype endBlock = -1);

// What opening a document takes, in one reading of it: replaces the document's content with
// the document's first part and returns the first block of every part, as RtfPartStarts
// would. A document of several parts is read again, once to plan its parts and once up to
// the end of its first part. On an error the document is left empty.
QList<qsizetype> ReadRtfFirstPart(const QByteArray& rtf, QTextDocument& document);

}  // namespace morx

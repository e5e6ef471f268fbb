#include "rtf/rtf_document_tables.h"

#include <QColor>
#include <algorithm>

#include "rtf/rtf_document_builder.h"

namespace morx {
namespace {

// Font names beyond this length are cut, not refused.
constexpr qsizetype kMaxFontNameLength = 256;
constexpr int kLanguageRussian = 1049;

}  // namespace

// A Russian document writes decimal commas, which its decimal tab stops line up; a
// document says it is one by its code page or by its language.
void RtfDocumentTables::SetCodePage(int ansiCodePage) {
    codePage_ = ansiCodePage == kCodePageCyrillic ? kCodePageCyrillic : kCodePageLatin;
    if (codePage_ == kCodePageCyrillic) builder_.SetDecimalSeparator(u',');
}

void RtfDocumentTables::SetLanguage(int language) {
    if (language == kLanguageRussian) builder_.SetDecimalSeparator(u',');
}

void RtfDocumentTables::SetDefaultFont(int number) {
    defaultFont_ = number;
    builder_.SetDefaultFont(number);
}

int RtfDocumentTables::TextCodePage(int font) const {
    return fontCodePages_.value(font >= 0 ? font : defaultFont_, codePage_);
}

void RtfDocumentTables::BeginFont(int number) {
    EndFont();
    font_ = number;
    charset_ = -1;
}

void RtfDocumentTables::AddFontNameByte(unsigned char byte) {
    if (byte < 0x20) return;
    const int charsetCodePage = CodePageOfCharset(charset_);
    AddFontNameCharacter(QChar(DecodeCodePageByte(charsetCodePage ? charsetCodePage : codePage_, byte)));
}

void RtfDocumentTables::AddFontNameCharacter(QChar c) {
    if (fontName_.size() < kMaxFontNameLength) fontName_.append(c);
}

void RtfDocumentTables::EndFont() {
    if (font_ >= 0) {
        builder_.AddFont(font_, fontName_.trimmed());
        if (const int codePage = CodePageOfCharset(charset_)) fontCodePages_.insert(font_, codePage);
    }
    font_ = -1;
    fontName_.clear();
}

void RtfDocumentTables::BeginColourTable() {
    colourSet_ = false;
    std::fill(std::begin(rgb_), std::end(rgb_), 0);
}

void RtfDocumentTables::SetColourComponent(int component, int value) {
    rgb_[component] = std::clamp(value, 0, 255);
    colourSet_ = true;
}

void RtfDocumentTables::EndColour() {
    builder_.AddColour(colourSet_ ? QColor(rgb_[0], rgb_[1], rgb_[2]) : QColor());
    BeginColourTable();
}

}  // namespace morx

#pragma once
// The document's font and colour tables and its code pages: what the reader reads in the
// \fonttbl and \colortbl groups and the header goes to the builder entry by entry, and the
// code page of each font's bytes is kept for decoding the text.

#include <QHash>
#include <QString>

#include "rtf/rtf_code_pages.h"

namespace morx {

class RtfDocumentBuilder;

class RtfDocumentTables {
public:
    explicit RtfDocumentTables(RtfDocumentBuilder& builder) : builder_(builder) {}

    void SetCodePage(int ansiCodePage);
    void SetLanguage(int language);
    void SetDefaultFont(int number);
    // The code page of the bytes of text in font `font` (-1: the default font).
    int TextCodePage(int font) const;

    void BeginFontTable() { font_ = -1; }
    // \fN in the font table: the entry that the name after it belongs to.
    void BeginFont(int number);
    void SetFontCharset(int charset) { charset_ = charset; }
    void AddFontNameByte(unsigned char byte);
    void AddFontNameCharacter(QChar c);
    // Ends the font table's entry, at its semicolon or at the close of its group.
    void EndFont();

    void BeginColourTable();
    // \red, \green or \blue (0, 1, 2) of the colour table's entry.
    void SetColourComponent(int component, int value);
    // Ends the colour table's entry at its semicolon; an entry without components is the
    // text's own colour.
    void EndColour();

private:
    RtfDocumentBuilder& builder_;
    int codePage_ = kCodePageLatin;
    int defaultFont_ = -1;
    QHash<int, int> fontCodePages_;
    int font_ = -1;     // the font table's entry being read
    int charset_ = -1;  // its character set
    QString fontName_;
    bool colourSet_ = false;
    int rgb_[3] = {0, 0, 0};
};

}  // namespace morx

#pragma once
// Windows code pages for the 8-bit bytes of RTF text (\'hh escapes and raw bytes).

namespace morx {

// The code pages the reader knows; any other \ansicpg falls back to Windows-1252,
// the code page that RTF assumes when a document names none.
inline constexpr int kCodePageLatin = 1252;
inline constexpr int kCodePageCyrillic = 1251;
// The Symbol font's own encoding (\fcharset2), Windows' code page number for it.
inline constexpr int kCodePageSymbol = 42;

// The UTF-16 character of a byte in the given code page. Bytes below 0x80 are ASCII;
// bytes that the code page leaves undefined give U+FFFD.
char16_t DecodeCodePageByte(int codePage, unsigned char byte);

// A character of a Symbol font given as Unicode: the private-use characters that stand for
// its glyphs become the characters the glyphs show; any other character stays.
char16_t DecodeSymbolCharacter(char16_t c);

// The code page that a font's \fcharset forces on its bytes, or 0 when the document's
// \ansicpg applies.
int CodePageOfCharset(int charset);

}  // namespace morx

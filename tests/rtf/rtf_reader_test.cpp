// The RTF reader against small snippets (text, formatting, code pages), hostile input,
// and the two documents shipped with the program.

#include "rtf/rtf_reader.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "calc/result_texts.h"

namespace {

const QString kParagraph(QChar::ParagraphSeparator);

QTextDocument* Read(const QByteArray& rtf, QTextDocument& document) {
    morx::ReadRtf(rtf, document);
    return &document;
}

QString RawText(const QByteArray& rtf) {
    QTextDocument document;
    return Read(rtf, document)->toRawText();
}

// The format of the character at `index` of the document's text.
QTextCharFormat FormatAt(QTextDocument& document, int index) {
    QTextCursor cursor(&document);
    cursor.setPosition(index + 1);
    return cursor.charFormat();
}

// What the system's own decoder makes of one byte in a Windows code page (glibc's iconv, or
// Windows itself); U+FFFD where it has no character.
QChar IconvDecode(const char* codePage, unsigned char byte) {
#ifdef _WIN32
    // Windows keeps a byte its code page leaves undefined as the C1 control of that number.
    const char in = static_cast<char>(byte);
    wchar_t out[2] = {};
    const int done =
        MultiByteToWideChar(static_cast<UINT>(atoi(codePage + 2)), MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    const bool undefined = done != 1 || (byte >= 0x80 && byte <= 0x9F && out[0] == byte);
    return undefined ? QChar(0xFFFD) : QChar(out[0]);
#else
    iconv_t cd = iconv_open("UTF-16LE", codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) qFatal("iconv has no %s", codePage);
    char in[1] = {static_cast<char>(byte)};
    char16_t out[2] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    return done == static_cast<size_t>(-1) || outLeft != sizeof out - 2 ? QChar(0xFFFD) : QChar(out[0]);
#endif
}

QByteArray Repeated(const char* piece, int times) { return QByteArray(piece).repeated(times); }

}  // namespace

class TestRtfReader : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void codePagesMatchIconv_data();
    void codePagesMatchIconv();
    void characterFormats_data();
    void characterFormats();
    void paragraphFormats();
    void tabStopsAreMeasuredFromTheMargin_data();
    void tabStopsAreMeasuredFromTheMargin();
    void paragraphPropertiesAreThoseAtTheMark();
    void replacesTheDocumentAndKeepsItsUndoSetting();
    void refusesWhatIsNotRtfOrTooBig_data();
    void refusesWhatIsNotRtfOrTooBig();
    void survivesMalformedInput_data();
    void survivesMalformedInput();
    void readsLongValidDocuments_data();
    void readsLongValidDocuments();
    void longParagraphsGoOnInFurtherBlocks_data();
    void longParagraphsGoOnInFurtherBlocks();
    void shippedDocuments_data();
    void shippedDocuments();
};

void TestRtfReader::text_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    const QString p = kParagraph;
    QTest::newRow("plain") << QByteArray(R"({\rtf1 Hello, world})") << "Hello, world";
    QTest::newRow("paragraphs") << QByteArray(R"({\rtf1 one\par two\par three})")
                                << "one" + p + "two" + p + "three";
    QTest::newRow("trailing mark adds no empty paragraph")
        << QByteArray(R"({\rtf1 one\par two\par})") << "one" + p + "two";
    QTest::newRow("empty paragraphs stay") << QByteArray(R"({\rtf1 a\par\par b})") << "a" + p + p + "b";
    QTest::newRow("line and tab") << QByteArray(R"({\rtf1 a\line b\tab c})")
                                  << QString::fromUtf8("a\u2028b\tc");
    QTest::newRow("escaped specials") << QByteArray(R"({\rtf1 \\ \{x\}})") << "\\ {x}";
    QTest::newRow("nbsp, optional and non-breaking hyphen")
        << QByteArray(R"({\rtf1 a\~b\-c\_d})") << QString::fromUtf8("a\u00A0b\u00ADc\u2011d");
    QTest::newRow("space ending a word is eaten, the next is kept")
        << QByteArray(R"({\rtf1 \b  x\b0 y})") << " xy";
    QTest::newRow("line ends are no text, backslash-newline is a mark")
        << QByteArray("{\\rtf1 a\r\nb\\\nc}") << "ab" + p + "c";
    QTest::newRow("cp1251 by ansicpg")
        << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'ee\'e4\'f8\'e8\'ef\'ed\'e8\'ea \'b9})")
        << QString::fromUtf8("Подшипник №");
    QTest::newRow("raw 8-bit bytes by ansicpg")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \xd1\xe8\xeb\xe0}") << QString::fromUtf8("Сила");
    QTest::newRow("cp1252 is the default")
        << QByteArray(R"({\rtf1 caf\'e9 \'80})") << QString::fromUtf8("café €");
    QTest::newRow("unknown code page reads as 1252")
        << QByteArray(R"({\rtf1\ansi\ansicpg437 \'e9})") << QString::fromUtf8("é");
    QTest::newRow("Cyrillic font charset overrides 1252")
        << QByteArray(
               R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fnil\fcharset204 Arial;}{\f1\fnil\fcharset0 Arial;}}\f0\'e4\f1\'e4})")
        << QString::fromUtf8("дä");
    QTest::newRow("Latin font charset does not override 1251")
        << QByteArray(R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fnil\fcharset0 Arial;}}\f0\'e4})")
        << QString::fromUtf8("д");
    QTest::newRow("default font's charset applies without \\f")
        << QByteArray(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset204 Arial;}}\'e4})")
        << QString::fromUtf8("д");
    QTest::newRow("unicode skips one fallback")
        << QByteArray(R"({\rtf1 \u1078?x})") << QString::fromUtf8("жx");
    QTest::newRow("unicode fallback as hex escape")
        << QByteArray(R"({\rtf1\uc1 \u1078\'e6x})") << QString::fromUtf8("жx");
    QTest::newRow("uc0 skips nothing") << QByteArray(R"({\rtf1\uc0 \u1078 x})") << QString::fromUtf8("жx");
    QTest::newRow("uc2 skips two") << QByteArray(R"({\rtf1\uc2 \u1078??x})") << QString::fromUtf8("жx");
    QTest::newRow("uc is scoped to its group")
        << QByteArray(R"({\rtf1{\uc2 \u1078??}\u1078?x})") << QString::fromUtf8("жжx");
    QTest::newRow("a brace ends the fallback")
        << QByteArray(R"({\rtf1\uc3 {\u1078}ab})") << QString::fromUtf8("жab");
    QTest::newRow("negative unicode is the upper half")
        << QByteArray(R"({\rtf1 \u-4064?})") << QString(QChar(0xF020));
    QTest::newRow("surrogate pair") << QByteArray(R"({\rtf1 \u-10179?\u-8704?})")
                                    << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("named characters")
        << QByteArray(R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})")
        << QString::fromUtf8("—–•‘’“”");
    QTest::newRow("tables and styles are not text")
        << QByteArray(
               R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s1 Heading;}}x})")
        << "x";
    QTest::newRow("info, objects, headers and pictures without a size are skipped")
        << QByteArray(
               R"({\rtf1{\info{\title T}{\author A}}{\pict\wmetafile8 0a0b}{\object{\objdata 00}{\result r}}{\header H}{\footer F}x})")
        << "x";
    QTest::newRow("unknown starred destination is skipped")
        << QByteArray(R"({\rtf1{\*\generator W;}{\*\x{\y z}}x})") << "x";
    QTest::newRow("unknown words are ignored, their groups read")
        << QByteArray(R"({\rtf1\viewkind4\lang1049{\whatever y}x})") << "yx";
    QTest::newRow("field shows its result, never its instruction")
        << QByteArray(R"({\rtf1{\field{\*\fldinst HYPERLINK "http://a.example"}{\fldrslt site}}})") << "site";
    QTest::newRow("hidden text is not shown")
        << QByteArray(R"({\rtf1 a{\v hidden\'e9\u1078?\tab}b\v c\v0 d})") << "abd";
    QTest::newRow("binary data is skipped, braces and all") << QByteArray(R"({\rtf1 a\bin4 }{\\b})") << "ab";
    QTest::newRow("text after the document is ignored") << QByteArray(R"({\rtf1 a}b{c})") << "a";
    QTest::newRow("cells of a row without cell edges read as columns")
        << QByteArray(R"({\rtf1\trowd a\cell b\cell\row c})") << "a\tb\t" + p + "c";
}

void TestRtfReader::text() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(RawText(rtf), text);
}

void TestRtfReader::codePagesMatchIconv_data() {
    QTest::addColumn<int>("codePage");
    QTest::newRow("1251") << 1251;
    QTest::newRow("1252") << 1252;
}

void TestRtfReader::codePagesMatchIconv() {
    QFETCH(int, codePage);
    const QByteArray iconvName = "CP" + QByteArray::number(codePage);
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg" + QByteArray::number(codePage) + " \\'" +
                               QByteArray::number(byte, 16) + "}";
        QCOMPARE(RawText(rtf), QString(IconvDecode(iconvName.constData(), static_cast<unsigned char>(byte))));
    }
}

void TestRtfReader::characterFormats_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("index");  // of the character checked
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("family");  // empty: none set
    QTest::addColumn<QColor>("colour");   // invalid: the automatic colour
    const QByteArray tables =
        R"({\rtf1\deff0{\fonttbl{\f0\froman Times New Roman;}{\f1\fmodern Courier New;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";
    const QColor none;
    const QString times = "Times New Roman";
    QTest::newRow("defaults: 12 pt in the default font")
        << tables + "x}" << 0 << false << false << false << 12.0 << times << none;
    QTest::newRow("bold on") << tables + R"(\b x\b0 y})" << 0 << true << false << false << 12.0 << times
                             << none;
    QTest::newRow("bold off by b0") << tables + R"(\b x\b0 y})" << 1 << false << false << false << 12.0
                                    << times << none;
    QTest::newRow("italic") << tables + R"(\i x})" << 0 << false << true << false << 12.0 << times << none;
    QTest::newRow("underline") << tables + R"(\ul x\ulnone y})" << 0 << false << false << true << 12.0
                               << times << none;
    QTest::newRow("ulnone") << tables + R"(\ul x\ulnone y})" << 1 << false << false << false << 12.0 << times
                            << none;
    QTest::newRow("ul0") << tables + R"(\ul x\ul0 y})" << 1 << false << false << false << 12.0 << times
                         << none;
    QTest::newRow("size in half-points")
        << tables + R"(\fs36 x})" << 0 << false << false << false << 18.0 << times << none;
    QTest::newRow("font from the table")
        << tables + R"(\f1 x})" << 0 << false << false << false << 12.0 << QString("Courier New") << none;
    QTest::newRow("colour from the table")
        << tables + R"(\cf2 x})" << 0 << false << false << false << 12.0 << times << QColor(0, 0, 255);
    QTest::newRow("cf0 is automatic")
        << tables + R"(\cf1 x\cf0 y})" << 1 << false << false << false << 12.0 << times << none;
    QTest::newRow("group restores") << tables + R"({\b\i\ul\fs40\f1\cf1 x}y})" << 1 << false << false << false
                                    << 12.0 << times << none;
    QTest::newRow("inside the group") << tables + R"({\b\i\ul\fs40\f1\cf1 x}y})" << 0 << true << true << true
                                      << 20.0 << QString("Courier New") << QColor(255, 0, 0);
    QTest::newRow("plain resets") << tables + R"(\b\i\ul\fs40\f1\cf1 x\plain y})" << 1 << false << false
                                  << false << 12.0 << times << none;
    QTest::newRow("unknown font and colour fall back")
        << tables + R"(\f9\cf9 x})" << 0 << false << false << false << 12.0 << QString() << none;
    QTest::newRow("huge size is capped")
        << tables + R"(\fs2147483647 x})" << 0 << false << false << false << 1638.0 << times << none;
}

void TestRtfReader::characterFormats() {
    QFETCH(QByteArray, rtf);
    QFETCH(int, index);
    QTextDocument document;
    const QTextCharFormat format = FormatAt(*Read(rtf, document), index);
    QTEST(format.fontWeight() == QFont::Bold, "bold");
    QTEST(format.fontItalic(), "italic");
    QTEST(format.fontUnderline(), "underline");
    QTEST(format.fontPointSize(), "points");
    QTEST(format.fontFamilies().toStringList().value(0), "family");
    QFETCH(QColor, colour);
    if (colour.isValid()) {
        QCOMPARE(format.foreground().color(), colour);
    } else {
        QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
    }
}

void TestRtfReader::paragraphFormats() {
    QTextDocument document;
    Read(R"({\rtf1\pard\qc a\par\pard\qr b\par\pard\qj c\par)"
         R"(\pard\li720\ri1440\fi-360\sb240\sa120\tx1440\tx2880 d\par)"
         R"(\pard\sl360\slmult1 e\par\pard\sl-300\slmult0 f\par\pard g\page h})",
         document);
    QCOMPARE(document.blockCount(), 8);
    auto block = [&](int n) { return document.findBlockByNumber(n).blockFormat(); };
    QCOMPARE(block(0).alignment(), Qt::AlignHCenter);
    QCOMPARE(block(1).alignment(), Qt::AlignRight);
    QCOMPARE(block(2).alignment(), Qt::AlignJustify);
    const QTextBlockFormat d = block(3);
    QCOMPARE(d.alignment(), Qt::AlignLeft);  // \pard resets the alignment
    QCOMPARE(d.leftMargin(), 48.0);          // twips at 96 pixels per inch: 720 / 15
    QCOMPARE(d.rightMargin(), 96.0);
    QCOMPARE(d.textIndent(), -24.0);
    QCOMPARE(d.topMargin(), 16.0);
    QCOMPARE(d.bottomMargin(), 8.0);
    QCOMPARE(block(4).lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    QCOMPARE(block(4).lineHeight(), 150.0);
    QCOMPARE(block(5).lineHeightType(), int(QTextBlockFormat::FixedHeight));
    QCOMPARE(block(5).lineHeight(), 20.0);
    QCOMPARE(block(6).leftMargin(), 0.0);
    QCOMPARE(block(7).pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    QCOMPARE(block(6).pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

void TestRtfReader::tabStopsAreMeasuredFromTheMargin_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<double>("x");  // where the text after the tab starts, in pixels from the margin
    QTest::newRow("no indent") << QByteArray(R"({\rtf1\tx1500 a\tab X})") << 100.0;
    QTest::newRow("left indent") << QByteArray(R"({\rtf1\li720\tx1440 a\tab X})") << 96.0;
    QTest::newRow("hanging indent with its stop")
        << QByteArray(R"({\rtf1\li567\fi-283\tx567 *\tab X})") << 37.8;
    QTest::newRow("hanging indent is a stop by itself")
        << QByteArray(R"({\rtf1\li600\fi-300 *\tab X})") << 40.0;
    QTest::newRow("stops before the line start are ignored")
        << QByteArray(R"({\rtf1\li1500\tx300\tx3000 a\tab X})") << 200.0;
}

void TestRtfReader::tabStopsAreMeasuredFromTheMargin() {
    QFETCH(QByteArray, rtf);
    QTextDocument document;
    Read(rtf, document);
    document.setDocumentMargin(0);
    document.setTextWidth(1000);
    (void)document.size();  // lays the document out
    const QTextBlock block = document.firstBlock();
    const QTextLine line = block.layout()->lineAt(0);
    const qreal blockX = document.documentLayout()->blockBoundingRect(block).x();
    QTEST(qRound((blockX + line.cursorToX(block.text().indexOf('X'))) * 10) / 10.0, "x");
}

void TestRtfReader::paragraphPropertiesAreThoseAtTheMark() {
    QTextDocument document;
    Read(R"({\rtf1 a\qc\par{\qr b\par}c})", document);
    QCOMPARE(document.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(document.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight);
    // The group closed before the last paragraph's end: its alignment is the outer one.
    QCOMPARE(document.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignHCenter);
}

void TestRtfReader::replacesTheDocumentAndKeepsItsUndoSetting() {
    QTextDocument document;
    document.setPlainText("old\ncontent");
    QVERIFY(document.isUndoRedoEnabled());
    Read(R"({\rtf1 new})", document);
    QCOMPARE(document.toRawText(), "new");
    QVERIFY(document.isUndoRedoEnabled());
    QVERIFY(!document.isUndoAvailable());
    document.setUndoRedoEnabled(false);
    QVERIFY_THROWS_EXCEPTION(morx::RtfError, morx::ReadRtf("{\\rtf1\\" + QByteArray(100, 'a'), document));
    QVERIFY(!document.isUndoRedoEnabled());
}

void TestRtfReader::refusesWhatIsNotRtfOrTooBig_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("Hello");
    QTest::newRow("header cut short") << QByteArray("{\\rt");
    QTest::newRow("header not first") << QByteArray(" {\\rtf1 x}");
    QTest::newRow("control word of 10000 letters") << "{\\rtf1 \\" + QByteArray(10000, 'a') + " x}";
    QTest::newRow("parameter of 11 digits") << QByteArray(R"({\rtf1 \fs12345678901 x})");
    QTest::newRow("parameter of 1000 digits") << "{\\rtf1 \\li" + QByteArray(1000, '9') + " x}";
    QTest::newRow("over 32 MiB") << "{\\rtf1 " + QByteArray(32 * 1024 * 1024, 'x') + "}";
}

void TestRtfReader::refusesWhatIsNotRtfOrTooBig() {
    QFETCH(QByteArray, rtf);
    QTextDocument document;
    document.setPlainText("before");
    try {
        morx::ReadRtf(rtf, document);
        QFAIL("no RtfError");
    } catch (const morx::RtfError& e) {
        QVERIFY(QString::fromUtf8(e.what()).contains("RTF"));
    }
    const bool untouched = document.toRawText() == "before";
    const bool emptied = document.isEmpty();
    QVERIFY(untouched || emptied);  // never half a document
    // Planning the parts meets the same errors, so a viewer that plans first changes nothing.
    QVERIFY_THROWS_EXCEPTION(morx::RtfError, morx::RtfPartStarts(rtf));
}

// A valid document is refused only by the byte cap: the paragraphs and the nesting that
// fit under it are read. 190,000 paragraphs were refused as "too big".
void TestRtfReader::readsLongValidDocuments_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<QString>("lastParagraph");
    QTest::addColumn<bool>("lastBold");
    QTest::newRow("190000 paragraphs")
        << "{\\rtf1 " + Repeated("line\\par ", 190000) + "end}" << 190001 << "end" << false;
    QTest::newRow("paragraph marks of two bytes")
        << "{\\rtf1 " + Repeated("\\\n", 300000) + "end}" << 300001 << "end" << false;
    QTest::newRow("nested 1000000 deep")
        << "{\\rtf1 " + QByteArray(1000000, '{') + "x" + QByteArray(1000000, '}') + "}" << 1 << "x" << false;
    // Every level differs from the one around it, and closing restores each in turn.
    QTest::newRow("bold on and off 200000 deep")
        << "{\\rtf1 " + Repeated("{\\b {\\b0 ", 100000) + "x" + QByteArray(200000, '}') + "\\par y}" << 2
        << "y" << false;
    QTest::newRow("bold innermost") << "{\\rtf1 " + Repeated("{\\b0 {\\b ", 100000) + "x\\par" +
                                           QByteArray(200000, '}') + "}"
                                    << 1 << "x" << true;
}

void TestRtfReader::readsLongValidDocuments() {
    QFETCH(QByteArray, rtf);
    QFETCH(int, paragraphs);
    QFETCH(QString, lastParagraph);
    QFETCH(bool, lastBold);
    QTextDocument document;
    Read(rtf, document);
    QCOMPARE(document.blockCount(), paragraphs);
    const QTextBlock last = document.lastBlock();
    QCOMPARE(last.text(), lastParagraph);
    QCOMPARE(last.begin().fragment().charFormat().fontWeight() >= QFont::Bold, lastBold);
}

void TestRtfReader::survivesMalformedInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("unclosed groups") << QByteArray(R"({\rtf1 {{{a)") << "a";
    QTest::newRow("too many closing braces") << QByteArray(R"({\rtf1 a}}}}b)") << "a";
    QTest::newRow("truncated hex at the end") << QByteArray(R"({\rtf1 a\')") << "a";
    QTest::newRow("truncated hex, one digit") << QByteArray(R"({\rtf1 a\'4)") << "a";
    QTest::newRow("bad hex digits") << QByteArray(R"({\rtf1 a\'zzb})") << "azzb";
    QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\") << "a";
    QTest::newRow("word at the end") << QByteArray("{\\rtf1 a\\par") << "a";
    QTest::newRow("minus without digits") << QByteArray(R"({\rtf1 \li- a})") << "- a";
    QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 a\0b\\\0c}", 13) << "abc";
    QTest::newRow("huge parameters")
        << QByteArray(
               R"({\rtf1\li-2147483648\ri2147483647\fi9999999999\sb2147483647\sl-2147483648\tx2147483647\cf2147483647\f-2147483648 a})")
        << "a";
    QTest::newRow("unicode values out of range")
        << QByteArray(R"({\rtf1 \u65535?\u65536?\u-32769?\u0?\u2147483647?\u-2147483648?a})")
        << QString(QChar(0xFFFF)) + QString(4, QChar(0xFFFD)) + "a";
    QTest::newRow("huge skip count") << QByteArray(R"({\rtf1\uc2147483647 \u1078 abc\par def}g)")
                                     << QString::fromUtf8("ж");
    QTest::newRow("huge binary length") << QByteArray(R"({\rtf1 a\bin2147483647 bcd})") << "a";
    QTest::newRow("negative binary length") << QByteArray(R"({\rtf1 a\bin-5 b})") << "ab";
    QTest::newRow("many tab stops") << "{\\rtf1" + Repeated("\\tx100", 10000) + " a}"
                                    << "a";
    QTest::newRow("font table without braces or semicolons")
        << QByteArray(R"({\rtf1{\fonttbl\f0 Arial}\f0 a})") << "a";
    QTest::newRow("colour table without semicolons")
        << QByteArray(R"({\rtf1{\colortbl\red9000}\cf1 a})") << "a";
    QTest::newRow("binary inside a skipped group") << QByteArray(R"({\rtf1{\pict\bin3 }}}}a})") << "a";
}

void TestRtfReader::survivesMalformedInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    Read(rtf, document);
    QCOMPARE(document.toRawText(), text);
    document.setTextWidth(500);
    QVERIFY(document.size().height() > 0);  // and it lays out
}

void TestRtfReader::longParagraphsGoOnInFurtherBlocks_data() {
    QTest::addColumn<int>("halfPoints");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("longestBlock");
    // A block ends at the first space once it could be 2^19 pixels tall, a line of 2.5 ems
    // for each character (13108 characters at 12 points, 787 at 200, 96 at 1638), or past 32768
    // characters; inside a word at 1024 characters or at twice that height.
    QTest::newRow("paragraph under the length") << 24 << Repeated("word ", 2600) << 1 << 13000;
    QTest::newRow("paragraph past the length") << 24 << Repeated("word ", 6000) << 3 << 13110;
    QTest::newRow("small type: past 32768 characters") << 8 << Repeated("word ", 8000) << 2 << 32770;
    QTest::newRow("large type: past its height") << 400 << Repeated("word ", 400) << 3 << 790;
    QTest::newRow("word under the length") << 24 << Repeated("x", 1023) << 1 << 1023;
    QTest::newRow("word past the length") << 24 << Repeated("x", 3000) << 3 << 1024;
    QTest::newRow("largest type: word past twice its height") << 3276 << Repeated("x", 3000) << 16 << 192;
    QTest::newRow("long word in a long paragraph")
        << 24 << Repeated("word ", 2500) + Repeated("x", 2000) + " end" << 2 << 13524;
}

void TestRtfReader::longParagraphsGoOnInFurtherBlocks() {
    QFETCH(int, halfPoints);
    QFETCH(QByteArray, text);
    QFETCH(int, blocks);
    QFETCH(int, longestBlock);
    QTextDocument document;
    Read("{\\rtf1 before\\par\\qc\\li300\\fi600\\sb150\\sa450\\fs" + QByteArray::number(halfPoints) + ' ' +
             text + "\\par\\fs24 after}",
         document);
    QCOMPARE(document.blockCount(), blocks + 2);
    QString joined;
    int longest = 0;
    for (int i = 1; i <= blocks; ++i) {
        const QTextBlock block = document.findBlockByNumber(i);
        joined += block.text();
        longest = std::max(longest, block.length() - 1);
        // Every block shows as part of the one paragraph: its first line indented and the
        // space before it only in the first block, the space after it only in the last.
        const QTextBlockFormat format = block.blockFormat();
        QCOMPARE(format.alignment(), Qt::AlignHCenter);
        QCOMPARE(format.leftMargin(), 20.0);
        QCOMPARE(format.textIndent(), i == 1 ? 40.0 : 0.0);
        QCOMPARE(format.topMargin(), i == 1 ? 10.0 : 0.0);
        QCOMPARE(format.bottomMargin(), i == blocks ? 30.0 : 0.0);
    }
    QCOMPARE(joined, QString::fromLatin1(text));
    QCOMPARE(longest, longestBlock);
    for (const int outside : {0, blocks + 1}) {
        const QTextBlockFormat format = document.findBlockByNumber(outside).blockFormat();
        QCOMPARE(format.textIndent(), outside == 0 ? 0.0 : 40.0);
        QCOMPARE(format.leftMargin(), outside == 0 ? 0.0 : 20.0);
    }
    QCOMPARE(document.lastBlock().text(), "after");
}

void TestRtfReader::shippedDocuments_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("mustContain");
    // The documents quote the program's messages; they must quote them exactly.
    const QStringList help = {morx::kDiameterOutOfRange,
                              morx::kDiameterNotMultipleOf5,
                              morx::kNotASeries,
                              morx::kForceNotDetermined,
                              morx::kHydraulicVerdict,
                              morx::kPullerNotDetermined,
                              QString(morx::kForcePrefix),
                              QString(morx::kPullerPrefix).trimmed(),
                              "Значение первого элемента ряда должно быть больше 0.",
                              "Ряд значений элементов должен быть возрастающим.",
                              "MORX.CFG",
                              "Необходимый съемник",
                              "Сила распрессовки",
                              "Динамический вывод результата",
                              "Вывод подсказок",
                              "Установить ряд съемников",
                              "Сохранить настройки"};
    const QStringList method = {
        "P = A·d + B", "n6", "m6", "k6", morx::kHydraulicVerdict, morx::kPullerNotDetermined, "30 т"};
    QTest::newRow("Help.rtf") << "Help.rtf" << help;
    QTest::newRow("Metod.rtf") << "Metod.rtf" << method;
}

void TestRtfReader::shippedDocuments() {
    QFETCH(QString, file);
    QFETCH(QStringList, mustContain);
    QFile source(QStringLiteral(MORX_RESOURCES_DIR "/") + file);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.errorString()));
    const QByteArray rtf = source.readAll();
    QVERIFY(rtf.contains("\\ansicpg1251"));
    for (char c : rtf) QVERIFY2(static_cast<unsigned char>(c) < 0x80, "8-bit text is escaped as \\'hh");

    QTextDocument document;
    Read(rtf, document);
    const QString text = document.toPlainText();
    for (const QString& phrase : mustContain) QVERIFY2(text.contains(phrase), qPrintable(phrase));
    QVERIFY(!text.contains(QChar(0xFFFD)));

    // The first paragraph is the heading: bold and larger than the body text.
    const QTextBlock heading = document.firstBlock();
    const QTextCharFormat headingFormat = heading.begin().fragment().charFormat();
    const QTextCharFormat bodyFormat = heading.next().next().begin().fragment().charFormat();
    QCOMPARE(headingFormat.fontWeight(), int(QFont::Bold));
    QVERIFY(headingFormat.fontPointSize() > bodyFormat.fontPointSize());

    // A written document shows whole, and opening it reads it once into the same document.
    QCOMPARE(morx::RtfPartStarts(rtf), QList<qsizetype>{0});
    QTextDocument opened;
    QCOMPARE(morx::ReadRtfFirstPart(rtf, opened), QList<qsizetype>{0});
    QCOMPARE(opened.toHtml(), document.toHtml());
}

QTEST_MAIN(TestRtfReader)
#include "rtf_reader_test.moc"

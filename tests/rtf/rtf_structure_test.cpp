// What word processors write beyond text and its formats, each from a small snippet: tables,
// pictures, links, footnotes, raised text, tab stop kinds, page breaks before, backgrounds,
// capitals, the Symbol font and list items' numbers.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>

#include "rtf/rtf_reader.h"

namespace {

const QString kParagraph(QChar::ParagraphSeparator);

QList<QTextTable*> Tables(const QTextDocument& document) {
    QList<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables.append(table);
    return tables;
}

// The text of a cell, its paragraphs joined by '|'.
QString CellText(const QTextTableCell& cell) {
    QStringList paragraphs;
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid()) paragraphs.append(it.currentBlock().text());
    return paragraphs.join('|');
}

// Each cell that starts at its own place, as "text" or "text (rows x columns)" when it spans.
QStringList Cells(const QTextTable& table) {
    QStringList cells;
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r || cell.column() != c) continue;
            QString text = CellText(cell);
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                text += QStringLiteral(" (%1x%2)").arg(cell.rowSpan()).arg(cell.columnSpan());
            cells.append(text);
        }
    }
    return cells;
}

// The format of the character at `index` of the document's text.
QTextCharFormat FormatAt(QTextDocument& document, int index) {
    QTextCursor cursor(&document);
    cursor.setPosition(index + 1);
    return cursor.charFormat();
}

int IndexOf(const QTextDocument& document, const QString& text) { return document.toRawText().indexOf(text); }

// The images of the document in order, with the size each is shown at.
struct Picture {
    QImage image;
    QSizeF size;
    QString name;
};
QList<Picture> Pictures(QTextDocument& document) {
    QList<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QTextImageFormat image = format.toImageFormat();
            pictures.append(
                {document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>(),
                 QSizeF(image.width(), image.height()), image.name()});
        }
    }
    return pictures;
}

// A small picture of one colour in a file format, as hex for \pict.
QByteArray ImageHex(const char* format, QColor colour = QColor(0x30, 0x60, 0xC0), QSize size = QSize(8, 4)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    // A device-independent bitmap is a BMP file without its file header.
    if (QByteArray(format) == "BMP") bytes = bytes.mid(14);
    return bytes.toHex();
}

bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

QTextDocument* Read(const QByteArray& rtf, QTextDocument& document) {
    morx::ReadRtf(rtf, document);
    return &document;
}

}  // namespace

class TestRtfStructure : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void tableColumnsBordersAndAlignment();
    void tableCellsKeepTheirFormatsUnderText();
    void pictures_data();
    void pictures();
    void links_data();
    void links();
    void footnotesFollowTheTextUnderARule();
    void raisedAndLoweredText();
    void tabStopKinds();
    void pageBreakBefore();
    void backgroundsCapitalsAndUnderlines();
    void symbolFont_data();
    void symbolFont();
    void listText_data();
    void listText();
};

void TestRtfStructure::tables_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("after");  // the text after the table
    const QByteArray two = R"(\trowd\cellx2000\cellx4000 )";
    QTest::newRow("a row of two cells")
        << QByteArray("{\\rtf1 " + two + R"(\pard\intbl a\cell b\cell\row\pard c\par})")
        << QStringList{"a", "b"} << "c";
    QTest::newRow("rows") << QByteArray("{\\rtf1 " + two + R"(\pard\intbl a\cell b\cell\row)" + two +
                                        R"(\pard\intbl c\cell d\cell\row\pard e})")
                          << QStringList{"a", "b", "c", "d"} << "e";
    QTest::newRow("an empty cell is a cell, not a tab")
        << QByteArray("{\\rtf1 " + two + R"(\pard\intbl\cell b\cell\row\pard c})") << QStringList{"", "b"}
        << "c";
    QTest::newRow("paragraphs in a cell")
        << QByteArray("{\\rtf1 " + two + R"(\pard\intbl a\par b\cell c\cell\row\pard d})")
        << QStringList{"a|b", "c"} << "d";
    // Pandoc writes each cell's paragraph in a group of its own, with its own mark.
    QTest::newRow("pandoc: a paragraph mark before each cell's end")
        << QByteArray(
               R"({\rtf1{\trowd\trgaph120\cellx2000\cellx4000\trkeep\intbl{{{\pard\intbl\ql a\par}\cell}{{\pard\intbl\qr b\par}\cell}}\intbl\row}{\pard after\par}})")
        << QStringList{"a", "b"} << "after";
    // LibreOffice widens a cell over the columns of the rows around it.
    QTest::newRow("a wider cell spans the columns of other rows")
        << QByteArray(
               R"({\rtf1\trowd\cellx4000\cellx6000\pard\intbl a\cell b\cell\row\trowd\cellx2000\cellx4000\cellx6000\pard\intbl c\cell d\cell e\cell\row\pard f})")
        << QStringList{"a (1x2)", "b", "c", "d", "e"} << "f";
    QTest::newRow("a narrower row splits the columns of the rows before it")
        << QByteArray(
               R"({\rtf1\trowd\cellx2000\cellx4000\pard\intbl a\cell b\cell\row\trowd\cellx1000\cellx4000\pard\intbl c\cell d\cell\row\pard f})")
        << QStringList{"a (1x2)", "b", "c", "d (1x2)"} << "f";
    QTest::newRow("merged cells across: clmgf and clmrg")
        << QByteArray(
               R"({\rtf1\trowd\clmgf\cellx2000\clmrg\cellx4000\cellx6000\pard\intbl a\cell\cell b\cell\row\pard f})")
        << QStringList{"a (1x2)", "b"} << "f";
    QTest::newRow("merged cells down: clvmgf and clvmrg")
        << QByteArray(
               R"({\rtf1\trowd\clvmgf\cellx2000\cellx4000\pard\intbl a\cell b\cell\row\trowd\clvmrg\cellx2000\cellx4000\pard\intbl\cell c\cell\row\pard f})")
        << QStringList{"a (2x1)", "b", "c"} << "f";
    // Word defines each row again, in a group, before its end.
    QTest::newRow("Word: the row defined again before its end")
        << QByteArray(
               R"({\rtf1\trowd\irow0\trgaph108\trleft-108\clbrdrt\brdrs\brdrw10 \cellx4680\clbrdrt\brdrs\brdrw10 \cellx9468)"
               R"(\pard\plain\ql\intbl{a}\cell\pard\intbl{b}\cell\pard\plain\intbl{\trowd\irow0\trgaph108\trleft-108)"
               R"(\cellx4680\cellx9468\row}\pard\plain after\par})")
        << QStringList{"a", "b"} << "after";
    QTest::newRow("a row without cell edges reads as columns")
        << QByteArray(R"({\rtf1\trowd a\cell b\cell\row c})") << QStringList{} << "a\tb\t";
}

void TestRtfStructure::tables() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, cells);
    QFETCH(QString, after);
    QTextDocument document;
    Read(rtf, document);
    const QList<QTextTable*> tables = Tables(document);
    if (cells.isEmpty()) {
        QVERIFY(tables.isEmpty());
        QVERIFY(document.toPlainText().contains(after));
        return;
    }
    QCOMPARE(tables.size(), 1);
    QCOMPARE(Cells(*tables[0]), cells);
    // The text after the table follows it, in a paragraph of its own.
    QTextBlock next = tables[0]->lastCursorPosition().block().next();
    while (next.isValid() && next.text().isEmpty()) next = next.next();
    QVERIFY(next.isValid());
    QCOMPARE(next.text(), after);
    QVERIFY(!tables[0]->lastCursorPosition().block().text().contains(u'\t'));
}

void TestRtfStructure::tableColumnsBordersAndAlignment() {
    QTextDocument document;
    Read(R"({\rtf1{\colortbl;\red255\green0\blue0;\red200\green220\blue255;})"
         R"(\trowd\trqc\trgaph75\clbrdrt\brdrs\brdrw30\brdrcf1\clbrdrb\brdrdb\clcbpat2\clvertalc\cellx1500)"
         R"(\clpadl150\clpadfl3\cellx4500\pard\intbl\qc a\cell\qr b\cell\row\pard c})",
         document);
    const QList<QTextTable*> tables = Tables(document);
    QCOMPARE(tables.size(), 1);
    const QTextTable& table = *tables[0];
    const QTextTableFormat format = table.format();
    QCOMPARE(format.alignment(), Qt::AlignHCenter);
    QCOMPARE(format.columnWidthConstraints(),
             (QList<QTextLength>{QTextLength(QTextLength::FixedLength, 100),
                                 QTextLength(QTextLength::FixedLength, 200)}));
    const QTextTableCellFormat first = table.cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(first.topBorder(), 2.0);  // 30 twips
    QCOMPARE(first.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    QCOMPARE(first.topBorderBrush().color(), QColor(255, 0, 0));
    QCOMPARE(first.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
    QCOMPARE(first.leftBorderStyle(), QTextFrameFormat::BorderStyle_None);
    QCOMPARE(first.background().color(), QColor(200, 220, 255));
    QCOMPARE(first.verticalAlignment(), QTextCharFormat::AlignMiddle);
    QCOMPARE(first.leftPadding(), 5.0);  // the row's gap
    const QTextTableCellFormat second = table.cellAt(0, 1).format().toTableCellFormat();
    QCOMPARE(second.leftPadding(), 10.0);  // its own
    QVERIFY(!second.hasProperty(QTextFormat::BackgroundBrush));
    // The empty block the toolkit keeps before a table that begins the document is a hairline.
    document.setTextWidth(600);
    QVERIFY(document.documentLayout()->blockBoundingRect(document.firstBlock()).height() < 3);
    // Each cell's paragraph keeps its own alignment.
    QCOMPARE(table.cellAt(0, 0).firstCursorPosition().blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(table.cellAt(0, 1).firstCursorPosition().blockFormat().alignment(), Qt::AlignRight);
}

// The toolkit keeps a cell's format where a block's character format goes: the text and the
// paragraph marks written into the cell must not wipe its borders.
void TestRtfStructure::tableCellsKeepTheirFormatsUnderText() {
    QTextDocument document;
    Read(R"({\rtf1\trowd\clbrdrl\brdrs\cellx1500\clbrdrl\brdrs\cellx3000)"
         R"(\pard\intbl\b\fs40 a\par b\cell\pard\intbl\i c\cell\row\pard d})",
         document);
    const QTextTable& table = *Tables(document).value(0);
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(table.cellAt(0, c).format().toTableCellFormat().leftBorderStyle(),
                 QTextFrameFormat::BorderStyle_Solid);
    }
    QCOMPARE(FormatAt(document, IndexOf(document, "b")).fontWeight(), int(QFont::Bold));
}

void TestRtfStructure::pictures_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSizeF>("size");    // shown at
    QTest::addColumn<QColor>("colour");  // of the middle pixel; invalid for a grey frame
    const QColor blue(0x30, 0x60, 0xC0);
    const QByteArray png = ImageHex("PNG");
    const QByteArray jpeg = ImageHex("JPEG");
    QTest::newRow("png at its own size")
        << "{\\rtf1 {\\pict\\pngblip " + png + "}}" << 1 << QSizeF(8, 4) << blue;
    QTest::newRow("jpeg") << "{\\rtf1 {\\pict\\jpegblip\\picw8\\pich4 " + jpeg + "}}" << 1 << QSizeF(8, 4)
                          << blue;
    QTest::newRow("device-independent bitmap")
        << "{\\rtf1 {\\pict\\dibitmap0\\picw8\\pich4 " + ImageHex("BMP") + "}}" << 1 << QSizeF(8, 4) << blue;
    QTest::newRow("goal size in twips") << "{\\rtf1 {\\pict\\pngblip\\picwgoal1500\\pichgoal750 " + png + "}}"
                                        << 1 << QSizeF(100, 50) << blue;
    QTest::newRow("goal size scaled")
        << "{\\rtf1 {\\pict\\pngblip\\picwgoal1500\\pichgoal750\\picscalex50\\picscaley200 " + png + "}}" << 1
        << QSizeF(50, 100) << blue;
    QTest::newRow("binary data") << "{\\rtf1 {\\pict\\pngblip\\bin" + QByteArray::number(png.size() / 2) +
                                        " " + QByteArray::fromHex(png) + "}}"
                                 << 1 << QSizeF(8, 4) << blue;
    QTest::newRow("shppict shows, nonshppict is its copy")
        << "{\\rtf1 {\\*\\shppict{\\pict\\pngblip " + png +
               "}}{\\nonshppict{\\pict\\wmetafile8\\picw100\\pich100 0100}}}"
        << 1 << QSizeF(8, 4) << blue;
    QTest::newRow("Word: shppict with its properties and picture id")
        << "{\\rtf1 {\\*\\shppict{\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv "
           "75}}}\\picscalex100\\picscaley100"
           "\\piccropl0\\picw2646\\pich1323\\picwgoal1500\\pichgoal750\\pngblip\\bliptag255{\\*\\blipuid "
           "00ff}" +
               png + "}}{\\nonshppict{\\pict\\wmetafile8\\picwgoal1500\\pichgoal750 0100}}}"
        << 1 << QSizeF(100, 50) << blue;
    QTest::newRow("a metafile gives way to the nonshppict copy")
        << "{\\rtf1 {\\*\\shppict{\\pict\\emfblip\\picwgoal1500\\pichgoal750 "
           "0100}}\r\n{\\nonshppict{\\pict\\pngblip\\picwgoal1500\\pichgoal750 " +
               png + "}}}"
        << 1 << QSizeF(100, 50) << blue;
    QTest::newRow("a metafile without a copy is a grey frame")
        << QByteArray(R"({\rtf1 {\*\shppict{\pict\emfblip\picwgoal1500\pichgoal750 0100}} text})") << 1
        << QSizeF(100, 50) << QColor();
    QTest::newRow("a metafile sized in hundredths of a millimetre")
        << QByteArray(R"({\rtf1 {\pict\wmetafile8\picw2540\pich1270 0100}})") << 1 << QSizeF(96, 48)
        << QColor();
    QTest::newRow("data that is not the picture it says is a frame")
        << QByteArray(R"({\rtf1 {\pict\pngblip\picwgoal1500\pichgoal750 0102030405}})") << 1
        << QSizeF(100, 50) << QColor();
    QTest::newRow("a picture without any size is not shown")
        << QByteArray(R"({\rtf1 {\pict\wmetafile8 0102}x})") << 0 << QSizeF() << QColor();
    // LibreOffice puts a picture in a shape, in a SHAPE field; the shape gives its size.
    QTest::newRow("a shape's picture, at the shape's size")
        << "{\\rtf1 {\\field{\\*\\fldinst SHAPE "
           "}{\\fldrslt{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright1500\\shpbottom750"
           "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw8\\pich4 " +
               png + "}}}{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip " + png +
               "}}}}{\\shprslt{\\pict\\pngblip " + png + "}}}}}}"
        << 1 << QSizeF(100, 50) << blue;
    QTest::newRow("a huge picture is drawn at 22 inches")
        << "{\\rtf1 {\\pict\\pngblip\\picwgoal99999\\pichgoal99999 " + png + "}}" << 1 << QSizeF(2112, 2112)
        << blue;
}

void TestRtfStructure::pictures() {
    QFETCH(QByteArray, rtf);
    QFETCH(int, count);
    QFETCH(QSizeF, size);
    QFETCH(QColor, colour);
    QTextDocument document;
    Read(rtf, document);
    const QList<Picture> pictures = Pictures(document);
    QCOMPARE(pictures.size(), count);
    if (count == 0) return;
    const Picture& picture = pictures[0];
    QCOMPARE(picture.size, size);
    QVERIFY(!picture.image.isNull());
    const QColor middle = picture.image.pixelColor(picture.image.width() / 2, picture.image.height() / 2);
    if (colour.isValid()) {
        QVERIFY2(Near(middle, colour), qPrintable(middle.name()));
    } else {
        QVERIFY2(middle.red() == middle.green() && middle.green() == middle.blue(), "a grey frame");
    }
}

void TestRtfStructure::links_data() {
    QTest::addColumn<QByteArray>("instruction");
    QTest::addColumn<QString>("href");  // empty: no anchor
    QTest::newRow("https") << QByteArray(R"(HYPERLINK "https://bearings.example/a b")")
                           << "https://bearings.example/a b";
    QTest::newRow("http with a tooltip")
        << QByteArray(R"(HYPERLINK "http://x.example/" \\o "tip")") << "http://x.example/";
    QTest::newRow("mailto") << QByteArray(R"({HYPERLINK "mailto:a@x.example"})") << "mailto:a@x.example";
    QTest::newRow("Word: with its data field")
        << QByteArray(R"({\rtlch HYPERLINK "https://x.example/" }{\rtlch {\*\datafield 00d0c9ea79f9bace}})")
        << "https://x.example/";
    QTest::newRow("unquoted") << QByteArray(R"(HYPERLINK https://x.example/)") << "https://x.example/";
    QTest::newRow("a file is not a link") << QByteArray(R"(HYPERLINK "file:///etc/passwd")") << QString();
    QTest::newRow("a program is not a link")
        << QByteArray(R"(HYPERLINK "C:\\\\Windows\\\\calc.exe")") << QString();
    QTest::newRow("script is not a link") << QByteArray(R"x(HYPERLINK "javascript:alert(1)")x") << QString();
    QTest::newRow("a bookmark is not a link") << QByteArray(R"(HYPERLINK \\l "part2")") << QString();
    QTest::newRow("another field") << QByteArray(R"(PAGE)") << QString();
}

void TestRtfStructure::links() {
    QFETCH(QByteArray, instruction);
    QFETCH(QString, href);
    QTextDocument document;
    Read("{\\rtf1 before {\\field{\\*\\fldinst " + instruction + "}{\\fldrslt {\\ul site}}} after}",
         document);
    QCOMPARE(document.toRawText(), "before site after");
    const QTextCharFormat link = FormatAt(document, IndexOf(document, "site"));
    QCOMPARE(link.isAnchor(), !href.isEmpty());
    QCOMPARE(link.anchorHref(), href);
    QVERIFY(link.fontUnderline());  // the result's own look stays
    QVERIFY(!FormatAt(document, IndexOf(document, "after")).isAnchor());
}

void TestRtfStructure::footnotesFollowTheTextUnderARule() {
    QTextDocument document;
    // The note marks as LibreOffice and pandoc write them.
    Read(
        R"({\rtf1 One{\super\chftn{\*\footnote\chftn\pard\plain First note.}} two{\super\chftn}{\*\footnote\chftn\~\plain\pard {\pard Second\par note.\par}}.\par End.})",
        document);
    QCOMPARE(document.toRawText(), "One1 two2." + kParagraph + "End." + kParagraph + kParagraph +
                                       "1 First note." + kParagraph + QString::fromUtf8("2\u00A0Second") +
                                       kParagraph + "note.");
    QCOMPARE(FormatAt(document, 3).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    const QTextBlock rule = document.findBlockByNumber(2);
    QVERIFY(rule.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    QVERIFY(rule.text().isEmpty());
    QVERIFY(!document.findBlockByNumber(1).blockFormat().hasProperty(
        QTextFormat::BlockTrailingHorizontalRulerWidth));
}

void TestRtfStructure::raisedAndLoweredText() {
    QTextDocument document;
    Read(R"({\rtf1 d{\up8 2}d{\dn6\fs16 0}x{\super s}})", document);
    const QTextCharFormat up = FormatAt(document, 1);
    QCOMPARE(up.baselineOffset(), 100.0 * 8 / 24);  // four points of a twelve-point line
    QCOMPARE(up.fontPointSize(), 12.0);
    QCOMPARE(up.verticalAlignment(), QTextCharFormat::AlignNormal);
    const QTextCharFormat down = FormatAt(document, 3);
    QCOMPARE(down.baselineOffset(), -100.0 * 6 / 16);
    QCOMPARE(down.fontPointSize(), 8.0);
    QVERIFY(!FormatAt(document, 4).hasProperty(QTextFormat::TextBaselineOffset));
    QCOMPARE(FormatAt(document, 5).verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

void TestRtfStructure::tabStopKinds() {
    QTextDocument document;
    Read(R"({\rtf1\ansi\ansicpg1251\pard\tx720\tqc\tx1440\tldot\tqr\tx2160\tqdec\tx2880\tb3600 a\tab b\par}
            )",
         document);
    const QList<QTextOption::Tab> tabs = document.firstBlock().blockFormat().tabPositions();
    QCOMPARE(tabs.size(), 4);
    QCOMPARE(tabs[0], QTextOption::Tab(48, QTextOption::LeftTab));
    QCOMPARE(tabs[1], QTextOption::Tab(96, QTextOption::CenterTab));
    QCOMPARE(tabs[2], QTextOption::Tab(144, QTextOption::RightTab));  // its dots are not drawn
    QCOMPARE(tabs[3], QTextOption::Tab(192, QTextOption::DelimiterTab, u','));
    QTextDocument latin;
    Read(R"({\rtf1\ansi\pard\tqdec\tx2880 a})", latin);
    QCOMPARE(latin.firstBlock().blockFormat().tabPositions().value(0).delimiter, u'.');
    QTextDocument russian;
    Read(R"({\rtf1\ansi\deflang1049\pard\tqdec\tx2880 a})", russian);
    QCOMPARE(russian.firstBlock().blockFormat().tabPositions().value(0).delimiter, u',');
}

void TestRtfStructure::pageBreakBefore() {
    QTextDocument document;
    Read(R"({\rtf1 a\par\pard\pagebb b\par\pard c})", document);
    QCOMPARE(document.findBlockByNumber(0).blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    QCOMPARE(document.findBlockByNumber(1).blockFormat().pageBreakPolicy(),
             QTextFormat::PageBreak_AlwaysBefore);
    QCOMPARE(document.findBlockByNumber(2).blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

void TestRtfStructure::backgroundsCapitalsAndUnderlines() {
    QTextDocument document;
    Read(
        R"({\rtf1{\colortbl;\red255\green255\blue0;\red0\green255\blue255;})"
        R"(\cbpat2 {\chcbpat1 a}{\highlight1 b}{\scaps c}{\caps d}{\uldb e}{\uld f}{\ulwave g}h\par\pard i})",
        document);
    QCOMPARE(FormatAt(document, 0).background().color(), QColor(255, 255, 0));
    QCOMPARE(FormatAt(document, 1).background().color(), QColor(255, 255, 0));
    QCOMPARE(FormatAt(document, 2).fontCapitalization(), QFont::SmallCaps);
    QCOMPARE(FormatAt(document, 3).fontCapitalization(), QFont::AllUppercase);
    QCOMPARE(document.toRawText().left(4), "abcd");  // capitals are shown, the text stays as written
    QVERIFY(FormatAt(document, 4).fontUnderline());  // a double underline is drawn single
    QCOMPARE(FormatAt(document, 5).underlineStyle(), QTextCharFormat::DotLine);
    QCOMPARE(FormatAt(document, 6).underlineStyle(), QTextCharFormat::WaveUnderline);
    QVERIFY(!FormatAt(document, 7).hasProperty(QTextFormat::BackgroundBrush));
    QCOMPARE(FormatAt(document, 7).fontCapitalization(), QFont::MixedCase);
    QCOMPARE(document.firstBlock().blockFormat().background().color(), QColor(0, 255, 255));
    QVERIFY(!document.lastBlock().blockFormat().hasProperty(QTextFormat::BackgroundBrush));
}

void TestRtfStructure::symbolFont_data() {
    QTest::addColumn<QByteArray>("text");  // in \f1, the Symbol font
    QTest::addColumn<QString>("shown");
    QTest::newRow("bytes") << QByteArray(R"(\'b4\'a3\'b3\'b1\'b9\'bb\'a5\'d6\'e5\'f2)")
                           << QString::fromUtf8("×≤≥±≠≈∞√∑∫");
    QTest::newRow("Greek letters as plain text") << QByteArray("abgDpmW") << QString::fromUtf8("αβγΔπμΩ");
    QTest::newRow("private-use characters") << QByteArray(R"(\u-3916?\u-3933?)") << QString::fromUtf8("×≤");
    QTest::newRow("Unicode stays Unicode") << QByteArray(R"(\u215?\u945?)") << QString::fromUtf8("×α");
}

void TestRtfStructure::symbolFont() {
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    QTextDocument document;
    Read(
        R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fswiss\fcharset204 Arial;}{\f1\ftech\fcharset2 Symbol;}}\f0 P\'e0{\f1 )" +
            text + R"(}\'e0})",
        document);
    QCOMPARE(document.toRawText(), QString::fromUtf8("Pа") + shown + QString::fromUtf8("а"));
}

void TestRtfStructure::listText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("LibreOffice's empty number before a heading")
        << QByteArray(R"({\rtf1\pard\plain{\listtext\pard\plain \tab}\ls1 Heading\par})") << "Heading";
    QTest::newRow("a blank number") << QByteArray(R"({\rtf1{\listtext  }Heading})") << "Heading";
    QTest::newRow("a bullet stays") << QByteArray(R"({\rtf1{\listtext\pard\plain \u8226\'95\tab}Item})")
                                    << QString::fromUtf8("•\tItem");
    QTest::newRow("a number stays") << QByteArray(R"({\rtf1{\pntext 1.\tab}Item})") << "1.\tItem";
}

void TestRtfStructure::listText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    QCOMPARE(Read(rtf, document)->toRawText(), text);
}

QTEST_MAIN(TestRtfStructure)
#include "rtf_structure_test.moc"

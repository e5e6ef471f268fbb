// Long documents in parts: read part by part, a document is the document read whole, block
// for block and format for format, and every part lays out far below the height at which
// the toolkit's layout stops working.

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

#include "rtf/rtf_reader.h"

namespace {

QByteArray Repeated(const char* piece, int times) { return QByteArray(piece).repeated(times); }

// A block as it shows: its text, its formats, and its text in runs of one format each.
struct Block {
    QTextBlockFormat format;
    QTextCharFormat markFormat;
    QStringList runs;
    QList<QTextCharFormat> runFormats;
    bool operator==(const Block&) const = default;
};

QList<Block> Blocks(const QTextDocument& document) {
    QList<Block> blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        Block block{b.blockFormat(), b.charFormat(), {}, {}};
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!block.runFormats.isEmpty() && block.runFormats.last() == fragment.charFormat()) {
                block.runs.last() += fragment.text();
            } else {
                block.runs.append(fragment.text());
                block.runFormats.append(fragment.charFormat());
            }
        }
        blocks.append(block);
    }
    return blocks;
}

// The height at which the toolkit's layout stops working: 2^23 pixels.
constexpr qreal kLayoutLimit = 1 << 23;

}  // namespace

class TestRtfParts : public QObject {
    Q_OBJECT

private slots:
    void partsMakeTheWholeDocument_data();
    void partsMakeTheWholeDocument();
    void tablesInPartsHoldEveryCell_data();
    void tablesInPartsHoldEveryCell();
    void rowsCountTheCellsTheyDefine();
};

void TestRtfParts::partsMakeTheWholeDocument_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("leastParts");
    QByteArray numbered = "{\\rtf1 ";
    for (int i = 0; i < 120000; ++i) numbered += QByteArray::number(i) + "\\par ";
    QTest::newRow("more paragraphs than a part takes") << numbered + "end}" << 3;
    QTest::newRow("empty paragraphs of two bytes") << "{\\rtf1 " + Repeated("\\\n", 110000) + "}" << 3;
    // Parts that end inside a paragraph: its first line's indent and the space before it
    // stay with its first block, the space after it with its last, whichever part they are in.
    QTest::newRow("one paragraph in the largest type")
        << "{\\rtf1 before\\par\\qc\\li300\\fi600\\sb150\\sa450\\fs3276 " + Repeated("word ", 2000) +
               "\\par\\pard\\fs24 after}"
        << 10;
    QTest::newRow("paragraphs in large type with spacing")
        << "{\\rtf1\\fs400\\sb600\\sa600 " + Repeated("word {\\b word} word\\par ", 3000) + "}" << 5;
    QTest::newRow("format runs") << "{\\rtf1 " + Repeated("\\b1 x\\b0 x ", 150000) + "}" << 2;
    // The spacing and indents come only with the paragraph mark, after the text they format:
    // indents wider than the line put each character on a line of its own, each line as
    // tall as the spacing lets it be.
    QTest::newRow("line spacing and indents at the mark")
        << "{\\rtf1\\fs2 " + Repeated("word ", 20000) + "\\li4000\\ri4000\\sl-31680\\par\\pard after}" << 3;
    QTest::newRow("multiple line spacing at the mark")
        << "{\\rtf1\\fs400 " + Repeated("word ", 4000) + "\\sl31680\\slmult1\\par\\pard after}" << 4;
    QTest::newRow("page break and hidden text at part ends")
        << "{\\rtf1\\fs3276 " + Repeated("a {\\v hidden} b\\page ", 1000) + "}" << 5;
}

void TestRtfParts::partsMakeTheWholeDocument() {
    QFETCH(QByteArray, rtf);
    QFETCH(int, leastParts);
    QTextDocument whole;
    morx::ReadRtf(rtf, whole);

    const QList<qsizetype> starts = morx::RtfPartStarts(rtf);
    QVERIFY2(starts.size() >= leastParts, qPrintable(QString::number(starts.size())));
    QCOMPARE(starts.first(), 0);
    QList<Block> parts;
    for (qsizetype k = 0; k < starts.size(); ++k) {
        if (k > 0) QVERIFY(starts[k] > starts[k - 1]);
        QTextDocument part;
        morx::ReadRtf(rtf, part, starts[k], k + 1 < starts.size() ? starts[k + 1] : -1);
        QCOMPARE(part.blockCount(), (k + 1 < starts.size() ? starts[k + 1] : whole.blockCount()) - starts[k]);
        part.setTextWidth(400);  // narrower than the viewer gets
        QVERIFY2(part.size().height() < kLayoutLimit / 2, qPrintable(QString::number(part.size().height())));
        parts += Blocks(part);
    }
    const QList<Block> expected = Blocks(whole);
    QCOMPARE(parts.size(), expected.size());
    // Opening reads the first part and plans the rest as the two calls above do.
    QTextDocument opened;
    QCOMPARE(morx::ReadRtfFirstPart(rtf, opened), starts);
    QCOMPARE(Blocks(opened), parts.mid(0, starts.size() > 1 ? starts[1] : parts.size()));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(parts[i].runs, expected[i].runs);
        QVERIFY2(parts[i] == expected[i], qPrintable(QString("block %1 differs in format").arg(i)));
    }
}

// The text of every table cell of the document, cell by cell in order, then the text after
// the tables (the notes at the end among it).
QStringList CellsAndText(const QTextDocument& document) {
    QStringList cells;
    QString after;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    if (cell.row() != r || cell.column() != c) continue;
                    QString text;
                    for (auto b = cell.begin(); !b.atEnd(); ++b) text += b.currentBlock().text();
                    if (!text.isEmpty()) cells.append(text);
                }
            }
        } else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty()) {
            cells.append(it.currentBlock().text());
        }
    }
    return cells;
}

// A table goes on over parts, each part's table taking up where the last left off, so that
// no table can make a part too long to lay out.
void TestRtfParts::tablesInPartsHoldEveryCell_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("leastParts");
    QByteArray rows = "{\\rtf1 before\\par ";
    for (int i = 0; i < 30000; ++i) {
        rows += "\\trowd\\clbrdrb\\brdrs\\cellx1000\\cellx2000\\pard\\intbl " + QByteArray::number(i) +
                "\\cell x\\cell\\row ";
    }
    QTest::newRow("more cells than a part takes")
        << rows + "\\pard after{\\super\\chftn}{\\*\\footnote\\chftn note}\\par}" << 2;
    QTest::newRow("cells of large type, parts within a row")
        << "{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000\\fs3276 " +
               Repeated("\\pard\\intbl a\\cell b b b b b\\cell c\\cell\\row ", 300) + "\\pard after}"
        << 3;
}

void TestRtfParts::tablesInPartsHoldEveryCell() {
    QFETCH(QByteArray, rtf);
    QFETCH(int, leastParts);
    QTextDocument whole;
    morx::ReadRtf(rtf, whole);
    const QList<qsizetype> starts = morx::RtfPartStarts(rtf);
    QVERIFY2(starts.size() >= leastParts, qPrintable(QString::number(starts.size())));
    QStringList parts;
    for (qsizetype k = 0; k < starts.size(); ++k) {
        QTextDocument part;
        morx::ReadRtf(rtf, part, starts[k], k + 1 < starts.size() ? starts[k + 1] : -1);
        part.setTextWidth(400);
        QVERIFY2(part.size().height() < kLayoutLimit / 2, qPrintable(QString::number(part.size().height())));
        parts += CellsAndText(part);
    }
    QCOMPARE(parts, CellsAndText(whole));
}

// Rows that define 64 cells and fill one counted as one cell each, while the table made all
// 64: 1500 of them (1 MB) went into one part of 96000 cells, which took 6.5 s to lay out, and
// 32 MiB 18 s. A part now holds as many cells whether the rows fill them or not.
void TestRtfParts::rowsCountTheCellsTheyDefine() {
    QByteArray definition = "\\trowd";
    for (int edge = 1; edge <= 64; ++edge) definition += "\\cellx" + QByteArray::number(edge * 100);
    const auto rows = [&](int filled) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < 1500; ++i)
            rtf += definition + Repeated("\\pard\\intbl x\\cell", filled) + "\\row ";
        return rtf + "\\pard after}";
    };
    // The cells of the tables of a part, part by part.
    const auto cellsInParts = [](const QByteArray& rtf) {
        const QList<qsizetype> starts = morx::RtfPartStarts(rtf);
        QList<int> cells;
        for (qsizetype k = 0; k < starts.size(); ++k) {
            QTextDocument part;
            morx::ReadRtf(rtf, part, starts[k], k + 1 < starts.size() ? starts[k + 1] : -1);
            int count = 0;
            for (QTextFrame* frame : part.rootFrame()->childFrames())
                if (auto* table = qobject_cast<QTextTable*>(frame)) count += table->rows() * table->columns();
            cells.append(count);
        }
        return cells;
    };
    const QList<int> filled = cellsInParts(rows(64));
    const QList<int> defined = cellsInParts(rows(1));
    QVERIFY(filled.size() > 1);
    QCOMPARE(defined.size(), filled.size());
    QVERIFY(*std::max_element(defined.cbegin(), defined.cend()) <=
            *std::max_element(filled.cbegin(), filled.cend()));
}

QTEST_MAIN(TestRtfParts)
#include "rtf_parts_test.moc"

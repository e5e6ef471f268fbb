// The RTF reader's groups: at its closing brace every group gives back exactly the state it
// opened in, however deep groups nest and however each level changes the state.

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "rtf/rtf_reader.h"

namespace {

// Fonts (two of them with numbers past 24 bits) and two colours, and an outer state other than the defaults,
// for the groups to return to.
const QByteArray kHead = R"({\rtf1\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}{\f2 Times New Roman;})"
                         R"({\f2147483647 Courier New;}{\f99999999 Times New Roman;}})"
                         R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\fs22\li100\tx300 )";

// A paragraph's text after its first letter (which tells the paragraphs apart), its paragraph
// format and the character format of each of its runs.
struct Look {
    QString text;
    QTextBlockFormat paragraph;
    QList<QTextCharFormat> runs;

    bool operator==(const Look&) const = default;
};

Look LookOf(const QTextBlock& block) {
    Look look{block.text().mid(1), block.blockFormat(), {}};
    for (auto it = block.begin(); !it.atEnd(); ++it) look.runs.append(it.fragment().charFormat());
    return look;
}

// Each level's paragraph shows the unicode fallback count too: \u1078 then "ab".
constexpr const char* kLevelText = R"(\u1078 ab)";

// Level 0 is the document's own group; levels 1 to `levels` open one in the other, each with
// `odd` or `even` by its number, and each writes an L paragraph. A line end ends a control
// word and is no text.
QByteArray Opening(const QByteArray& odd, const QByteArray& even, int levels) {
    QByteArray rtf = kHead + "L" + kLevelText + "\\par\n";
    for (int level = 1; level <= levels; ++level)
        rtf += "{" + (level % 2 ? odd : even) + "\nL" + kLevelText + "\\par\n";
    return rtf;
}

QString Describe(const QTextBlock& block) {
    const QTextCharFormat format = block.begin().fragment().charFormat();
    const Qt::Alignment alignment = block.blockFormat().alignment();
    return QString("%1 %2 %3 %4pt %5")
        .arg(block.text(), format.fontWeight() >= QFont::Bold ? "bold" : "normal",
             format.fontFamilies().toStringList().value(0))
        .arg(format.fontPointSize())
        .arg(alignment & Qt::AlignHCenter ? "centre"
             : alignment & Qt::AlignRight ? "right"
                                          : "left");
}

}  // namespace

class TestRtfNesting : public QObject {
    Q_OBJECT

private slots:
    void everyLevelIsRestored_data() { AddLevelChanges(); }
    void everyLevelIsRestored();
    void truncatedInsideTheNestingShowsTheInnermostState_data() { AddLevelChanges(); }
    void truncatedInsideTheNestingShowsTheInnermostState();
    void millionsOfLevels_data();
    void millionsOfLevels();

private:
    static void AddLevelChanges();
};

// What the odd and the even levels change.
void TestRtfNesting::AddLevelChanges() {
    QTest::addColumn<QByteArray>("odd");
    QTest::addColumn<QByteArray>("even");
    QTest::newRow("bold") << QByteArray(R"(\b)") << QByteArray(R"(\b0)");
    QTest::newRow("italic and underline") << QByteArray(R"(\i\ul)") << QByteArray(R"(\i0\ulnone)");
    QTest::newRow("strike, superscript and subscript")
        << QByteArray(R"(\strike\super)") << QByteArray(R"(\strike0\sub)");
    QTest::newRow("font size") << QByteArray(R"(\fs40)") << QByteArray(R"(\fs16)");
    QTest::newRow("font") << QByteArray(R"(\f1)") << QByteArray(R"(\f2)");
    QTest::newRow("colour") << QByteArray(R"(\cf1)") << QByteArray(R"(\cf2)");
    QTest::newRow("indents") << QByteArray(R"(\li720\ri360\fi-360)") << QByteArray(R"(\li1440\fi0)");
    QTest::newRow("alignment") << QByteArray(R"(\qc)") << QByteArray(R"(\qj)");
    QTest::newRow("spacing") << QByteArray(R"(\sb120\sa240\sl360\slmult1)")
                             << QByteArray(R"(\sb0\sa60\sl-240\slmult0)");
    QTest::newRow("tab stops appended and cleared")
        << QByteArray(R"(\tx720)") << QByteArray(R"(\pard\tx1440)");
    QTest::newRow("pard") << QByteArray(R"(\qr\li500\sb100\tx200\tx900)") << QByteArray(R"(\pard)");
    QTest::newRow("plain") << QByteArray(R"(\b\i\ul\strike\fs40\f1\cf1\super)") << QByteArray(R"(\plain)");
    QTest::newRow("plain and pard after changes")
        << QByteArray(R"(\b\qr\tx900\fs30)") << QByteArray(R"(\i\tx100\plain\pard\f2\cf2)");
    QTest::newRow("unicode fallback count") << QByteArray(R"(\uc2)") << QByteArray(R"(\uc0)");
    QTest::newRow("font table in each group") << QByteArray(R"(\b{\fonttbl{\f3 Courier New;}}\f3)")
                                              << QByteArray(R"(\b0{\fonttbl{\f4 Arial;}}\f4)");
    QTest::newRow("skipped destinations in each group")
        << QByteArray(R"(\i{\*\unknown \b\qc skipped}{\pict\fs90 ff})")
        << QByteArray(R"(\i0{\info{\title \b title}}{\*\generator \ul x;})");
    QTest::newRow("wide font numbers and a huge colour")
        << QByteArray(R"(\f2147483647\cf2147483647)") << QByteArray(R"(\f99999999\cf1)");
}

// Every level's L paragraph, written before its inner group opens, matches its R paragraph,
// written after that group closes; and each level differs from the one it opened in.
// Closing braces past the document's own are the document's end.
void TestRtfNesting::everyLevelIsRestored() {
    QFETCH(QByteArray, odd);
    QFETCH(QByteArray, even);
    constexpr int levels = 500;
    QByteArray rtf = Opening(odd, even, levels);
    for (int level = levels - 1; level >= 0; --level) rtf += QByteArray("}R") + kLevelText + "\\par\n";
    rtf += R"(}}}}after{\b the end}})";
    QTextDocument document;
    morx::ReadRtf(rtf, document);
    QCOMPARE(document.blockCount(), 2 * levels + 1);
    for (int level = 0; level <= levels; ++level) {
        const QTextBlock opened = document.findBlockByNumber(level);
        QCOMPARE(opened.text().left(1), "L");
        if (level < levels) {
            const QTextBlock restored = document.findBlockByNumber(2 * levels - level);
            QCOMPARE(restored.text().left(1), "R");
            QVERIFY2(LookOf(opened) == LookOf(restored), qPrintable(QString("level %1").arg(level)));
        }
        if (level > 0) {
            QVERIFY2(!(LookOf(opened) == LookOf(opened.previous())),
                     qPrintable(QString("level %1 is not changed").arg(level)));
        }
    }
}

// A document cut short deep inside its groups: its last paragraph, without a mark, has the
// innermost state.
void TestRtfNesting::truncatedInsideTheNestingShowsTheInnermostState() {
    QFETCH(QByteArray, odd);
    QFETCH(QByteArray, even);
    constexpr int levels = 501;
    QTextDocument document;
    morx::ReadRtf(Opening(odd, even, levels) + "E" + kLevelText, document);
    QCOMPARE(document.blockCount(), levels + 2);
    const QTextBlock last = document.lastBlock();
    QCOMPARE(last.text().left(1), "E");
    QVERIFY(LookOf(last) == LookOf(last.previous()));
}

void TestRtfNesting::millionsOfLevels_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("paragraphs");  // as Describe() puts them
    const QByteArray head = R"({\rtf1\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}}\fs20 )";
    // Two million levels, each of them other than the one around it. Closing one level at a
    // time goes back through them in turn.
    constexpr int pairs = 1000000;
    QTest::newRow("two million alternating levels")
        << head + QByteArray(R"({\b\f1\qc\fs30{\b0\f0\qr\fs40 )").repeated(pairs) +
               "inner\\par}a\\par}b\\par" + QByteArray(2 * pairs - 3, '}') + "c\\par}outer\\par}"
        << QStringList{"inner normal Arial 20pt right", "a bold Courier New 15pt centre",
                       "b normal Arial 20pt right", "c bold Courier New 15pt centre",
                       "outer normal Arial 10pt left"};
    // More opens in a row than fit in the cap with their closes: a document cut short.
    constexpr int opens = (1 << 24) + 100;
    QTest::newRow("16.8 million opens in a row, a few closes")
        << head + R"({\b )" + QByteArray(opens, '{') + R"(\b0\qc inner\par)" + QByteArray(150, '}') + "middle"
        << QStringList{"inner normal Arial 10pt centre", "middle bold Arial 10pt left"};
}

void TestRtfNesting::millionsOfLevels() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, paragraphs);
    QVERIFY(rtf.size() <= 32 * 1024 * 1024);
    QTextDocument document;
    morx::ReadRtf(rtf, document);
    QStringList read;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) read << Describe(block);
    QCOMPARE(read, paragraphs);
}

QTEST_MAIN(TestRtfNesting)
#include "rtf_nesting_test.moc"

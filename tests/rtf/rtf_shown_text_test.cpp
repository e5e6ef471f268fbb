// The plain text a selection of a read document copies as: capitals as shown, footnote marks
// in brackets, tables as tab-separated rows with an empty field for each cell a merged cell
// covers; a selection of part of the document gives that part.

#include "rtf/rtf_shown_text.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "rtf/rtf_reader.h"

using namespace morx;

namespace {

// A row of cells 1000 twips wide; `merges` gives each cell's merge words.
QByteArray Row(const QList<QByteArray>& merges, const QList<QByteArray>& texts) {
    QByteArray row = "\\trowd";
    for (qsizetype i = 0; i < merges.size(); ++i)
        row += merges[i] + "\\cellx" + QByteArray::number(1000 * (i + 1));
    row += "\\pard\\intbl ";
    for (const QByteArray& text : texts) row += text + "\\cell ";
    return row + "\\row ";
}

}  // namespace

class RtfShownTextTest : public QObject {
    Q_OBJECT

private slots:
    void wholeDocument_data();
    void wholeDocument();
    void partOfAParagraph();
};

void RtfShownTextTest::wholeDocument_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::newRow("capitals") << QByteArray("{\\caps shown} as {\\scaps typed}\\par") << "SHOWN as typed";
    QTest::newRow("footnote mark")
        << QByteArray("Text{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} Note.}.\\par")
        << "Text[1].\n\n[1] Note.";
    QTest::newRow("table") << Row({"", ""}, {"a", "b"}) + Row({"", ""}, {"c", "d"}) + "\\pard After\\par"
                           << "a\tb\nc\td\nAfter";
    QTest::newRow("cell of two paragraphs") << Row({"", ""}, {"a\\par b", "c"}) + "\\pard\\par"
                                            << "a b\tc\n";
    QTest::newRow("merged across") << Row({"\\clmgf", "\\clmrg", ""}, {"ab", "", "c"}) +
                                          Row({"", "", ""}, {"d", "e", "f"}) + "\\pard\\par"
                                   << "ab\t\tc\nd\te\tf\n";
    QTest::newRow("merged down") << Row({"\\clvmgf", ""}, {"a", "b"}) + Row({"\\clvmrg", ""}, {"", "d"}) +
                                        "\\pard\\par"
                                 << "a\tb\n\td\n";
}

void RtfShownTextTest::wholeDocument() {
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QTextDocument document;
    ReadRtf("{\\rtf1\\ansi " + body + "}", document);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QCOMPARE(RtfShownText(all), text);
}

void RtfShownTextTest::partOfAParagraph() {
    QTextDocument document;
    ReadRtf("{\\rtf1\\ansi one {\\caps two} three\\par four\\par}", document);
    QTextCursor part(&document);
    part.setPosition(4);
    part.setPosition(12, QTextCursor::KeepAnchor);
    QCOMPARE(RtfShownText(part), QString("TWO thre"));
    part.setPosition(8);
    part.setPosition(16, QTextCursor::KeepAnchor);
    QCOMPARE(RtfShownText(part), QString("three\nfo"));
    part.clearSelection();
    QCOMPARE(RtfShownText(part), QString());
}

QTEST_MAIN(RtfShownTextTest)
#include "rtf_shown_text_test.moc"

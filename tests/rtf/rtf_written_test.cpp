// Documents written by word processors from our own text (tests/rtf/written: pandoc from
// Markdown, LibreOffice Writer from HTML and from its own format), read block for block:
// each heading, paragraph, table, picture, link and note in its place, with its look.

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>

#include "rtf/rtf_reader.h"

namespace {

QString BlockOutline(const QTextBlock& block) {
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) {
            const QTextImageFormat image = format.toImageFormat();
            const bool frame = image.name().startsWith("rtf-frame:");
            text += QStringLiteral("[%1 %2x%3]")
                        .arg(frame ? "frame" : "picture")
                        .arg(qRound(image.width()))
                        .arg(qRound(image.height()));
        } else if (format.isAnchor()) {
            text += QStringLiteral("[%1](%2)").arg(fragment.text(), format.anchorHref());
        } else {
            text += fragment.text();
        }
    }
    if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) text += "----";
    return text;
}

// The document as a list: a paragraph's text (pictures and links marked), or a table as
// "table R x C" followed by its cells, "text" or "text (rows x columns)" where a cell spans.
QStringList Outline(const QTextDocument& document) {
    QStringList outline;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            outline.append(QStringLiteral("table %1 x %2").arg(table->rows()).arg(table->columns()));
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    if (cell.row() != r || cell.column() != c) continue;
                    QStringList paragraphs;
                    for (auto b = cell.begin(); !b.atEnd(); ++b)
                        paragraphs.append(BlockOutline(b.currentBlock()));
                    QString text = "  " + paragraphs.join('|');
                    if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                        text += QStringLiteral(" (%1x%2)").arg(cell.rowSpan()).arg(cell.columnSpan());
                    outline.append(text);
                }
            }
        } else if (it.currentBlock().isValid()) {
            outline.append(BlockOutline(it.currentBlock()));
        }
    }
    return outline;
}

QByteArray Written(const QString& name) {
    QFile file(QStringLiteral(MORX_WRITTEN_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("%s: %s", qPrintable(name), qPrintable(file.errorString()));
    return file.readAll();
}

QTextTable* FirstTable(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
    return nullptr;
}

QTextBlock BlockStarting(const QTextDocument& document, const QString& start) {
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(start)) return b;
    return {};
}

// The format of the last character of the first place the text is found.
QTextCharFormat FormatOf(const QTextDocument& document, const QString& text) {
    QTextCursor found = document.find(text);
    if (found.isNull()) qFatal("no %s", qPrintable(text));
    found.setPosition(found.selectionEnd());
    return found.charFormat();
}

}  // namespace

class TestRtfWritten : public QObject {
    Q_OBJECT

private slots:
    void outline_data();
    void outline();
    void pandocMethod();
    void libreOfficeFromHtml();
    void libreOfficeManual();
};

void TestRtfWritten::outline_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("outline");
    QTest::newRow("pandoc")
        << "method.rtf"
        << QStringList{
               "Коэффициенты силы распрессовки",
               "Сила распрессовки растёт с диаметром: P = A·d + B, где d2 — квадрат диаметра, а d0 "
               "— начальный диаметр.1",
               "table 3 x 3",
               "  Серия",
               "  A, т/мм",
               "  B, т",
               "  Легкая",
               "  0,082",
               "  −0,68",
               "  Средняя",
               "  0,105",
               "  −1,12",
               "",
               "[picture 128x64]",
               "Подробности на [сайте завода](https://bearings.example/method) и по почте "
               "[автору](mailto:author@bearings.example).",
               "----",
               QString::fromUtf8("1\u00A0Диаметр внутреннего кольца в миллиметрах."),
           };
    QTest::newRow("LibreOffice from HTML")
        << "coefficients.rtf"
        << QStringList{
               "Коэффициенты для посадки n6",
               "Сила P = A·d + B, где d2 — квадрат диаметра, а d0 — начальный.",
               "table 3 x 3",
               "  Серия (1x2)",
               "  A",
               "  Радиальные (2x1)",
               "  Легкая",
               "  0,082",
               "  Средняя",
               "  0,105",
               "[picture 96x48]",
               "См. [таблицу завода](https://bearings.example/n6).",
           };
    QTest::newRow("LibreOffice Writer")
        << "manual.rtf"
        << QStringList{
               "Демонтаж подшипника",
               "Натяг посадки n6 даёт силу P = A·d + B, где d2 — квадрат диаметра, а d0 — начальный "
               "диаметр.1 Важное "
               "выделено жёлтым, Малые Капители, прописные и двойное подчёркивание.",
               "Серия\tЦентр\tСправа\t12,5",
               "table 3 x 3",
               "  Серия и посадка (1x2)",
               "  A, т/мм",
               "  Легкая (2x1)",
               "  n6",
               "  0,082",
               "  k6",
               "  0,071",
               "[picture 96x48]",
               "Каталог: [сайт завода](https://bearings.example/catalogue).",
               "Эта страница начинается с новой страницы.",
               "----",
               "1 Диаметр берётся по внутреннему кольцу.",
           };
}

void TestRtfWritten::outline() {
    QFETCH(QString, file);
    QFETCH(QStringList, outline);
    QTextDocument document;
    morx::ReadRtf(Written(file), document);
    QCOMPARE(Outline(document), outline);
    // A written document shows whole.
    QCOMPARE(morx::RtfPartStarts(Written(file)), QList<qsizetype>{0});
}

void TestRtfWritten::pandocMethod() {
    QTextDocument document;
    morx::ReadRtf(Written("method.rtf"), document);
    QCOMPARE(FormatOf(document, "d2").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(FormatOf(document, "d0").verticalAlignment(), QTextCharFormat::AlignSubScript);
    QCOMPARE(FormatOf(document, "диаметр.1").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    // The table's header row has its rule below, and each column its own alignment.
    const QTextTable* table = FirstTable(document);
    QVERIFY(table);
    QCOMPARE(table->cellAt(0, 0).format().toTableCellFormat().bottomBorderStyle(),
             QTextFrameFormat::BorderStyle_Solid);
    QCOMPARE(table->cellAt(1, 0).format().toTableCellFormat().bottomBorderStyle(),
             QTextFrameFormat::BorderStyle_None);
    QCOMPARE(table->cellAt(1, 1).firstCursorPosition().blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(table->cellAt(1, 2).firstCursorPosition().blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(table->format().columnWidthConstraints().value(0), QTextLength(QTextLength::FixedLength, 192));
    const QImage picture =
        document.resource(QTextDocument::ImageResource, QUrl("rtf-picture:1")).value<QImage>();
    QCOMPARE(picture.size(), QSize(96, 48));
}

void TestRtfWritten::libreOfficeFromHtml() {
    QTextDocument document;
    morx::ReadRtf(Written("coefficients.rtf"), document);
    // <sup> and <sub> come as \up and \dn: raised and lowered at the text's own size.
    const QTextCharFormat square = FormatOf(document, "d2");
    QVERIFY(square.baselineOffset() > 0);
    const QTextCharFormat initial = FormatOf(document, "d0");
    QVERIFY(initial.baselineOffset() < 0);
    const QTextTable* table = FirstTable(document);
    QVERIFY(table);
    QCOMPARE(table->format().alignment(), Qt::AlignHCenter);
    QCOMPARE(table->cellAt(0, 0).format().toTableCellFormat().topBorderStyle(),
             QTextFrameFormat::BorderStyle_Double);
    QCOMPARE(table->cellAt(1, 0).format().verticalAlignment(), QTextCharFormat::AlignMiddle);
    QCOMPARE(table->cellAt(1, 2).firstCursorPosition().blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(table->cellAt(2, 2).firstCursorPosition().blockFormat().alignment(), Qt::AlignHCenter);
}

void TestRtfWritten::libreOfficeManual() {
    QTextDocument document;
    morx::ReadRtf(Written("manual.rtf"), document);
    // The heading's empty list number pushes it nowhere.
    QCOMPARE(document.firstBlock().text(), "Демонтаж подшипника");
    QCOMPARE(FormatOf(document, "Демонтаж").fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatOf(document, "жёлтым").background().color(), QColor(255, 255, 0));
    QCOMPARE(FormatOf(document, "Малые").fontCapitalization(), QFont::SmallCaps);
    QCOMPARE(FormatOf(document, "прописные").fontCapitalization(), QFont::AllUppercase);
    QVERIFY(FormatOf(document, "двойное").fontUnderline());
    const QList<QTextOption::Tab> tabs = BlockStarting(document, "Серия\t").blockFormat().tabPositions();
    QCOMPARE(tabs, (QList<QTextOption::Tab>{QTextOption::Tab(144, QTextOption::CenterTab),
                                            QTextOption::Tab(288, QTextOption::RightTab),
                                            QTextOption::Tab(432, QTextOption::DelimiterTab, u',')}));
    const QTextBlock newPage = BlockStarting(document, "Эта страница");
    QCOMPARE(newPage.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    QCOMPARE(newPage.blockFormat().background().color(), QColor(0xFF, 0xFF, 0xCC));
    const QTextTable* table = FirstTable(document);
    QVERIFY(table);
    const QTextTableCellFormat header = table->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(header.background().color(), QColor(0xDD, 0xE8, 0xFF));
    QCOMPARE(header.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    QCOMPARE(table->format().columnWidthConstraints(),
             (QList<QTextLength>{QTextLength(QTextLength::FixedLength, 144),
                                 QTextLength(QTextLength::FixedLength, 120),
                                 QTextLength(QTextLength::FixedLength, 120)}));
    QCOMPARE(BlockStarting(document, "[").isValid(), false);
}

QTEST_MAIN(TestRtfWritten)
#include "rtf_written_test.moc"

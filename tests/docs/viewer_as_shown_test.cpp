// The viewer prints and copies what it shows, on a document with a first-line indent, nested
// list items, small capitals, capitals, a footnote and a table. Printed to PDF and rasterised,
// each line of ink on the page must begin where it begins on screen (relative to the first
// line) and be as tall, and the text must stand inside the document's page margins (2 cm
// unless it sets its own). Copied, its plain text must read as the screen does.

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "docs/shown_text_edit.h"
#include "docs/tform4.h"
#include "tests/support/window_test_main.h"

using namespace morx;

namespace {

// A line of ink: the rows it spans and the column it begins at.
struct InkLine {
    int top;
    int height;
    int left;
};

bool Inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// The lines of ink from top to bottom, in the image's pixels; rows without ink part them.
QList<InkLine> InkLines(const QImage& image) {
    QList<InkLine> lines;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = -1;
        for (int x = 0; x < image.width() && left < 0; ++x)
            if (Inked(image, x, y)) left = x;
        if (left < 0) {
            inLine = false;
            continue;
        }
        if (!inLine) lines.append({y, 0, left});
        inLine = true;
        lines.last().height = y - lines.last().top + 1;
        lines.last().left = std::min(lines.last().left, left);
    }
    return lines;
}

QString Describe(const QList<InkLine>& lines) {
    QStringList parts;
    for (const InkLine& line : lines)
        parts << QStringLiteral("%1+%2@%3").arg(line.top).arg(line.height).arg(line.left);
    return parts.join(u' ');
}

// The document as the viewer lays it out, drawn at the screen's 96 pixels per inch, as wide
// as the printed page's text so that its lines break where the page's do.
QImage OnScreen(const QTextDocument& shown, qreal textWidth) {
    const std::unique_ptr<QTextDocument> copy(shown.clone());
    copy->setDocumentMargin(0);
    copy->setTextWidth(textWidth);
    QImage image(copy->size().toSize() + QSize(1, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QAbstractTextDocumentLayout::PaintContext context;
    copy->documentLayout()->draw(&painter, context);
    return image;
}

// Writes the fixture, with `margins` for its own, as Help.rtf in `dir`, and shows it.
void ShowFixture(TForm4& viewer, QWidget& mainWindow, const QTemporaryDir& dir, const QByteArray& margins) {
    QFile fixture(QStringLiteral(MORX_SHOWN_DIR "/shown.rtf"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QByteArray rtf = fixture.readAll();
    rtf.replace("\\margl1701\\margr850\\margt1134\\margb1134", margins);
    QFile document(dir.filePath("Help.rtf"));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write(rtf);
    document.close();
    viewer.documentDir = dir.path();
    viewer.ShowDocument(&mainWindow, "Help.rtf", QString::fromUtf8("Помощь."));
}

}  // namespace

class ViewerAsShownTest : public QObject {
    Q_OBJECT

private slots:
    void printsAsShown_data();
    void printsAsShown();
    void copiesAsShown_data();
    void copiesAsShown();
    void pageBreaksShowAsRules();
};

void ViewerAsShownTest::printsAsShown_data() {
    QTest::addColumn<QByteArray>("margins");
    QTest::addColumn<double>("leftCm");
    QTest::addColumn<double>("rightCm");
    QTest::addColumn<double>("topCm");
    QTest::newRow("the document's own")
        << QByteArray("\\margl1701\\margr850\\margt1418\\margb1134") << 3.0 << 1.5 << 2.5;
    QTest::newRow("none set: 2 cm") << QByteArray() << 2.0 << 2.0 << 2.0;
}

void ViewerAsShownTest::printsAsShown() {
    QFETCH(QByteArray, margins);
    QFETCH(double, leftCm);
    QFETCH(double, rightCm);
    QFETCH(double, topCm);
    const QString rasteriser = QStandardPaths::findExecutable("pdftoppm");
    if (rasteriser.isEmpty()) QSKIP("no pdftoppm to look at the printed page");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QWidget mainWindow;
    TForm4 viewer([](const QString& text) { QFAIL(qPrintable(text)); });
    ShowFixture(viewer, mainWindow, dir, margins);
    if (QTest::currentTestFailed()) return;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath("out.pdf"));
    viewer.PrintDocument(printer);
    QProcess render;
    render.start(rasteriser,
                 {"-r", "96", "-f", "1", "-l", "1", "-png", printer.outputFileName(), dir.filePath("page")});
    QVERIFY(render.waitForFinished(60000));
    const QImage page = QImage(dir.filePath("page-1.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());

    constexpr double kPixelsPerCm = 96 / 2.54;
    const QList<InkLine> printed = InkLines(page);
    QVERIFY2(printed.size() > 8, qPrintable(Describe(printed)));
    // Inside the margins: the text's left edge at the left margin, its top a line below the top
    // one at most, and nothing in the right margin.
    int leftmost = page.width();
    for (const InkLine& line : printed) leftmost = std::min(leftmost, line.left);
    QVERIFY2(std::abs(leftmost - leftCm * kPixelsPerCm) <= 3, qPrintable(QString::number(leftmost)));
    QVERIFY2(printed.front().top >= topCm * kPixelsPerCm && printed.front().top < topCm * kPixelsPerCm + 24,
             qPrintable(QString::number(printed.front().top)));
    const int rightEdge = page.width() - qRound(rightCm * kPixelsPerCm);
    for (int y = 0; y < page.height(); ++y)
        for (int x = rightEdge + 2; x < page.width(); ++x)
            QVERIFY2(!Inked(page, x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));

    // Line by line as on screen.
    const QList<InkLine> shown =
        InkLines(OnScreen(*viewer.RichEdit1->document(), page.width() - (leftCm + rightCm) * kPixelsPerCm));
    QCOMPARE(printed.size(), shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString where =
            QStringLiteral("line %1: printed %2, shown %3").arg(i).arg(Describe(printed), Describe(shown));
        QVERIFY2(std::abs((printed[i].left - printed[0].left) - (shown[i].left - shown[0].left)) <= 2,
                 qPrintable(where));
        QVERIFY2(std::abs((printed[i].top - printed[0].top) - (shown[i].top - shown[0].top)) <= 3,
                 qPrintable(where));
        QVERIFY2(std::abs(printed[i].height - shown[i].height) <= 2, qPrintable(where));
    }
}

void ViewerAsShownTest::copiesAsShown_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("pop-up item") << "menu";
    QTest::newRow("Ctrl+C") << "key";
}

// The whole document selected and copied: capitals as shown, the note's mark as «[1]» in the
// text and before the note, the table's rows as tab-separated lines; the formatted copy is
// still there.
void ViewerAsShownTest::copiesAsShown() {
    QFETCH(QString, how);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QWidget mainWindow;
    TForm4 viewer([](const QString& text) { QFAIL(qPrintable(text)); });
    ShowFixture(viewer, mainWindow, dir, {});
    if (QTest::currentTestFailed()) return;
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    viewer.RichEdit1->setFocus();
    viewer.RichEdit1->selectAll();
    if (how == "key") {
        QTest::keyClick(viewer.RichEdit1, Qt::Key_C, Qt::ControlModifier);
    } else {
        viewer.N1->trigger();
    }
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    const QString expected = QString::fromUtf8(
        "Abzac: the first line of this paragraph is indented by 1.25 cm.\n"
        "1.\tFirst level item\n"
        "a)\tSecond level item\n"
        "-\tThird level item\n"
        "Small Capitals At Their Size\n"
        "SHOWN IN CAPITALS and a note[1].\n"
        "Bore\tForce\n"
        "40\t1,5\n"
        "After the table.\n"
        "\n"
        "[1] The note text.");
    QCOMPARE(copied->text(), expected);
    QVERIFY(copied->hasHtml());
    QVERIFY(copied->html().contains("Bore"));
}

// \\page and \\pagebb show as a thin rule across the text above the paragraph that begins the
// page; other paragraphs have none.
void ViewerAsShownTest::pageBreaksShowAsRules() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile document(dir.filePath("Help.rtf"));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write("{\\rtf1\\ansi one\\par\\page two\\par\\pard\\pagebb three\\par\\pard four\\par}");
    document.close();
    QWidget mainWindow;
    TForm4 viewer([](const QString& text) { QFAIL(qPrintable(text)); });
    viewer.documentDir = dir.path();
    viewer.ShowDocument(&mainWindow, "Help.rtf", QString::fromUtf8("Помощь."));
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto* text = viewer.RichEdit1;
    const QImage shown = text->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor rule = text->palette().color(QPalette::Mid);
    const auto ruleCovers = [&](int y) {
        int covered = 0;
        for (int x = 0; x < shown.width(); ++x) covered += QColor(shown.pixel(x, y)) == rule;
        return covered;
    };
    const QTextDocument& shownDocument = *text->document();
    for (const char* word : {"two", "three"}) {
        const int y = text->PageBreakRuleY(shownDocument.find(word).selectionStart());
        QVERIFY2(y > 0 && y < shown.height(), word);
        QVERIFY2(ruleCovers(y) > shown.width() * 9 / 10,
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(word).arg(ruleCovers(y)).arg(shown.width())));
    }
    for (const char* word : {"one", "four"})
        QCOMPARE(text->PageBreakRuleY(shownDocument.find(word).selectionStart()), -1);
    int rows = 0;
    for (int y = 0; y < shown.height(); ++y) rows += ruleCovers(y) > shown.width() / 2;
    QCOMPARE(rows, 2);
}

MORX_WINDOW_TEST_MAIN(morx::WindowTestApplication, ViewerAsShownTest)
#include "viewer_as_shown_test.moc"

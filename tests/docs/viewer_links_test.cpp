// The viewer with what word processors write: a click on a link opens a web or mail address
// through the desktop and nothing else; a document with a table and a picture shows them and
// prints them.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>
#include <memory>
#include <utility>

#include "docs/tform4.h"
#include "tests/support/window_test_main.h"

using namespace morx;

namespace {

QByteArray PngHex(QColor colour) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toHex();
}

// Where the middle of the text `text` shows in the viewer's text area.
QPoint PointOf(QTextEdit& edit, const QString& text) {
    const QTextCursor found = edit.document()->find(text);
    QTextCursor middle(edit.document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    return edit.cursorRect(middle).center();
}

}  // namespace

class TestViewerLinks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clickOpensWebAndMailLinksOnly_data();
    void clickOpensWebAndMailLinksOnly();
    void dragAcrossALinkSelectsAndOpensNothing();
    void overlongLinkIsRefusedWithAMessage();
    void linkTheDesktopCannotOpenIsNamed();
    void printsTablesAndPictures();

private:
    void Show(const QByteArray& rtf);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TForm4> viewer_;
    QList<QUrl> opened_;
    bool opens_ = true;   // what the desktop answers: a browser or mail program took the link
    QStringList errors_;  // what the viewer's error box showed; each test takes what it expects
};

void TestViewerLinks::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    viewer_ = std::make_unique<TForm4>([this](const QString& text) { errors_.append(text); });
    viewer_->documentDir = dir_->path();
    opened_.clear();
    opens_ = true;
    errors_.clear();
    viewer_->setOpener([this](const QUrl& url) {
        opened_.append(url);
        return opens_;
    });
}

void TestViewerLinks::cleanup() {
    QCOMPARE(errors_, QStringList{});
    viewer_.reset();
    dir_.reset();
}

void TestViewerLinks::Show(const QByteArray& rtf) {
    QFile file(dir_->filePath("Help.rtf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    file.close();
    viewer_->ShowDocument(nullptr, "Help.rtf", QString::fromUtf8("Помощь."));
    QVERIFY(QTest::qWaitForWindowExposed(viewer_.get()));
}

void TestViewerLinks::clickOpensWebAndMailLinksOnly_data() {
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("opened");  // empty: nothing
    QTest::newRow("https") << QByteArray("https://bearings.example/method")
                           << "https://bearings.example/method";
    QTest::newRow("http") << QByteArray("http://bearings.example/") << "http://bearings.example/";
    QTest::newRow("mailto") << QByteArray("mailto:author@bearings.example")
                            << "mailto:author@bearings.example";
    // A mail link filled the new message with whatever it named, a file to attach included.
    QTest::newRow("mailto with a file to attach")
        << QByteArray("mailto:author@bearings.example?subject=Hi&attach=%2Fetc%2Fpasswd")
        << "mailto:author@bearings.example?subject=Hi";
    QTest::newRow("a local file") << QByteArray("file:///bin/sh") << QString();
    QTest::newRow("a program") << QByteArray("calc.exe") << QString();
}

void TestViewerLinks::clickOpensWebAndMailLinksOnly() {
    QFETCH(QByteArray, target);
    QFETCH(QString, opened);
    Show("{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"" + target +
         "\"}{\\fldrslt {\\ul the linked words}}} here.\\par}");
    QWidget* area = viewer_->RichEdit1->viewport();
    const QPoint link = PointOf(*viewer_->RichEdit1, "linked");
    QTest::mouseMove(area, link);
    QCOMPARE(area->cursor().shape(), opened.isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    QTest::mouseClick(area, Qt::LeftButton, {}, link);
    QCOMPARE(opened_, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    // Outside the link a click opens nothing.
    QTest::mouseClick(area, Qt::LeftButton, {}, PointOf(*viewer_->RichEdit1, "here"));
    QCOMPARE(opened_.size(), opened.isEmpty() ? 0 : 1);
    QTest::mouseMove(area, PointOf(*viewer_->RichEdit1, "here"));
    QCOMPARE(area->cursor().shape(), Qt::IBeamCursor);
}

// A link of any length was handed to the desktop, which cut it where it would; one of more
// than 2,000 characters is now refused, also one the reader had to shorten.
void TestViewerLinks::overlongLinkIsRefusedWithAMessage() {
    Show("{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"https://bearings.example/" + QByteArray(3000, 'a') +
         "\"}{\\fldrslt {\\ul the linked words}}} here.\\par}");
    QTest::mouseClick(viewer_->RichEdit1->viewport(), Qt::LeftButton, {},
                      PointOf(*viewer_->RichEdit1, "linked"));
    QCOMPARE(opened_, QList<QUrl>{});
    QCOMPARE(std::exchange(errors_, {}),
             QStringList{QString::fromUtf8("Ссылка не открыта: она длиннее 2000 знаков")});
}

// Without a browser the desktop opened nothing and the click seemed lost; the user is now told
// which address it was, to open it by hand.
void TestViewerLinks::linkTheDesktopCannotOpenIsNamed() {
    opens_ = false;
    Show(
        "{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"https://bearings.example/\"}{\\fldrslt the linked "
        "words}} here.\\par}");
    QTest::mouseClick(viewer_->RichEdit1->viewport(), Qt::LeftButton, {},
                      PointOf(*viewer_->RichEdit1, "linked"));
    QCOMPARE(opened_, QList<QUrl>{QUrl("https://bearings.example/")});
    QCOMPARE(std::exchange(errors_, {}),
             QStringList{QString::fromUtf8("Не удалось открыть адрес «https://bearings.example/»")});
}

void TestViewerLinks::dragAcrossALinkSelectsAndOpensNothing() {
    Show(
        "{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"https://bearings.example/\"}{\\fldrslt the linked "
        "words}} "
        "here.\\par}");
    QWidget* area = viewer_->RichEdit1->viewport();
    const QPoint from = PointOf(*viewer_->RichEdit1, "linked");
    const QPoint to = PointOf(*viewer_->RichEdit1, "words");
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    QVERIFY(viewer_->RichEdit1->textCursor().hasSelection());
    QVERIFY(opened_.isEmpty());
}

// The printed pages hold the table's borders and the picture: a page rendered from the
// print's own layout shows the picture's colour and the border's dark line.
void TestViewerLinks::printsTablesAndPictures() {
    const QColor red(0xC0, 0x30, 0x30);
    Show(
        "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}"
        "\\trowd\\clbrdrt\\brdrs\\brdrw30\\brdrcf1\\clbrdrb\\brdrs\\brdrw30"
        "\\brdrcf1\\cellx3000\\cellx6000\\pard\\intbl A\\cell B\\cell\\row\\pard "
        "{\\pict\\pngblip\\picwgoal3000\\pichgoal1500 " +
        PngHex(red) + "}\\par}");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_->filePath("out.pdf"));
    viewer_->PrintDocument(printer);
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY2(bytes.contains("/Subtype /Image"), "no picture in the print");

    // The page as a PDF viewer shows it, where a rasteriser is at hand.
    const QString rasteriser = QStandardPaths::findExecutable("pdftoppm");
    if (rasteriser.isEmpty()) QSKIP("no pdftoppm to look at the printed page");
    QProcess render;
    render.start(rasteriser, {"-r", "48", "-f", "1", "-l", "1", "-png", printer.outputFileName(),
                              dir_->filePath("page")});
    QVERIFY(render.waitForFinished(60000));
    const QImage page(dir_->filePath("page-1.png"));
    QVERIFY(!page.isNull());
    int redPixels = 0;
    int darkRows = 0;
    for (int y = 0; y < page.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - red.red()) < 16 && std::abs(c.green() - red.green()) < 16 &&
                std::abs(c.blue() - red.blue()) < 16)
                ++redPixels;
            if (c.lightness() < 100) ++dark;
        }
        // The first cell's rules above and below: two inches at 48 dots an inch, most of it dark.
        if (dark > 2 * 48 * 3 / 4) ++darkRows;
    }
    QVERIFY2(redPixels > 2 * 48 * 1 * 48 * 8 / 10, qPrintable(QString::number(redPixels)));  // 2 x 1 inches
    QVERIFY2(darkRows >= 2, qPrintable(QString::number(darkRows)));
}

MORX_WINDOW_TEST_MAIN(morx::WindowTestApplication, TestViewerLinks)
#include "viewer_links_test.moc"

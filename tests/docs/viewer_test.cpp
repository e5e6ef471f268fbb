// The document viewer driven through its real widgets: missing documents, the main window
// disabled while a document shows, replacing documents, documents that cannot be read,
// copying a selection, and printing to a PDF printer.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "docs/tform4.h"
#include "resources/font_substitutions.h"
#include "rtf/rtf_reader.h"
#include "tests/support/window_test_main.h"

using namespace morx;

namespace {

#ifdef _WIN32
// A file held open without sharing, as another program may hold it: no one else can open it.
class HeldFile {
public:
    explicit HeldFile(const QString& path)
        : handle_(CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() {
        if (IsHeld()) CloseHandle(handle_);
    }
    bool IsHeld() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};
#endif

// RTF as a word processor writes it, each character outside ASCII as a \u escape with a '?'
// fallback; paragraphs separated by \par, the first word of each paragraph bold.
QByteArray Rtf(const QStringList& paragraphs) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\uc1\\f0\\fs20 ";
    for (const QString& paragraph : paragraphs) {
        const qsizetype firstSpace = paragraph.indexOf(' ');
        for (qsizetype i = 0; i < paragraph.size(); ++i) {
            if (i == 0) rtf += "{\\b ";
            if (i == firstSpace) rtf += "}";
            const char16_t c = paragraph[i].unicode();
            if (c < 0x80) {
                rtf += char(c);
            } else {
                rtf += "\\u" + QByteArray::number(int(c)) + "?";
            }
        }
        if (firstSpace < 0) rtf += "}";
        rtf += "\\par\n";
    }
    return rtf + "}";
}

const QString kHelpCaption = QString::fromUtf8("Помощь.");
const QString kMethodCaption = QString::fromUtf8("О методе.");
const QString kHelpText = QString::fromUtf8("Помощь по программе подбора съемников");
const QString kMethodText = QString::fromUtf8("Метод расчета силы распрессовки");

QStringList LongDocument() {
    QStringList paragraphs;
    for (int i = 1; i <= 150; ++i)
        paragraphs
            << QString::fromUtf8("Абзац %1: сила распрессовки растет с диаметром и натягом посадки.").arg(i);
    return paragraphs;
}

// A stand-in for the main window: a window with one button whose clicks are counted.
struct MainWindow {
    QWidget window;
    QPushButton* button = new QPushButton("&Результат", &window);
    int clicks = 0;

    MainWindow() {
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.resize(200, 100);
        window.show();
    }
    void Click() { QTest::mouseClick(button, Qt::LeftButton); }
};

int PdfPages(const QString& path) {
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page("/Type\\s*/Page(?!s)");
    return int(QString::fromLatin1(pdf.readAll()).count(page));
}

QString PlainText(const TForm4& viewer) { return viewer.RichEdit1->toPlainText().trimmed(); }

}  // namespace

class TestViewer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void window();
    void missingDocumentDoesNothing_data();
    void missingDocumentDoesNothing();
    void showingDisablesTheMainWindowUntilClosed();
    void nextDocumentReplacesContentAndCaption();
    void unreadableDocumentLeavesEverythingAsItWas_data();
    void unreadableDocumentLeavesEverythingAsItWas();
    void documentCannotBeEdited();
    void escapeClosesTheViewer();
    void documentKeepsFallbackFaces();
    void shippedTablesKeepTheirColumns_data();
    void shippedTablesKeepTheirColumns();
    void copiesTheSelection_data();
    void copiesTheSelection();
    void printsEveryPageUnderTheJobTitle_data();
    void printsEveryPageUnderTheJobTitle();
    void failedPrintIsReported();
    void failedPrintThroughTheDialogIsShown();
    void printDialog_data();
    void printDialog();
    void printingWithoutAPrinterSaysSo();
    void longDocumentShowsPartByPart();

private:
    void Write(const QString& fileName, const QByteArray& content);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TForm4> viewer_;
    QStringList errors_;  // what the viewer's error box showed
};

void TestViewer::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    errors_.clear();
    viewer_ = std::make_unique<TForm4>([this](const QString& text) { errors_ << text; });
    viewer_->documentDir = dir_->path();
}

void TestViewer::cleanup() {
    viewer_.reset();
    dir_.reset();
}

// The program's font asks for no fallback faces; a document's text still gets them: a
// character its font lacks (a snowman, not in Liberation Sans) comes from another face.
// Esc closes the viewer wherever its focus is, and the main window takes the keys again.
void TestViewer::escapeClosesTheViewer() {
    Write("Help.rtf", Rtf({kHelpText, "F1"}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QVERIFY(QTest::qWaitForWindowExposed(viewer_.get()));
    viewer_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer_.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : viewer_.get(),
                    Qt::Key_Escape);
    QVERIFY(!viewer_->isVisible());
    QVERIFY(main.window.isEnabled());
    QCOMPARE(PlainText(*viewer_), kHelpText + "\nF1");  // hidden as by its close box, not emptied
}

void TestViewer::documentKeepsFallbackFaces() {
#ifdef _WIN32
    QSKIP("the offscreen platform on Windows reads one font folder and knows no fallback faces");
#endif
    const QFont before = QApplication::font();
    InstallFontSubstitutions();
    QApplication::setFont(ProgramFont());
    Write("Help.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 A\\u9731?\\par}");
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QApplication::setFont(before);
    QCOMPARE(PlainText(*viewer_), QString::fromUtf8("A\u2603"));
    QTextDocument* document = viewer_->RichEdit1->document();
    QVERIFY(QTest::qWaitForWindowExposed(viewer_.get()));
    viewer_->RichEdit1->viewport()->repaint();  // lays the text out as it is drawn
    QTextLayout* layout = document->begin().layout();
    QStringList faces;
    QList<QRawFont> fonts;
    for (const QGlyphRun& run : layout->lineAt(0).glyphRuns()) {
        faces << run.rawFont().familyName();
        fonts << run.rawFont();
    }
    QCOMPARE(faces.size(), 2);  // the letter in the document's font, the snowman from a fallback
    QCOMPARE(faces[0], QStringLiteral("Liberation Sans"));
    QVERIFY2(faces[1] != faces[0], qPrintable(faces.join(", ")));
    QVERIFY(fonts[1].supportsCharacter(QChar(0x2603)));
    viewer_->close();
}

void TestViewer::shippedTablesKeepTheirColumns_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("Help.rtf") << "Help.rtf";
    QTest::newRow("Metod.rtf") << "Metod.rtf";
}

// The documents' tables are rows of tab-separated cells. A cell wider than its column pushes
// the rest of its row one tab stop to the right, so every cell must begin at its own stop as
// the viewer lays the document out.
void TestViewer::shippedTablesKeepTheirColumns() {
    QFETCH(QString, file);
#ifdef _WIN32
    QSKIP(
        "the documents are laid out in Arial and Times New Roman, which the offscreen platform "
        "on Windows does not have; Linux lays them out in their metric twins");
#endif
    QFile source(QStringLiteral(MORX_RESOURCES_DIR "/") + file);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.errorString()));
    Write(file, source.readAll());
    InstallFontSubstitutions();
    MainWindow main;
    viewer_->ShowDocument(&main.window, file, kHelpCaption);
    QVERIFY(QTest::qWaitForWindowExposed(viewer_.get()));
    int rows = 0;
    QTextDocument* document = viewer_->RichEdit1->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QList<QTextOption::Tab> stops = block.blockFormat().tabPositions();
        const QString text = block.text();
        if (stops.isEmpty() || !text.contains(u'\t')) continue;
        ++rows;
        document->documentLayout()->blockBoundingRect(block);  // lays out this far, even out of view
        int stop = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] != u'\t') continue;
            QVERIFY2(stop < stops.size(), qPrintable(text));
            const QTextLine line = block.layout()->lineForTextPosition(i + 1);
            QVERIFY(line.isValid());
            const qreal cellStart = line.cursorToX(i + 1) - line.x();
            QVERIFY2(qAbs(cellStart - stops[stop].position) < 1,
                     qPrintable(QStringLiteral("%1: cell %2 begins at %3, its stop is at %4")
                                    .arg(text)
                                    .arg(stop + 1)
                                    .arg(cellStart)
                                    .arg(stops[stop].position)));
            ++stop;
        }
    }
    QVERIFY(rows > 0);
    viewer_->close();
}

void TestViewer::Write(const QString& fileName, const QByteArray& content) {
    QFile file(dir_->filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

void TestViewer::window() {
    TForm4 viewer([](const QString&) {});
    QCOMPARE(viewer.documentDir, QCoreApplication::applicationDirPath());
    QVERIFY(viewer.parent() == nullptr);
    const Qt::WindowFlags flags = viewer.windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(viewer.minimumSize(), viewer.maximumSize());  // restored, a fixed border
    QCOMPARE(viewer.RichEdit1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(viewer.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // An icon of its own, not the program's.
    const QImage icon = viewer.windowIcon().pixmap(32).toImage();
    QVERIFY(!icon.isNull());
    QVERIFY(icon != QIcon(":/images/program.ico").pixmap(32).toImage());
    QStringList items;
    for (QAction* item : viewer.PopupMenu1->actions()) {
        if (item->isVisible())
            items << (item->isSeparator() ? "-" : item->text() + " " + item->shortcut().toString());
    }
    QCOMPARE(items,
             (QStringList{QString::fromUtf8("&Копировать Ctrl+Ins"), "-", QString::fromUtf8("&Печать F9")}));

    // The right button on the text opens that menu.
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QWidget* popup = nullptr;
    QTimer::singleShot(0, [&popup] {
        popup = QApplication::activePopupWidget();
        if (popup) popup->close();
    });
    QWidget* text = viewer.RichEdit1->viewport();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 10), text->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(text, &rightClick);
    QCOMPARE(popup, viewer.PopupMenu1);
}

void TestViewer::missingDocumentDoesNothing_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("help") << "Help.rtf";
    QTest::newRow("method") << "Metod.rtf";
}

void TestViewer::missingDocumentDoesNothing() {
    QFETCH(QString, fileName);
    // The other document is present: only the one asked for counts.
    Write(fileName == "Help.rtf" ? "Metod.rtf" : "Help.rtf", Rtf({kHelpText}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, fileName, kHelpCaption);
    QVERIFY(!viewer_->isVisible());
    QVERIFY(main.window.isEnabled());
    main.Click();
    QCOMPARE(main.clicks, 1);
}

void TestViewer::showingDisablesTheMainWindowUntilClosed() {
    Write("Help.rtf", Rtf({kHelpText, "F1"}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QVERIFY(viewer_->isVisible());
    QVERIFY(viewer_->isEnabled());
    QVERIFY(viewer_->windowState() & Qt::WindowMaximized);
    QCOMPARE(viewer_->normalGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(viewer_->windowTitle(), kHelpCaption);
    QCOMPARE(PlainText(*viewer_), kHelpText + "\nF1");
    QVERIFY(!main.window.isEnabled());
    QVERIFY(!main.button->isEnabled());
    main.Click();
    QCOMPARE(main.clicks, 0);

    QVERIFY(viewer_->close());
    QVERIFY(!viewer_->isVisible());
    QVERIFY(main.window.isEnabled());
    main.Click();
    QCOMPARE(main.clicks, 1);
    // Hidden, not destroyed: the document stays.
    QCOMPARE(PlainText(*viewer_), kHelpText + "\nF1");
}

void TestViewer::nextDocumentReplacesContentAndCaption() {
    Write("Help.rtf", Rtf({kHelpText}));
    Write("Metod.rtf", Rtf({kMethodText}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QCOMPARE(viewer_->windowTitle(), kHelpCaption);
    // Restored by the user, the window keeps its fixed border; the next showing maximises again.
    viewer_->showNormal();
    QCOMPARE(viewer_->size(), QSize(532, 388));
    QCOMPARE(viewer_->minimumSize(), viewer_->maximumSize());
    QVERIFY(viewer_->close());
    viewer_->ShowDocument(&main.window, "Metod.rtf", kMethodCaption);
    QVERIFY(viewer_->isVisible());
    QVERIFY(!main.window.isEnabled());
    QVERIFY(viewer_->windowState() & Qt::WindowMaximized);
    QCOMPARE(viewer_->windowTitle(), kMethodCaption);
    QCOMPARE(PlainText(*viewer_), kMethodText);
    QVERIFY(viewer_->RichEdit1->document()->begin().begin().fragment().charFormat().fontWeight() >=
            QFont::Bold);
    QVERIFY(viewer_->close());
    QVERIFY(main.window.isEnabled());
}

void TestViewer::unreadableDocumentLeavesEverythingAsItWas_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder in the document's place") << "folder";
    QTest::newRow("no permission to read") << "unreadable";
    QTest::newRow("not RTF") << "text";
    QTest::newRow("a control word longer than RTF allows") << "long word";
    // Each of these was read without end, or never answered: the size is checked before
    // anything is read, and nothing but a regular file is opened for reading.
    QTest::newRow("larger than the reader takes") << "huge";
#ifndef _WIN32
    QTest::newRow("a pipe with no writer") << "fifo";
    QTest::newRow("a link to an endless device") << "device";
    // A loop of links was taken for a missing document and showed nothing; a file that the
    // system will not read gave the cause in English under an English locale.
    QTest::newRow("a link that loops") << "loop";
    QTest::newRow("a link to a file the system will not read whole") << "pagemap";
#endif
}

void TestViewer::unreadableDocumentLeavesEverythingAsItWas() {
    QFETCH(QString, kind);
    Write("Help.rtf", Rtf({kHelpText}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QVERIFY(viewer_->close());

    const QString path = dir_->filePath("Metod.rtf");
#ifdef _WIN32
    std::optional<HeldFile> held;
#endif
    if (kind == "folder") {
        QVERIFY(QDir(dir_->path()).mkdir("Metod.rtf"));
    } else if (kind == "unreadable") {
        Write("Metod.rtf", Rtf({kMethodText}));
#ifdef _WIN32
        // Windows has no read permission to take away; a program that holds the file without
        // sharing it keeps every reader out the same way.
        held.emplace(path);
        QVERIFY(held->IsHeld());
#else
        QVERIFY(QFile::setPermissions(path, {}));
        if (QFile file(path); file.open(QIODevice::ReadOnly)) QSKIP("this user reads every file");
#endif
    } else if (kind == "huge") {
        // Sparse: the size says 4 GiB, the disk holds a few bytes of it.
        Write("Metod.rtf", Rtf({kMethodText}));
        QVERIFY(QFile::resize(path, qint64{4} << 30));
#ifndef _WIN32
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == "loop") {
        QCOMPARE(::symlink("Metod.rtf", QFile::encodeName(path).constData()), 0);
    } else if (kind == "pagemap") {
        QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), path));
#endif
    } else if (kind == "text") {
        Write("Metod.rtf", QString::fromUtf8("Просто текст, не RTF").toUtf8());
    } else {
        Write("Metod.rtf", "{\\rtf1 \\" + QByteArray(100, 'a') + "}");
    }

    QString message;
    bool rtfError = false;
    try {
        viewer_->ShowDocument(&main.window, "Metod.rtf", kMethodCaption);
    } catch (const morx::RtfError& error) {
        rtfError = true;
        message = QString::fromStdString(error.what());
    } catch (const std::runtime_error& error) {
        message = QString::fromStdString(error.what());
    }
    QVERIFY2(!message.isEmpty(), "no error was raised");
    QCOMPARE(rtfError, kind == "text" || kind == "long word" || kind == "huge");
    // Each names the document; a folder in its place said only "file to open is a directory".
    QVERIFY2(message.startsWith(QString::fromUtf8("«Metod.rtf»: ")), qPrintable(message));
    if (kind == "folder") QCOMPARE(message, QString::fromUtf8("«Metod.rtf»: это папка, а не документ"));
    if (kind == "fifo")
        QCOMPARE(message, QString::fromUtf8("«Metod.rtf»: это именованный канал, а не документ"));
    if (kind == "device") QCOMPARE(message, QString::fromUtf8("«Metod.rtf»: это устройство, а не документ"));
    if (kind == "huge")
        QCOMPARE(message, QString::fromUtf8("«Metod.rtf»: Документ RTF слишком велик: больше 32 МБ"));
    if (kind == "unreadable") {
#ifdef _WIN32
        // The system's own description of the cause.
        QFile file(path);
        QVERIFY(!file.open(QIODevice::ReadOnly));
        QCOMPARE(message, QString::fromUtf8("«Metod.rtf»: ") + file.errorString());
#else
        QCOMPARE(message, QString::fromUtf8("«Metod.rtf»: Доступ запрещён"));
#endif
    }
    // In Russian under any locale (the test runs under the build's).
    if (kind == "loop")
        QCOMPARE(message, QString::fromUtf8("«Metod.rtf»: Слишком много уровней символических ссылок"));
    if (kind == "pagemap") QCOMPARE(message, QString::fromUtf8("«Metod.rtf»: Недопустимый аргумент"));
    QVERIFY(main.window.isEnabled());
    QVERIFY(!viewer_->isVisible());
    QCOMPARE(viewer_->windowTitle(), kHelpCaption);
    QCOMPARE(PlainText(*viewer_), kHelpText);
}

void TestViewer::documentCannotBeEdited() {
    Write("Help.rtf", Rtf({kHelpText}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QTest::keyClicks(viewer_->RichEdit1, "xyz");
    QTest::keyClick(viewer_->RichEdit1, Qt::Key_Delete);
    QTest::keyClick(viewer_->RichEdit1, Qt::Key_Backspace);
    QCOMPARE(PlainText(*viewer_), kHelpText);
    QVERIFY(viewer_->RichEdit1->isReadOnly());
}

void TestViewer::copiesTheSelection_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::newRow("menu item, bold word and more") << "menu" << 0 << 14;
    QTest::newRow("Ctrl+Ins, within a paragraph") << "key" << 7 << 11;
    QTest::newRow("across paragraphs") << "menu" << 30 << 20;
    QTest::newRow("nothing selected copies nothing") << "menu" << 5 << 0;
}

void TestViewer::copiesTheSelection() {
    QFETCH(QString, how);
    QFETCH(int, from);
    QFETCH(int, length);
    Write("Help.rtf", Rtf({kHelpText, kMethodText}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QVERIFY(QTest::qWaitForWindowActive(viewer_.get()));
    QGuiApplication::clipboard()->setText("before");

    QTextCursor selection(viewer_->RichEdit1->document());
    selection.setPosition(from);
    selection.setPosition(from + length, QTextCursor::KeepAnchor);
    viewer_->RichEdit1->setTextCursor(selection);
    viewer_->RichEdit1->setFocus();
    if (how == "key") {
        QTest::keyClick(viewer_->RichEdit1, Qt::Key_Insert, Qt::ControlModifier);
    } else {
        viewer_->N1->trigger();
    }

    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    if (length == 0) {
        QCOMPARE(copied->text(), QString("before"));
        return;
    }
    // The clipboard's plain text has plain line breaks where the selection has paragraph breaks.
    QCOMPARE(copied->text(), selection.selectedText().replace(QChar::ParagraphSeparator, '\n'));
    QVERIFY(copied->hasHtml());
    if (from == 0) QVERIFY(copied->html().contains("font-weight:700"));
}

void TestViewer::printsEveryPageUnderTheJobTitle_data() {
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<bool>("severalPages");
    QTest::newRow("one page") << QStringList{kMethodText} << false;
    QTest::newRow("a long document") << LongDocument() << true;
}

void TestViewer::printsEveryPageUnderTheJobTitle() {
    QFETCH(QStringList, paragraphs);
    QFETCH(bool, severalPages);
    // The method document too prints under the help's title.
    Write("Metod.rtf", Rtf(paragraphs));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Metod.rtf", kMethodCaption);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_->filePath("out.pdf"));
    viewer_->PrintDocument(printer);

    QCOMPARE(printer.docName(), kHelpCaption);
    const int pages = PdfPages(printer.outputFileName());
    QVERIFY2(severalPages ? pages > 1 : pages == 1, qPrintable(QString("%1 pages").arg(pages)));
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The job title is the document title of the PDF, written as UTF-16 with its byte order mark.
    QByteArray title = "/Title (\xFE\xFF";
    for (QChar c : kHelpCaption) title += char(c.unicode() >> 8), title += char(c.unicode() & 0xFF);
    QVERIFY2(bytes.contains(title + ")"), "no job title in the PDF");
}

void TestViewer::failedPrintIsReported() {
    Write("Help.rtf", Rtf({kHelpText}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_->filePath("no such folder/out.pdf"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, viewer_->PrintDocument(printer));
}

void TestViewer::printDialog_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancel prints nothing") << false;
    QTest::newRow("OK prints") << true;
}

void TestViewer::printDialog() {
    QFETCH(bool, accept);
#ifdef _WIN32
    QSKIP("the Windows print dialog is the system's own window, which no toolkit test can drive");
#endif
    Write("Help.rtf", Rtf(LongDocument()));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QVERIFY(QTest::qWaitForWindowActive(viewer_.get()));
    const QString output = dir_->filePath("dialog.pdf");
    viewer_->Printer().setOutputFormat(QPrinter::PdfFormat);
    viewer_->Printer().setOutputFileName(output);

    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialogShown = true;
        accept ? dialog->accept() : dialog->reject();
    });
    QTest::keyClick(viewer_->RichEdit1, Qt::Key_F9);
    QVERIFY(dialogShown);
    QCOMPARE(QFile::exists(output), accept);
    if (accept) QVERIFY(PdfPages(output) > 1);
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join(u'|')));
}

// A job the printer fails, started from the dialog, ends in the viewer's error box.
void TestViewer::failedPrintThroughTheDialogIsShown() {
#ifdef _WIN32
    QSKIP("the Windows print dialog is the system's own window, which no toolkit test can drive");
#endif
    Write("Help.rtf", Rtf({kHelpText}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QVERIFY(QTest::qWaitForWindowActive(viewer_.get()));
    viewer_->Printer().setOutputFormat(QPrinter::PdfFormat);
    viewer_->Printer().setOutputFileName(dir_->filePath("no such folder/out.pdf"));
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    QTest::keyClick(viewer_->RichEdit1, Qt::Key_F9);
    QCOMPARE(errors_, QStringList{QString::fromUtf8("Не удалось напечатать документ")});
}

// Windows' print dialog does not open on a system without a printer: F9 said nothing at all.
void TestViewer::printingWithoutAPrinterSaysSo() {
#ifndef _WIN32
    QSKIP("here the toolkit's print dialog also prints into a PDF file, without a printer");
#endif
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("this system has a printer");
    Write("Help.rtf", Rtf(LongDocument()));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QVERIFY(QTest::qWaitForWindowActive(viewer_.get()));
    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogShown = true;
            dialog->close();
        }
    });
    QTest::keyClick(viewer_->RichEdit1, Qt::Key_F9);
    QVERIFY(!dialogShown);
    QCOMPARE(errors_, QStringList{QString::fromUtf8("Принтеры не установлены: печать невозможна.")});
}

// A document too long to lay out at once shows one part at a time; the keys and the pop-up
// step through the parts, and a written document shows afterwards without any of it.
void TestViewer::longDocumentShowsPartByPart() {
    QByteArray numbered = "{\\rtf1 ";
    for (int i = 0; i < 120000; ++i) numbered += QByteArray::number(i) + "\\par ";
    Write("Help.rtf", numbered + "end}");
    Write("Metod.rtf", Rtf({kMethodText}));
    MainWindow main;
    viewer_->ShowDocument(&main.window, "Help.rtf", kHelpCaption);
    QVERIFY(QTest::qWaitForWindowExposed(viewer_.get()));
    const qsizetype parts = viewer_->PartCount();
    QVERIFY(parts >= 3);
    QVERIFY(viewer_->statusBar()->isVisible());
    QTextDocument* document = viewer_->RichEdit1->document();
    QCOMPARE(document->firstBlock().text(), "0");
    const QString second = QString::number(document->blockCount());  // the first part holds "0" on
    QVERIFY(viewer_->partLine->text().contains(QString::fromUtf8("часть 1 из %1").arg(parts)));
    QVERIFY(!viewer_->previousPart->isEnabled());
    QVERIFY(viewer_->nextPart->isEnabled());
    QVERIFY(viewer_->nextPart->isVisible());

    // Ctrl+PgDn in the text opens the next part at its top, where the first left off.
    QTest::keyClick(viewer_->RichEdit1, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(viewer_->CurrentPart(), 1);
    QCOMPARE(viewer_->RichEdit1->document()->firstBlock().text(), second);
    QCOMPARE(viewer_->RichEdit1->textCursor().position(), 0);
    QVERIFY(viewer_->partLine->text().contains(QString::fromUtf8("часть 2 из %1").arg(parts)));
    // Ctrl+PgUp goes back to the end of the first part.
    QTest::keyClick(viewer_->RichEdit1, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(viewer_->CurrentPart(), 0);
    QCOMPARE(viewer_->RichEdit1->textCursor().block().text(), QString::number(second.toInt() - 1));
    // The pop-up's item goes on to the end; there it stops.
    for (qsizetype k = 1; k < parts; ++k) viewer_->nextPart->trigger();
    QCOMPARE(viewer_->CurrentPart(), parts - 1);
    QCOMPARE(viewer_->RichEdit1->document()->lastBlock().text(), "end");
    QVERIFY(!viewer_->nextPart->isEnabled());
    QTest::keyClick(viewer_->RichEdit1, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(viewer_->CurrentPart(), parts - 1);

    QVERIFY(viewer_->close());
    viewer_->ShowDocument(&main.window, "Metod.rtf", kMethodCaption);
    QCOMPARE(viewer_->PartCount(), 1);
    QCOMPARE(PlainText(*viewer_), kMethodText);
    QVERIFY(!viewer_->statusBar()->isVisible());
    QVERIFY(!viewer_->nextPart->isVisible());
    QTest::keyClick(viewer_->RichEdit1, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(PlainText(*viewer_), kMethodText);
}

MORX_WINDOW_TEST_MAIN(morx::WindowTestApplication, TestViewer)
#include "viewer_test.moc"

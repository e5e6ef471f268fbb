#include "docs/tform4.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QTextDocument>
#include <stdexcept>

#include "docs/link_to_open.h"
#include "docs/printed_pages.h"
#include "files/regular_file_read.h"
#include "resources/font_substitutions.h"
#include "resources/handler_edge.h"
#include "resources/pop_up_menus_accessible.h"
#include "resources/window_look.h"
#include "rtf/rtf_links.h"
#include "rtf/rtf_reader.h"

namespace morx {

namespace {

// Every print job carries the same title, whichever document it prints.
const char* const kPrintJobTitle = "Помощь.";

// Windows' print dialog opens only when a printer is installed: without one the toolkit returns
// at once and the user sees nothing happen. Elsewhere the toolkit's own dialog also prints
// into a PDF file, with no printer at all.
bool PrintDialogCanOpen() {
#ifdef _WIN32
    return !QPrinterInfo::availablePrinterNames().isEmpty();
#else
    return true;
#endif
}

// Every document error begins with the document's name, so that the user knows which
// file to look at.
std::string Named(const QString& fileName, const std::string& text) {
    return QStringLiteral("«%1»: ").arg(fileName).toStdString() + text;
}

// Only a regular file is read, and only up to the largest document the reader takes: a pipe
// in the document's place would stop the program, and a link to a device or a huge file
// would fill its memory.
QByteArray ReadDocument(const QString& path, const QString& fileName) {
    try {
        return ReadRegularFile(path, kMaxRtfBytes);
    } catch (const FileReadRefused& refused) {
        const char* noun = PathKindNoun(refused.kind);
        throw std::runtime_error(Named(fileName, noun ? std::string("это ") + noun + ", а не документ"
                                                      : std::string("это не обычный файл")));
    } catch (const FileTooLarge&) {
        throw RtfError(Named(fileName, RtfTooLargeText()));
    } catch (const FileReadError& error) {
        throw std::runtime_error(Named(fileName, error.what()));
    }
}

// Reads part `part` of the document whose parts begin at `starts` (the last part runs to
// the document's end).
void ReadPart(const QByteArray& rtf, const QList<qsizetype>& starts, qsizetype part,
              QTextDocument& document) {
    ReadRtf(rtf, document, starts[part], part + 1 < starts.size() ? starts[part + 1] : -1);
}

}  // namespace

TForm4::TForm4(ErrorBox showError, QWidget* parent)
    : QMainWindow(parent),
      documentDir(QCoreApplication::applicationDirPath()),
      showError_(std::move(showError)),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    // Every failure is shown: a viewer without its box would swallow them.
    if (!showError_) throw std::invalid_argument("the viewer needs an error box");
    ExposeOpenPopUpMenus();  // PopupMenu1 among the application's children while it is open
    setupUi(this);
    RichEdit1->viewport()->installEventFilter(this);
    RichEdit1->viewport()->setMouseTracking(true);
    // Close box only, and above every other window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    restoredSize_ = size();
    KeepFixedBorder();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setAccessibleName(QString::fromUtf8("Меню документа"));
    PopupMenu1->addAction(N1);
    N2 = PopupMenu1->addSeparator();
    PopupMenu1->addAction(N3);
    nextPart = new QAction(QString::fromUtf8("&Следующая часть"), this);
    nextPart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    previousPart = new QAction(QString::fromUtf8("&Предыдущая часть"), this);
    previousPart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    partSeparator_ = PopupMenu1->addSeparator();
    PopupMenu1->addAction(nextPart);
    PopupMenu1->addAction(previousPart);
    partLine = new QLabel(this);
    partLine->setAccessibleName(QString::fromUtf8("Часть документа"));
    statusBar()->addWidget(partLine);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setAccessibleName(QString::fromUtf8("Строка состояния"));
    // The shortcuts work anywhere in the viewer, not only while the menu is open.
    addAction(N1);
    addAction(N3);
    addAction(nextPart);
    addAction(previousPart);
    auto* closeKey = new QAction(this);  // Esc closes the viewer as its close box does
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);
    connect(nextPart, &QAction::triggered, this, [this] { ShowPart(part_ + 1); });
    connect(previousPart, &QAction::triggered, this, [this] { ShowPart(part_ - 1); });
    ShowPartControls();
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->exec(RichEdit1->viewport()->mapToGlobal(at)); });
    connect(N1, &QAction::triggered, this, &TForm4::N1Click);
    connect(N3, &QAction::triggered, this, &TForm4::N3Click);
    ApplyDesignedLook(this);
}

std::unique_ptr<QTextDocument> TForm4::NewDocument() {
    auto document = std::make_unique<QTextDocument>(this);
    // A document may hold any character in any font: unlike the program's own texts it keeps
    // the toolkit's fallback faces for what its fonts lack.
    document->setDefaultFont(WithFallbackFaces(document->defaultFont()));
    return document;
}

void TForm4::SetDocument(std::unique_ptr<QTextDocument> document) {
    // The editor frees only the document it made itself; the ones loaded here are freed here.
    QTextDocument* previous = RichEdit1->document();
    const bool loadedHere = previous->parent() == this;
    RichEdit1->setDocument(document.release());
    if (loadedHere) delete previous;
}

void TForm4::ShowDocument(QWidget* mainWindow, const QString& fileName, const QString& caption) {
    const QString path = documentDir + '/' + fileName;
    if (NothingAtPath(path)) return;

    // Read and parse first: a failure leaves the main window usable and the viewer as it was.
    QByteArray rtf = ReadDocument(path, fileName);
    QList<qsizetype> starts;
    auto document = NewDocument();
    try {
        starts = ReadRtfFirstPart(rtf, *document);
    } catch (const RtfError& error) {
        throw RtfError(Named(fileName, error.what()));
    }

    mainWindow_ = mainWindow;
    if (mainWindow_) mainWindow_->setEnabled(false);
    rtf_ = std::move(rtf);
    partStarts_ = std::move(starts);
    part_ = 0;
    SetDocument(std::move(document));
    ShowPartControls();
    setWindowTitle(caption);
    move(0, 0);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showMaximized();
    raise();
    activateWindow();
}

void TForm4::ShowPart(qsizetype part) {
    if (part < 0 || part >= partStarts_.size() || part == part_) return;
    auto document = NewDocument();
    // The document was read whole when it was opened, so its parts read without an error.
    ReadPart(rtf_, partStarts_, part, *document);
    const bool backwards = part < part_;
    part_ = part;
    SetDocument(std::move(document));
    ShowPartControls();
    // Stepping back goes on from the end of the part before, as scrolling up would.
    RichEdit1->moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
    RichEdit1->ensureCursorVisible();
}

void TForm4::ShowPartControls() {
    const bool parts = partStarts_.size() > 1;
    statusBar()->setVisible(parts);
    partSeparator_->setVisible(parts);
    nextPart->setVisible(parts);
    previousPart->setVisible(parts);
    nextPart->setEnabled(part_ + 1 < partStarts_.size());
    previousPart->setEnabled(part_ > 0);
    partLine->setText(QString::fromUtf8("Документ длинный и показан по частям: часть %1 из %2. "
                                        "Ctrl+PgDn — следующая часть, Ctrl+PgUp — предыдущая.")
                          .arg(part_ + 1)
                          .arg(partStarts_.size()));
}

void TForm4::FormClose() {
    if (mainWindow_) mainWindow_->setEnabled(true);
}

void TForm4::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();  // hidden, not destroyed: the document stays until the next showing
}

void TForm4::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) KeepFixedBorder();
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichEdit1->viewport()) {
        bool handled = false;
        if (!AtHandlerEdge([&] { handled = LinkEvent(event); }, showError_)) return true;
        if (handled) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Links show the pointing hand; a click that goes down and up on one link, selecting nothing,
// opens it. The text stays selectable across links as anywhere else.
bool TForm4::LinkEvent(QEvent* event) {
    const auto openable = [this](const QPoint& at) {
        const QString href = RichEdit1->anchorAt(at);
        return !href.isEmpty() && IsOpenableLink(QUrl(href)) ? href : QString();
    };
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            RichEdit1->viewport()->setCursor(
                openable(mouse->position().toPoint()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
            return false;
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pressedLink_ =
                mouse->button() == Qt::LeftButton ? openable(mouse->position().toPoint()) : QString();
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QString link = std::exchange(pressedLink_, QString());
            if (mouse->button() != Qt::LeftButton || link.isEmpty() ||
                RichEdit1->textCursor().hasSelection() || openable(mouse->position().toPoint()) != link)
                return false;
            OpenLink(link, opener_);
            return false;
        }
        default:
            return false;
    }
}

void TForm4::KeepFixedBorder() {
    // A fixed border: restored from maximised, the window keeps its designed size.
    if (!(windowState() & Qt::WindowMaximized)) setFixedSize(restoredSize_);
}

void TForm4::N1Click() {
    RichEdit1->copy();  // formatted and plain text as shown; nothing at all without a selection
}

QPrinter& TForm4::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TForm4::N3Click() {
    AtHandlerEdge(
        [this] {
            if (!PrintDialogCanOpen())
                throw std::runtime_error("Принтеры не установлены: печать невозможна.");
            // Made for this printing and gone once it closes, so that no hidden dialog is left
            // among the viewer's windows for a screen reader to find.
            QPrintDialog PrintDialog1(&Printer(), this);
            if (PrintDialog1.exec() != QDialog::Accepted) return;
            PrintDocument(*PrintDialog1.printer());
        },
        showError_);
}

void TForm4::PrintDocument(QPrinter& target) {
    target.setDocName(QString::fromUtf8(kPrintJobTitle));
    PrintAsShown(*RichEdit1->document(), target);
    // The toolkit drops a failed job silently; the user has to hear of it.
    if (target.printerState() == QPrinter::Error) throw std::runtime_error("Не удалось напечатать документ");
}

}  // namespace morx

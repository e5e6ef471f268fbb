#pragma once
// TForm4: the document viewer. One instance lives for the whole run; it shows one RTF document
// at a time, read-only, lets the user copy a selection and print the document. While it shows,
// the main window is disabled as a whole, so the viewer is a window of its own (no parent).

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "ui_tform4.h"

class QLabel;
class QTextDocument;
class QMenu;

namespace morx {

class TForm4 : public QMainWindow, public Ui::TForm4 {
    Q_OBJECT

public:
    // Where a failure of the viewer's own handlers is shown: the program's standard error box,
    // or a recorder in the tests.
    using ErrorBox = std::function<void(const QString&)>;
    explicit TForm4(ErrorBox showError, QWidget* parent = nullptr);

    // Shows documentDir/fileName under the caption and disables mainWindow until the viewer
    // closes. A missing file does nothing. A file that cannot be read (a folder in its place,
    // no permission) throws std::runtime_error, one that is not valid RTF throws
    // morx::RtfError; both texts begin with the file's name, and both are thrown before
    // anything changes, so the main window is never left disabled.
    void ShowDocument(QWidget* mainWindow, const QString& fileName, const QString& caption);

    // A document too long for the toolkit to lay out at once is shown one part at a time:
    // these step through its parts (pop-up items, Ctrl+PgDn and Ctrl+PgUp), and a line
    // under the text says which part shows. A written document is one part, and shows none
    // of this.
    QAction* nextPart;
    QAction* previousPart;
    QLabel* partLine;
    qsizetype PartCount() const { return partStarts_.size(); }
    qsizetype CurrentPart() const { return part_; }
    void ShowPart(qsizetype part);

    // Prints the document shown (of a long document, the part shown) on the printer as it shows,
    // page by page inside the document's page margins; throws std::runtime_error when the
    // printer fails the job.
    void PrintDocument(QPrinter& printer);

    QMenu* PopupMenu1;  // the document's right-button menu: N1, the separator N2, N3
    QAction* N2;

    // Where the documents lie: the executable's directory.
    QString documentDir;
    // The printer the print dialog sets up, made on first use: it queries the print system,
    // which start-up should not wait for. It keeps the user's choices from one printing to
    // the next; the dialog itself lives only while it is open.
    QPrinter& Printer();

    // A click on a link of the document opens its web or mail address through the desktop, as
    // the About box's links do; a link to anything else opens nothing. Tests put a recorder here.
    using Opener = std::function<bool(const QUrl&)>;
    void setOpener(Opener opener) { opener_ = std::move(opener); }

    void FormClose();  // the viewer closes: the main window is enabled again
    void N1Click();    // pop-up "Копировать", Ctrl+Ins anywhere in the viewer
    void N3Click();    // pop-up "Печать", F9 anywhere in the viewer; a failed job goes to the error box

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepFixedBorder();
    std::unique_ptr<QTextDocument> NewDocument();
    void SetDocument(std::unique_ptr<QTextDocument> document);
    void ShowPartControls();
    bool LinkEvent(QEvent* event);

    QAction* partSeparator_;
    QByteArray rtf_;  // the document shown, read again for each of its parts
    QList<qsizetype> partStarts_;
    qsizetype part_ = 0;

    ErrorBox showError_;
    std::unique_ptr<QPrinter> printer_;
    QSize restoredSize_;
    QPointer<QWidget> mainWindow_;
    Opener opener_;
    QString pressedLink_;  // the link the left button went down on
};

}  // namespace morx

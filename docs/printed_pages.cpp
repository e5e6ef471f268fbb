#include "docs/printed_pages.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <memory>

#include "rtf/rtf_page_margins.h"

namespace morx {
namespace {

constexpr double kTwipsPerInch = 1440;

// The resolution that a document without a paint device is laid out at: the screen's logical
// one, at which the toolkit turns the fonts' points into pixels.
double LayoutDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace

void PrintAsShown(const QTextDocument& shown, QPrinter& printer) {
    const std::unique_ptr<QTextDocument> pages(shown.clone());
    const double toLayoutX = LayoutDpi() / printer.logicalDpiX();
    const double toLayoutY = LayoutDpi() / printer.logicalDpiY();

    // The margins are measured from the paper's edge; the printer cannot print on a strip
    // along it, which the margins include.
    const RtfPageMargins margins = RtfPageMarginsOf(shown);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const auto inside = [](int twips, double dpi, double strip) {
        return std::max(0.0, twips * dpi / kTwipsPerInch - strip);
    };
    QTextFrameFormat frame = pages->rootFrame()->frameFormat();
    frame.setLeftMargin(inside(margins[kLeft], printer.logicalDpiX(), printable.left() - paper.left()) *
                        toLayoutX);
    frame.setRightMargin(inside(margins[kRight], printer.logicalDpiX(), paper.right() - printable.right()) *
                         toLayoutX);
    frame.setTopMargin(inside(margins[kTop], printer.logicalDpiY(), printable.top() - paper.top()) *
                       toLayoutY);
    frame.setBottomMargin(
        inside(margins[kBottom], printer.logicalDpiY(), paper.bottom() - printable.bottom()) * toLayoutY);
    pages->rootFrame()->setFrameFormat(frame);

    // A document with a page size is paginated in its own pixels, and the toolkit scales its
    // pages onto the printer's.
    pages->setPageSize(QSizeF(printer.width() * toLayoutX, printer.height() * toLayoutY));
    pages->print(&printer);
}

}  // namespace morx

#include "docs/llabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "docs/link_label_accessible.h"
#include "docs/link_to_open.h"
#include "resources/handler_edge.h"
#include "resources/pop_up_menus_accessible.h"

namespace morx {

namespace {

// Blanks and control characters around a target do not count: a URL of "  " is no target.
QString TrimBlanks(const QString& text) {
    const auto blank = [](QChar c) { return c.unicode() <= u' ' || c.isSpace(); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

}  // namespace

TLLabel::TLLabel(QWidget* parent)
    : QLabel(parent),
      popupMenu_(new QMenu(this)),
      // In the words of the toolkit's own Russian menus.
      copyItem_(popupMenu_->addAction(QString::fromUtf8("Копировать"))),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    ExposeLinkLabels();
    ExposeOpenPopUpMenus();  // the copy menu among the application's children while it is open
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);  // reached with Tab like a button, for Enter to open it
    popupMenu_->setAccessibleName(QString::fromUtf8("Меню ссылки"));
    SetFontColor(Qt::blue);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    connect(copyItem_, &QAction::triggered, this, &TLLabel::CopyItemClick);
    // Chosen through a screen reader's action, the item closes the menu as a click does.
    connect(popupMenu_, &QMenu::triggered, popupMenu_, &QMenu::close);
}

QColor TLLabel::FontColor() const { return palette().color(QPalette::WindowText); }

void TLLabel::SetFontColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TLLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        savedColor_ = FontColor();
        SetFontColor(activeColor_);
    }
    QLabel::mousePressEvent(event);
}

void TLLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && savedColor_) {
        // The target opens while the label still shows ActiveColor; the colour returns afterwards.
        if (rect().contains(event->position().toPoint())) Click();
        SetFontColor(*savedColor_);
        savedColor_.reset();
    }
    QLabel::mouseReleaseEvent(event);
}

void TLLabel::contextMenuEvent(QContextMenuEvent* event) {
    popupMenu_->exec(event->globalPos());
    event->accept();
}

void TLLabel::keyPressEvent(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        Click();  // the focused link takes Enter, as a focused button does
        return;
    }
    if ((plain && event->key() == Qt::Key_Menu) ||
        (event->modifiers() == Qt::ShiftModifier && event->key() == Qt::Key_F10)) {
        ShowPopUp();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // The dotted frame of a focused button, so that the keyboard's place can be seen.
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

QString TLLabel::Target() const {
    // The URL when it holds a target, otherwise the caption itself (a bare web address).
    // The desktop, unlike a shell, does not trim, so the target goes out trimmed.
    const QString target = TrimBlanks(url_);
    return target.isEmpty() ? TrimBlanks(text()) : target;
}

// Without a browser or a mail program the desktop opens nothing; the user is told which
// address it was, to open it by hand.
void TLLabel::Click() {
    const QString target = Target();
    if (target.isEmpty()) return;
    AtHandlerEdge([&] { OpenLink(target, opener_); },
                  [this](const QString& text) {
                      if (errorBox_) errorBox_(text);
                  });
}

void TLLabel::ShowPopUp() { popupMenu_->popup(mapToGlobal(rect().bottomLeft())); }

void TLLabel::CopyItemClick() { QGuiApplication::clipboard()->setText(text()); }

}  // namespace morx

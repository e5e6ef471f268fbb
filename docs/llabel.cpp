#include "docs/llabel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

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
      copyItem_(popupMenu_->addAction(QStringLiteral("Copy"))),
      opener_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setCursor(Qt::PointingHandCursor);
    popupMenu_->setAccessibleName(QString::fromUtf8("Меню ссылки"));
    SetFontColor(Qt::blue);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    connect(copyItem_, &QAction::triggered, this, &TLLabel::CopyItemClick);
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

void TLLabel::Click() {
    // The URL when it holds a target, otherwise the caption itself (a bare web address).
    // The desktop, unlike a shell, does not trim, so the target goes out trimmed.
    QString target = TrimBlanks(url_);
    if (target.isEmpty()) target = TrimBlanks(text());
    if (target.isEmpty()) return;
    opener_(QUrl(target));
}

void TLLabel::CopyItemClick() { QGuiApplication::clipboard()->setText(text()); }

}  // namespace morx

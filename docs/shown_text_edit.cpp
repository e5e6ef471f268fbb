#include "docs/shown_text_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

#include "rtf/rtf_shown_text.h"

namespace morx {
namespace {

bool BeginsPage(const QTextBlock& block) {
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

}  // namespace

QMimeData* ShownTextEdit::createMimeDataFromSelection() const {
    // The toolkit's copy makes its formats only when asked for them, the plain text among
    // them: they are taken over, and the plain text replaced.
    const std::unique_ptr<QMimeData> toolkit(QTextEdit::createMimeDataFromSelection());
    auto* data = new QMimeData;
    for (const QString& format : toolkit->formats()) data->setData(format, toolkit->data(format));
    data->setText(RtfShownText(textCursor()));
    return data;
}

int ShownTextEdit::PageBreakRuleY(int position) const {
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid() || !BeginsPage(block)) return -1;
    return BlockTop(block);
}

int ShownTextEdit::BlockTop(const QTextBlock& block) const {
    return qRound(document()->documentLayout()->blockBoundingRect(block).top()) -
           verticalScrollBar()->value();
}

void ShownTextEdit::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    const QRect area = event->rect();
    const qreal margin = document()->documentMargin();
    const qreal left = margin - horizontalScrollBar()->value();
    const qreal right = left + std::max(0.0, document()->textWidth() - 2 * margin);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    // Only the blocks in view are looked at: a part holds tens of thousands.
    for (QTextBlock block = cursorForPosition(area.topLeft()).block(); block.isValid();
         block = block.next()) {
        const int top = BlockTop(block);
        if (top > area.bottom()) break;
        if (BeginsPage(block)) painter.drawLine(QPointF(left, top), QPointF(right, top));
    }
}

}  // namespace morx

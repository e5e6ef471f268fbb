#pragma once
// The viewer's text: a read-only QTextEdit that shows a page break as a word processor's
// draft view does, a thin rule across the page above the paragraph that begins the page, and
// whose copied plain text is the selection as it shows (capitals, footnote marks, tables as
// tab-separated rows), for Ctrl+C, Ctrl+Ins and the pop-up's "Копировать" alike. The
// formatted copy stays the toolkit's.

#include <QTextEdit>

class QTextBlock;

namespace morx {

class ShownTextEdit : public QTextEdit {
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

    // Where the rule above the block that begins at `position` is drawn, in the viewport's
    // coordinates; -1 for a block that begins no page.
    int PageBreakRuleY(int position) const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int BlockTop(const QTextBlock& block) const;
};

}  // namespace morx

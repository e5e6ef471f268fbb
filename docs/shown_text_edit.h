#pragma once
// The viewer's text: a read-only QTextEdit whose copied plain text is the selection as it
// shows (capitals, footnote marks, tables as tab-separated rows), for Ctrl+C, Ctrl+Ins and
// the pop-up's "Копировать" alike. The formatted copy stays the toolkit's.

#include <QTextEdit>

namespace morx {

class ShownTextEdit : public QTextEdit {
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace morx

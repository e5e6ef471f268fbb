#include "docs/shown_text_edit.h"

#include <QMimeData>
#include <memory>

#include "rtf/rtf_shown_text.h"

namespace morx {

QMimeData* ShownTextEdit::createMimeDataFromSelection() const {
    // The toolkit's copy makes its formats only when asked for them, the plain text among
    // them: they are taken over, and the plain text replaced.
    const std::unique_ptr<QMimeData> toolkit(QTextEdit::createMimeDataFromSelection());
    auto* data = new QMimeData;
    for (const QString& format : toolkit->formats()) data->setData(format, toolkit->data(format));
    data->setText(RtfShownText(textCursor()));
    return data;
}

}  // namespace morx

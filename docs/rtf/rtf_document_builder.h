#pragma once
// Writes the text and formatting that the RTF reader finds into a QTextDocument.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include "docs/rtf/rtf_state.h"

class QTextDocument;

namespace morx {

class RtfDocumentBuilder {
public:
    // Appends to the document's current end; the caller clears it first.
    explicit RtfDocumentBuilder(QTextDocument& document);

    void SetDefaultFont(int number);
    void AddFont(int number, const QString& family);
    void AddColour(const QColor& colour);  // an invalid colour is the automatic one

    void Append(QChar c, const RtfCharState& state);
    void AppendLatin1(const char* text, qsizetype length, const RtfCharState& state);

    // Closes the current paragraph with the properties in force at its paragraph mark.
    void EndParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark, bool pageBreakAfter);
    // Closes the last paragraph when the document does not end with a paragraph mark.
    void Finish(const RtfParagraphState& paragraph, const RtfCharState& mark);

private:
    void StartRun(const RtfCharState& state);
    void Flush();
    void Insert(QStringView text, const QTextCharFormat& format);
    void OpenPendingParagraph();
    const QTextCharFormat& CharFormat(const RtfCharState& state);
    void ApplyParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark);

    QTextCursor cursor_;
    int defaultFont_ = -1;
    QHash<int, QString> fonts_;
    QList<QColor> colours_;
    QHash<RtfCharState, QTextCharFormat> formats_;

    QString run_;
    RtfCharState runState_;
    bool paragraphPending_ = false;  // a paragraph mark was read; the next content opens a block
    bool pageBreakBefore_ = false;

    // The toolkit lays a text block out whole, at a cost that grows much faster than its
    // length (for a word no line fits, with the square of the word's length). So a paragraph
    // goes on in a further block, formatted as the same paragraph, once its block is long or
    // its word is: no written paragraph or word comes near either length.
    qsizetype blockLength_ = 0;
    qsizetype wordLength_ = 0;
    bool continuationPending_ = false;  // the next text of this paragraph opens a further block
    int paragraphStart_ = -1;           // where the paragraph's first block starts, once it has several
};

}  // namespace morx

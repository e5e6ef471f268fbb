#pragma once
// Writes the text and formatting that the RTF reader finds into a QTextDocument, or only
// measures it to plan the document's parts.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include "docs/rtf/rtf_parts.h"
#include "docs/rtf/rtf_state.h"

class QTextDocument;

namespace morx {

class RtfDocumentBuilder {
public:
    // Writes the text blocks firstBlock to endBlock - 1 (endBlock -1: to the end) into the
    // document, after what it holds; the caller clears it first.
    RtfDocumentBuilder(QTextDocument& document, qsizetype firstBlock, qsizetype endBlock);
    // Writes nothing; gives each block's measure to the planner.
    explicit RtfDocumentBuilder(RtfPartPlanner& planner);

    void SetDefaultFont(int number);
    void AddFont(int number, const QString& family);
    void AddColour(const QColor& colour);

    void Append(QChar c, const RtfCharState& state);
    void AppendLatin1(const char* text, qsizetype length, const RtfCharState& state);

    // Closes the current paragraph with the properties in force at its paragraph mark.
    void EndParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark, bool pageBreakAfter);
    // Closes the last paragraph when the document does not end with a paragraph mark.
    void Finish(const RtfParagraphState& paragraph, const RtfCharState& mark);

    // The blocks asked for are written: the rest of the document need not be read.
    bool Done() const { return done_; }

private:
    void StartRun(const RtfCharState& state);
    void Flush();
    void Insert(QStringView text);
    void OpenBlock(bool continuation);
    void EndBlocks(const RtfParagraphState& paragraph, const RtfCharState& mark);
    void OpenPendingParagraph();
    bool Writing() const { return document_ && block_ >= firstBlock_ && !pastEnd_ && !done_; }
    const QTextCharFormat& CharFormat(const RtfCharState& state);
    void ApplyParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark);

    QTextDocument* document_ = nullptr;
    RtfPartPlanner* planner_ = nullptr;
    QTextCursor cursor_;
    qsizetype firstBlock_ = 0;
    qsizetype endBlock_ = -1;
    bool done_ = false;

    int defaultFont_ = -1;
    QHash<int, QString> fonts_;
    QString lastFamily_;  // the name the table gave last
    QList<QColor> colours_;
    QHash<RtfCharState, QTextCharFormat> formats_;

    QString run_;
    RtfCharState runState_;
    bool paragraphPending_ = false;  // a paragraph mark was read; the next content opens a block
    bool pageBreakBefore_ = false;

    // The toolkit lays a text block out whole, at a cost that grows much faster than its
    // length (for a word no line fits, with the square of the word's length), and a block
    // must stay far below the layout's height limit. So a paragraph goes on in a further
    // block, formatted as the same paragraph, once its block is long, tall or its word is
    // long: no written paragraph or word comes near any of these.
    qsizetype block_ = 0;      // the number of the block that text goes to; the document opens with block 0
    RtfBlockMeasure measure_;  // what that block holds
    RtfBlockMeasure endedBlock_;  // what the block before it held, while its further block is pending
    qsizetype wordLength_ = 0;
    bool continuationPending_ = false;  // the next text of this paragraph opens a further block

    // The written blocks of the paragraph being read, which its mark formats.
    int paragraphStart_ = -1;            // where its first written block starts
    bool paragraphBeganBefore_ = false;  // its first block comes before the written ones
    bool pastEnd_ = false;               // it goes on past the last block asked for
};

}  // namespace morx

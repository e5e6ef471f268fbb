#pragma once
// Writes the text and formatting that the RTF reader finds into a QTextDocument, or only
// measures it to plan the document's parts.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include "rtf/rtf_notes.h"
#include "rtf/rtf_page_margins.h"
#include "rtf/rtf_parts.h"
#include "rtf/rtf_picture.h"
#include "rtf/rtf_state.h"
#include "rtf/rtf_table_definition.h"
#include "rtf/rtf_table_flow.h"
#include "rtf/rtf_table_writer.h"

class QTextDocument;
class QTextTable;

namespace morx {

// Thrown by a builder that writes and plans at once, as soon as the document turns out to be
// longer than one part: the reader stops there.
struct RtfLongerThanOnePart {};

class RtfDocumentBuilder {
public:
    // Writes the text blocks firstBlock to endBlock - 1 (endBlock -1: to the end) into the
    // document, after what it holds; the caller clears it first.
    RtfDocumentBuilder(QTextDocument& document, qsizetype firstBlock, qsizetype endBlock);
    // Writes nothing; gives each block's measure to the planner.
    explicit RtfDocumentBuilder(RtfPartPlanner& planner);
    // Writes the whole document into the empty document and gives each block's measure to the
    // planner, throwing RtfLongerThanOnePart once the planner begins a second part.
    RtfDocumentBuilder(QTextDocument& document, RtfPartPlanner& planner);

    void SetDefaultFont(int number);
    void AddFont(int number, const QString& family);
    void AddColour(const QColor& colour);
    // The character a decimal tab stop lines numbers up on.
    void SetDecimalSeparator(QChar separator) { decimalSeparator_ = separator; }
    // Keeps the page's margin on one side with the document, for printing.
    void SetPageMargin(RtfSide side, int twips);
    // The hyperlink's number for RtfCharState::link.
    int AddLink(const QString& target);

    void Append(QChar c, const RtfCharState& state);
    void AppendLatin1(const char* text, qsizetype length, const RtfCharState& state);
    void AppendPicture(const RtfPicture& picture, const RtfCharState& state);

    // Closes the current paragraph with the properties in force at its paragraph mark.
    void EndParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark, bool pageBreakAfter);
    // Closes the last paragraph when the document does not end with a paragraph mark, and
    // writes the notes after it.
    void Finish(const RtfParagraphState& paragraph, const RtfCharState& mark);

    // Tables. The reader keeps the definition of the row to come in `row`, which the builder
    // reads when the row's first text comes; text whose paragraph is in a table goes to the
    // row's cells in turn, \cell moving on to the next.
    void UseRowDefinition(const RtfRowDefinition* row) { table_.UseRowDefinition(row); }
    void SetParagraphInTable(bool inTable) { table_.SetParagraphInTable(inTable); }
    void EndCell(const RtfParagraphState& paragraph, const RtfCharState& mark);
    void EndRow(const RtfParagraphState& paragraph, const RtfCharState& mark);

    // Footnotes: a mark numbers the next note in the text (in a note, it repeats the note's
    // number); the notes' text is kept and written after the document's text, under a rule.
    void FootnoteMark(const RtfCharState& state);
    void BeginNote();
    void EndNote() { notes_.End(); }

    // The blocks asked for are written: the rest of the document need not be read.
    bool Done() const { return done_; }

private:
    enum class Place { Flow, CellStart, AfterTable };

    void StartRun(const RtfCharState& state);
    void Flush();
    void Insert(QStringView text);
    void OpenContinuation();
    void OpenBlock(bool continuation, Place place);
    void EndBlocks(const RtfParagraphState& paragraph, const RtfCharState& mark);
    void OpenPendingParagraph();
    bool EndTable();
    void StopPastOnePart() const;
    void WriteNotes();
    bool InRange() const { return document_ && block_ >= firstBlock_ && !written_.pastEnd && !done_; }
    bool Writing() const { return InRange() && !table_.Suppressed(); }
    const QTextCharFormat& CharFormat(const RtfCharState& state);
    QColor Colour(int index) const;
    QString PictureName(const RtfPicture& picture, QSizeF size);
    void ApplyParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark);
    void KeepSpaceAfterTable(qreal space);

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
    QChar decimalSeparator_ = u'.';
    RtfPageMargins pageMargins_ = kDefaultPageMargins;
    QStringList links_;
    QHash<QString, int> linkNumbers_;

    // Pictures become image resources of the document, within a budget of decoded bytes;
    // past it, and for what cannot be decoded, a grey frame of the picture's size shows.
    int pictures_ = 0;
    qsizetype pictureBytes_ = 0;
    // What the decoders may still allocate, one picture after another (see DecodePicture).
    qsizetype decodingBytesLeft_ = kMostDecodingBytes;
    QHash<quint64, QString> frames_;  // by width and height

    QString run_;
    RtfCharState runState_;
    bool paragraphPending_ = false;  // a paragraph mark was read; the next content opens a block
    bool pageBreakBefore_ = false;
    bool ruleNext_ = false;  // the paragraph being ended is the rule above the notes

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
    struct WrittenParagraph {
        int start = -1;            // where its first written block starts
        bool beganBefore = false;  // its first block comes before the written ones
        bool atCellStart = false;  // its first written block is a table cell's first
        bool afterTable = false;   // it follows tableBefore_
        bool pastEnd = false;      // it goes on past the last block asked for
    };
    WrittenParagraph written_;

    // The table being read; a part's table begins at the row the part begins in.
    RtfTableFlow table_;
    RtfTableWriter tableWriter_;
    QTextTable* tableBefore_ = nullptr;  // the table last ended, which the document owns

    RtfNotes notes_;  // to write after the text
};

}  // namespace morx

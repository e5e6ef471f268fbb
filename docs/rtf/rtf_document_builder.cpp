#include "docs/rtf/rtf_document_builder.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

namespace morx {
namespace {

// A block is ended at the first space past this many characters...
constexpr qsizetype kLongBlock = 32 * 1024;
// ... and inside a word that grows to this many, which is wider than any line.
constexpr qsizetype kLongWord = 1024;

bool EndsWord(QChar c) { return c == u' ' || c == u'\t' || c == QChar::LineSeparator; }

// Qt lays documents out in pixels at 96 per inch; RTF measures in twips, 1440 per inch.
qreal TwipsToPixels(int twips) { return twips / 15.0; }

Qt::Alignment ToQt(RtfAlignment alignment) {
    switch (alignment) {
        case RtfAlignment::Centre:
            return Qt::AlignHCenter;
        case RtfAlignment::Right:
            return Qt::AlignRight;
        case RtfAlignment::Justify:
            return Qt::AlignJustify;
        case RtfAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

// RTF measures tab stops from the margin, Qt from where the line starts, which for the
// first line is the left indent plus the first-line indent. A hanging indent is itself
// a tab stop, so that a bullet and a tab line the text up with the lines below.
QList<QTextOption::Tab> TabStops(const RtfParagraphState& p) {
    QList<int> stops = p.tabStopsTwips;
    if (p.firstLineTwips < 0) stops.append(p.leftTwips);
    std::sort(stops.begin(), stops.end());
    const int lineStart = p.leftTwips + p.firstLineTwips;
    QList<QTextOption::Tab> tabs;
    for (int i = 0; i < stops.size(); ++i) {
        if (stops[i] > lineStart && (i == 0 || stops[i] != stops[i - 1])) {
            tabs.append(QTextOption::Tab(TwipsToPixels(stops[i] - lineStart), QTextOption::LeftTab));
        }
    }
    return tabs;
}

QTextBlockFormat BlockFormat(const RtfParagraphState& p) {
    QTextBlockFormat f;
    f.setAlignment(ToQt(p.alignment));
    f.setLeftMargin(TwipsToPixels(p.leftTwips));
    f.setRightMargin(TwipsToPixels(p.rightTwips));
    f.setTextIndent(TwipsToPixels(p.firstLineTwips));
    f.setTopMargin(TwipsToPixels(p.beforeTwips));
    f.setBottomMargin(TwipsToPixels(p.afterTwips));
    // The spacing is capped where a part's plan assumes it (far beyond any written line).
    if (p.lineSpacing != 0) {
        if (p.lineSpacingMultiple) {
            f.setLineHeight(std::min(p.lineSpacing / 240.0, kMostLineSpacingMultiple) * 100.0,
                            QTextBlockFormat::ProportionalHeight);
        } else {
            const qreal pixels = std::min(TwipsToPixels(std::abs(p.lineSpacing)), kMostLineSpacingPixels);
            f.setLineHeight(
                pixels, p.lineSpacing > 0 ? QTextBlockFormat::MinimumHeight : QTextBlockFormat::FixedHeight);
        }
    }
    if (!p.tabStopsTwips.isEmpty() || p.firstLineTwips < 0) f.setTabPositions(TabStops(p));
    return f;
}

// A paragraph that goes on in further blocks: only its first block has the first line's
// indent, the space before and the page break, and only its last the space after.
QTextBlockFormat PieceFormat(const QTextBlockFormat& paragraph, bool first, bool last) {
    QTextBlockFormat f = paragraph;
    if (!first) {
        f.setTextIndent(0);
        f.setTopMargin(0);
        f.clearProperty(QTextFormat::PageBreakPolicy);
    }
    if (!last) f.setBottomMargin(0);
    return f;
}

}  // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document, qsizetype firstBlock, qsizetype endBlock)
    : document_(&document), cursor_(&document), firstBlock_(firstBlock), endBlock_(endBlock) {
    cursor_.movePosition(QTextCursor::End);
    if (firstBlock_ == 0) paragraphStart_ = cursor_.block().position();
}

RtfDocumentBuilder::RtfDocumentBuilder(RtfPartPlanner& planner) : planner_(&planner) {}

void RtfDocumentBuilder::SetDefaultFont(int number) {
    defaultFont_ = number;
    formats_.clear();
}

void RtfDocumentBuilder::AddFont(int number, const QString& family) {
    if (!document_) return;  // measuring needs no fonts
    // Fonts of one name in a row share one copy of it, so a table that repeats a face
    // costs no string for each entry.
    if (family != lastFamily_) lastFamily_ = family;
    fonts_.insert(number, lastFamily_);
    formats_.clear();
}

void RtfDocumentBuilder::AddColour(const QColor& colour) {
    if (!document_) return;
    colours_.append(colour);
    formats_.clear();
}

void RtfDocumentBuilder::Append(QChar c, const RtfCharState& state) {
    StartRun(state);
    run_.append(c);
}

void RtfDocumentBuilder::AppendLatin1(const char* text, qsizetype length, const RtfCharState& state) {
    StartRun(state);
    run_.append(QLatin1StringView(text, length));
}

void RtfDocumentBuilder::EndParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark,
                                      bool pageBreakAfter) {
    Flush();
    OpenPendingParagraph();
    EndBlocks(paragraph, mark);
    paragraphPending_ = true;
    pageBreakBefore_ = pageBreakAfter;
}

void RtfDocumentBuilder::Finish(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    if (done_) return;
    Flush();
    if (!paragraphPending_) EndBlocks(paragraph, mark);
}

void RtfDocumentBuilder::EndBlocks(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    if (planner_) {
        planner_->AddBlock(continuationPending_ ? endedBlock_ : measure_);
        planner_->EndParagraph(paragraph, mark.halfPoints);
    }
    ApplyParagraph(paragraph, mark);
    if (pastEnd_) done_ = true;
}

void RtfDocumentBuilder::StartRun(const RtfCharState& state) {
    if (!run_.isEmpty() && state == runState_) return;
    Flush();
    OpenPendingParagraph();
    runState_ = state;
}

void RtfDocumentBuilder::Flush() {
    if (run_.isEmpty()) return;
    const double em = EmPixels(runState_.halfPoints);
    qsizetype start = 0;
    for (qsizetype i = 0; i < run_.size(); ++i) {
        const QChar c = run_[i];
        AddCharacter(measure_, c, em);
        const bool wordEnds = EndsWord(c);
        wordLength_ = wordEnds ? 0 : wordLength_ + 1;
        const double height = MostSingleSpacedHeight(measure_);
        if ((wordEnds && (measure_.characters >= kLongBlock || height >= kTallestBlock)) ||
            wordLength_ >= kLongWord || height >= 2 * kTallestBlock) {
            Insert(QStringView(run_).sliced(start, i + 1 - start));
            continuationPending_ = true;
            endedBlock_ = measure_;
            measure_ = {};
            wordLength_ = 0;
            start = i + 1;
        }
    }
    if (start < run_.size()) Insert(QStringView(run_).sliced(start));
    run_.resize(0);  // keeps the buffer for the next run
}

void RtfDocumentBuilder::Insert(QStringView text) {
    if (continuationPending_) {
        continuationPending_ = false;
        if (planner_) planner_->AddBlock(endedBlock_);
        OpenBlock(true);
    }
    ++measure_.runs;
    if (Writing()) cursor_.insertText(text.toString(), CharFormat(runState_));
}

void RtfDocumentBuilder::OpenPendingParagraph() {
    if (!paragraphPending_) return;
    paragraphPending_ = false;
    continuationPending_ = false;
    measure_ = {};
    wordLength_ = 0;
    paragraphStart_ = -1;
    paragraphBeganBefore_ = false;
    OpenBlock(false);
}

void RtfDocumentBuilder::OpenBlock(bool continuation) {
    ++block_;
    if (endBlock_ >= 0 && block_ >= endBlock_) {
        // A paragraph that goes on past the last block is still read to its mark, which
        // formats the blocks written of it.
        if (continuation) {
            pastEnd_ = true;
        } else {
            done_ = true;
        }
    }
    if (!Writing()) return;
    if (block_ > firstBlock_) cursor_.insertBlock();
    if (paragraphStart_ < 0) {
        paragraphStart_ = cursor_.block().position();
        paragraphBeganBefore_ = continuation;
    }
}

const QTextCharFormat& RtfDocumentBuilder::CharFormat(const RtfCharState& s) {
    auto it = formats_.find(s);
    if (it != formats_.end()) return *it;
    QTextCharFormat f;
    const auto font = fonts_.constFind(s.font >= 0 ? s.font : defaultFont_);
    if (font != fonts_.cend() && !font->isEmpty()) f.setFontFamilies({*font});
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strike);
    if (s.vertical == RtfVertical::Superscript) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (s.vertical == RtfVertical::Subscript) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (s.colour >= 0 && s.colour < colours_.size() && colours_[s.colour].isValid()) {
        f.setForeground(colours_[s.colour]);
    }
    return *formats_.insert(s, f);
}

void RtfDocumentBuilder::ApplyParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    if (!document_ || paragraphStart_ < 0) return;  // no block of it is written
    QTextBlockFormat format = BlockFormat(paragraph);
    if (pageBreakBefore_) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    const bool hasFirst = !paragraphBeganBefore_;
    const bool hasLast = !pastEnd_;
    const QTextBlock first = document_->findBlock(paragraphStart_);
    if (first == cursor_.block()) {
        cursor_.setBlockFormat(PieceFormat(format, hasFirst, hasLast));
        cursor_.setBlockCharFormat(CharFormat(mark));
        return;
    }
    QTextCursor whole = cursor_;
    whole.setPosition(paragraphStart_, QTextCursor::KeepAnchor);
    whole.setBlockFormat(PieceFormat(format, false, false));
    whole.setBlockCharFormat(CharFormat(mark));
    QTextCursor(first).setBlockFormat(PieceFormat(format, hasFirst, false));
    cursor_.setBlockFormat(PieceFormat(format, false, hasLast));
}

}  // namespace morx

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
    if (p.lineSpacing != 0) {
        if (p.lineSpacingMultiple) {
            f.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        } else if (p.lineSpacing > 0) {
            f.setLineHeight(TwipsToPixels(p.lineSpacing), QTextBlockFormat::MinimumHeight);
        } else {
            f.setLineHeight(TwipsToPixels(-p.lineSpacing), QTextBlockFormat::FixedHeight);
        }
    }
    if (!p.tabStopsTwips.isEmpty() || p.firstLineTwips < 0) f.setTabPositions(TabStops(p));
    return f;
}

}  // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document) : cursor_(&document) {
    cursor_.movePosition(QTextCursor::End);
}

void RtfDocumentBuilder::SetDefaultFont(int number) {
    defaultFont_ = number;
    formats_.clear();
}

void RtfDocumentBuilder::AddFont(int number, const QString& family) {
    fonts_.insert(number, family);
    formats_.clear();
}

void RtfDocumentBuilder::AddColour(const QColor& colour) {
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
    ApplyParagraph(paragraph, mark);
    paragraphPending_ = true;
    pageBreakBefore_ = pageBreakAfter;
}

void RtfDocumentBuilder::Finish(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    Flush();
    if (!paragraphPending_) ApplyParagraph(paragraph, mark);
}

void RtfDocumentBuilder::StartRun(const RtfCharState& state) {
    if (!run_.isEmpty() && state == runState_) return;
    Flush();
    OpenPendingParagraph();
    runState_ = state;
}

void RtfDocumentBuilder::Flush() {
    if (run_.isEmpty()) return;
    const QTextCharFormat& format = CharFormat(runState_);
    qsizetype start = 0;
    for (qsizetype i = 0; i < run_.size(); ++i) {
        const bool wordEnds = EndsWord(run_[i]);
        ++blockLength_;
        wordLength_ = wordEnds ? 0 : wordLength_ + 1;
        if ((wordEnds && blockLength_ >= kLongBlock) || wordLength_ >= kLongWord) {
            Insert(QStringView(run_).sliced(start, i + 1 - start), format);
            continuationPending_ = true;
            blockLength_ = wordLength_ = 0;
            start = i + 1;
        }
    }
    if (start < run_.size()) Insert(QStringView(run_).sliced(start), format);
    run_.resize(0);  // keeps the buffer for the next run
}

void RtfDocumentBuilder::Insert(QStringView text, const QTextCharFormat& format) {
    if (continuationPending_) {
        if (paragraphStart_ < 0) paragraphStart_ = cursor_.block().position();
        cursor_.insertBlock();
        continuationPending_ = false;
    }
    cursor_.insertText(text.toString(), format);
}

void RtfDocumentBuilder::OpenPendingParagraph() {
    if (!paragraphPending_) return;
    cursor_.insertBlock();
    paragraphPending_ = false;
    continuationPending_ = false;
    paragraphStart_ = -1;
    blockLength_ = wordLength_ = 0;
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
    QTextBlockFormat format = BlockFormat(paragraph);
    if (pageBreakBefore_) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (paragraphStart_ < 0) {
        cursor_.setBlockFormat(format);
        cursor_.setBlockCharFormat(CharFormat(mark));
        return;
    }
    // A paragraph of several blocks: the further blocks go on without the first line's
    // indent and the space and page break before it, and only the last has the space after.
    QTextBlockFormat further = format;
    further.setTextIndent(0);
    further.setTopMargin(0);
    further.setBottomMargin(0);
    further.clearProperty(QTextFormat::PageBreakPolicy);
    QTextCursor whole = cursor_;
    whole.setPosition(paragraphStart_, QTextCursor::KeepAnchor);
    whole.setBlockFormat(further);
    whole.setBlockCharFormat(CharFormat(mark));
    QTextBlockFormat first = format;
    first.setBottomMargin(0);
    QTextCursor(cursor_.document()->findBlock(paragraphStart_)).setBlockFormat(first);
    further.setBottomMargin(format.bottomMargin());
    cursor_.setBlockFormat(further);
}

}  // namespace morx

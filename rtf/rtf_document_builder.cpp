#include "rtf/rtf_document_builder.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextOption>
#include <QTextTable>
#include <QUrl>
#include <algorithm>

#include "rtf/rtf_shown_text.h"
#include "rtf/rtf_units.h"

namespace morx {
namespace {

// A block is ended at the first space past this many characters...
constexpr qsizetype kLongBlock = 32 * 1024;
// ... and inside a word that grows to this many, which is wider than any line.
constexpr qsizetype kLongWord = 1024;

// The decoded pictures of a document (or of a part) take at most this many bytes.
constexpr qsizetype kMostPictureBytes = 256 * 1024 * 1024;

bool EndsWord(QChar c) { return c == u' ' || c == u'\t' || c == QChar::LineSeparator; }

QTextOption::TabType ToQt(RtfTabKind kind) {
    switch (kind) {
        case RtfTabKind::Centre:
            return QTextOption::CenterTab;
        case RtfTabKind::Right:
            return QTextOption::RightTab;
        case RtfTabKind::Decimal:
            return QTextOption::DelimiterTab;
        case RtfTabKind::Left:
            break;
    }
    return QTextOption::LeftTab;
}

// RTF measures tab stops from the margin, Qt from where the line starts, which for the
// first line is the left indent plus the first-line indent. A hanging indent is itself
// a tab stop, so that a bullet and a tab line the text up with the lines below.
QList<QTextOption::Tab> TabStops(const RtfParagraphState& p, QChar decimalSeparator) {
    QList<int> stops = p.tabStopsTwips;
    if (p.firstLineTwips < 0) stops.append(PackTabStop(p.leftTwips, RtfTabKind::Left));
    std::sort(stops.begin(), stops.end(), [](int a, int b) { return TabStopTwips(a) < TabStopTwips(b); });
    const int lineStart = p.leftTwips + p.firstLineTwips;
    QList<QTextOption::Tab> tabs;
    for (int i = 0; i < stops.size(); ++i) {
        const int twips = TabStopTwips(stops[i]);
        if (twips > lineStart && (i == 0 || twips != TabStopTwips(stops[i - 1]))) {
            const RtfTabKind kind = TabStopKind(stops[i]);
            tabs.append(QTextOption::Tab(TwipsToPixels(twips - lineStart), ToQt(kind),
                                         kind == RtfTabKind::Decimal ? decimalSeparator : QChar()));
        }
    }
    return tabs;
}

QTextBlockFormat BlockFormat(const RtfParagraphState& p, QChar decimalSeparator) {
    QTextBlockFormat f;
    f.setAlignment(ToQtAlignment(p.alignment));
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
    if (!p.tabStopsTwips.isEmpty() || p.firstLineTwips < 0) f.setTabPositions(TabStops(p, decimalSeparator));
    if (p.pageBreakBefore) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
}

// The toolkit lines a decimal stop's text up on the separator, and sets a number without one
// after the stop; a word processor ends such a number at the stop. The text after a
// paragraph's n-th tab goes to its n-th stop (tabs that skip stops are far rarer than numbers
// without a fraction): a decimal stop whose text has no separator is a right stop.
void AlignWholeNumbers(QTextBlockFormat& format, const QString& text) {
    QList<QTextOption::Tab> tabs = format.tabPositions();
    bool changed = false;
    qsizetype start = text.indexOf(u'\t');
    for (qsizetype i = 0; i < tabs.size() && start >= 0; ++i) {
        const qsizetype end = text.indexOf(u'\t', start + 1);
        const QStringView segment = QStringView(text).mid(start + 1, end < 0 ? -1 : end - start - 1);
        if (tabs[i].type == QTextOption::DelimiterTab && !segment.contains(tabs[i].delimiter)) {
            tabs[i] = QTextOption::Tab(tabs[i].position, QTextOption::RightTab);
            changed = true;
        }
        start = end;
    }
    if (changed) format.setTabPositions(tabs);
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

// A picture that cannot be shown: a grey frame of its size.
QImage Frame(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&image);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return image;
}

}  // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document, qsizetype firstBlock, qsizetype endBlock)
    : document_(&document), cursor_(&document), firstBlock_(firstBlock), endBlock_(endBlock) {
    cursor_.movePosition(QTextCursor::End);
    if (firstBlock_ == 0) written_.start = cursor_.block().position();
    SetRtfPageMargins(document, pageMargins_);
}

void RtfDocumentBuilder::SetPageMargin(RtfSide side, int twips) {
    pageMargins_[side] = twips;
    if (document_) SetRtfPageMargins(*document_, pageMargins_);
}

RtfDocumentBuilder::RtfDocumentBuilder(RtfPartPlanner& planner) : planner_(&planner) {}

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document, RtfPartPlanner& planner)
    : RtfDocumentBuilder(document, 0, -1) {
    planner_ = &planner;
}

void RtfDocumentBuilder::StopPastOnePart() const {
    if (document_ && planner_->PartStarts().size() > 1) throw RtfLongerThanOnePart();
}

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

int RtfDocumentBuilder::AddLink(const QString& target) {
    const auto known = linkNumbers_.constFind(target);
    if (known != linkNumbers_.cend()) return *known;
    links_.append(target);
    linkNumbers_.insert(target, static_cast<int>(links_.size()));
    return static_cast<int>(links_.size());
}

QColor RtfDocumentBuilder::Colour(int index) const {
    return index > 0 && index < colours_.size() ? colours_[index] : QColor();
}

void RtfDocumentBuilder::Append(QChar c, const RtfCharState& state) {
    if (notes_.Collecting()) return notes_.Text(QStringView(&c, 1), state);
    StartRun(state);
    run_.append(c);
}

void RtfDocumentBuilder::AppendLatin1(const char* text, qsizetype length, const RtfCharState& state) {
    if (notes_.Collecting()) return notes_.Text(QString::fromLatin1(text, length), state);
    StartRun(state);
    run_.append(QLatin1StringView(text, length));
}

void RtfDocumentBuilder::AppendPicture(const RtfPicture& picture, const RtfCharState& state) {
    if (notes_.Collecting()) return;  // notes keep their text only
    const QSizeF size = PictureDisplaySize(picture);
    if (size.isEmpty()) return;  // nothing to show, not even a frame
    Flush();
    OpenPendingParagraph();
    OpenContinuation();
    // A picture is measured as a character as wide and as tall as it is.
    AddCharacter(measure_, QChar::ObjectReplacementCharacter,
                 std::max(size.height() / kTallestFontLine, size.width() / kWidestCharacter));
    wordLength_ = 0;
    ++measure_.runs;
    if (Writing()) {
        QTextImageFormat format;
        format.merge(CharFormat(state));
        format.setName(PictureName(picture, size));
        format.setWidth(size.width());
        format.setHeight(size.height());
        cursor_.insertImage(format);
    }
    // A line may break after a picture: a paragraph of many goes on in a further block as
    // one of many words does.
    if (measure_.characters >= kLongBlock || MostSingleSpacedHeight(measure_) >= kTallestBlock) {
        continuationPending_ = true;
        endedBlock_ = measure_;
        measure_ = {};
    }
}

QString RtfDocumentBuilder::PictureName(const RtfPicture& picture, QSizeF size) {
    if (picture.Showable()) {
        const QImage image =
            DecodePicture(picture, size, kMostPictureBytes - pictureBytes_, decodingBytesLeft_);
        if (!image.isNull()) {
            pictureBytes_ += image.sizeInBytes();
            const QString name = QStringLiteral("rtf-picture:%1").arg(++pictures_);
            document_->addResource(QTextDocument::ImageResource, QUrl(name), image);
            return name;
        }
    }
    // Frames of one size share one image; a frame past the budget is drawn from a single pixel.
    QSize pixels = size.toSize().expandedTo(QSize(1, 1));
    if (pictureBytes_ + 4 * qsizetype{pixels.width()} * pixels.height() > kMostPictureBytes)
        pixels = QSize(1, 1);
    const quint64 key = quint64(pixels.width()) << 32 | quint64(pixels.height());
    auto known = frames_.constFind(key);
    if (known != frames_.cend()) return *known;
    const QString name = QStringLiteral("rtf-frame:%1x%2").arg(pixels.width()).arg(pixels.height());
    const QImage frame = Frame(pixels);
    pictureBytes_ += frame.sizeInBytes();
    document_->addResource(QTextDocument::ImageResource, QUrl(name), frame);
    frames_.insert(key, name);
    return name;
}

void RtfDocumentBuilder::EndParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark,
                                      bool pageBreakAfter) {
    if (notes_.Collecting()) return notes_.EndParagraph(paragraph, mark);
    Flush();
    OpenPendingParagraph();
    EndBlocks(paragraph, mark);
    paragraphPending_ = true;
    pageBreakBefore_ = pageBreakAfter;
}

void RtfDocumentBuilder::Finish(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    if (done_) return;
    notes_.End();  // a note cut short by the document's end
    Flush();
    if (!paragraphPending_) EndBlocks(paragraph, mark);
    paragraphPending_ = true;
    if (!notes_.IsEmpty()) WriteNotes();
}

void RtfDocumentBuilder::EndBlocks(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    if (planner_) {
        planner_->AddBlock(continuationPending_ ? endedBlock_ : measure_);
        planner_->EndParagraph(paragraph, mark.halfPoints, table_.CellContentWidth());
        StopPastOnePart();
    }
    ApplyParagraph(paragraph, mark);
    ruleNext_ = false;
    if (written_.pastEnd) done_ = true;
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
    OpenContinuation();
    ++measure_.runs;
    if (Writing()) cursor_.insertText(text.toString(), CharFormat(runState_));
}

void RtfDocumentBuilder::OpenContinuation() {
    if (!continuationPending_) return;
    continuationPending_ = false;
    if (planner_) {
        planner_->AddBlock(endedBlock_);
        StopPastOnePart();
    }
    OpenBlock(true, Place::Flow);
}

void RtfDocumentBuilder::OpenPendingParagraph() {
    if (!paragraphPending_) {
        // Text that a table follows without a paragraph mark ends there; the empty block a
        // document that begins with a table has before it is a hairline.
        if (!table_.WantsCell() || table_.InCell()) return;
        RtfParagraphState before;
        RtfCharState mark;
        if (measure_.characters == 0) {
            before.lineSpacing = -1;
            mark.halfPoints = 2;
        }
        EndBlocks(before, mark);
    }
    paragraphPending_ = false;
    continuationPending_ = false;
    measure_ = {};
    wordLength_ = 0;
    written_.start = -1;
    written_.beganBefore = false;
    Place place = Place::Flow;
    if (table_.WantsCell()) {
        if (!table_.RowOpen()) table_.BeginRow();
        if (table_.OpenCell()) place = Place::CellStart;
    } else if (table_.TableOpen() && EndTable()) {
        place = Place::AfterTable;
    }
    written_.afterTable = place == Place::AfterTable;
    OpenBlock(false, place);
}

void RtfDocumentBuilder::OpenBlock(bool continuation, Place place) {
    ++block_;
    if (endBlock_ >= 0 && block_ >= endBlock_) {
        // A paragraph that goes on past the last block is still read to its mark, which
        // formats the blocks written of it.
        if (continuation) {
            written_.pastEnd = true;
        } else {
            done_ = true;
        }
    }
    if (!InRange()) return;
    if (table_.InCell()) {
        // The first block written of a row adds the row to the table (opening the table at the
        // first row written), and goes to the start of its cell.
        const bool newRow = table_.TakeNewRow();
        if (newRow) tableWriter_.AddRow(cursor_, table_.Row(), colours_);
        if (place == Place::CellStart || newRow) {
            table_.SetSuppressed(tableWriter_.MergedAway(table_.Cell()));
            if (table_.Suppressed()) return;
            cursor_ = tableWriter_.CellStart(table_.Cell());
            written_.start = cursor_.block().position();
            written_.beganBefore = continuation;
            written_.atCellStart = true;
            return;
        }
    }
    if (table_.Suppressed()) return;
    if (block_ > firstBlock_ && place != Place::AfterTable) cursor_.insertBlock();
    if (written_.start < 0) {
        written_.start = cursor_.block().position();
        written_.beganBefore = continuation;
        written_.atCellStart = false;
    }
}

// Returns whether a table was written, so that the text after it goes to the block after it.
bool RtfDocumentBuilder::EndTable() {
    table_.EndTable();
    if (!tableWriter_.HasTable()) return false;
    tableBefore_ = tableWriter_.End(cursor_);
    return true;
}

void RtfDocumentBuilder::EndCell(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    if (notes_.Collecting()) return EndParagraph(paragraph, mark, false);
    Flush();
    if (!table_.InCell()) {
        // A cell without text still has its block.
        table_.SetForcedCell(true);
        OpenPendingParagraph();
        table_.SetForcedCell(false);
        EndBlocks(paragraph, mark);
    } else if (!paragraphPending_) {
        EndBlocks(paragraph, mark);
    }
    // A cell whose last paragraph has its own mark (\par\cell) ends with it, adding no empty one.
    table_.NextCell();
    paragraphPending_ = true;
    pageBreakBefore_ = false;
}

void RtfDocumentBuilder::EndRow(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    if (notes_.Collecting()) return EndParagraph(paragraph, mark, false);
    if (!table_.RowOpen()) return;
    Flush();
    if (table_.InCell() && !paragraphPending_) EndBlocks(paragraph, mark);
    // The table makes every cell the row defines, also those its text never reached.
    if (planner_) planner_->AddEmptyCells(table_.CellsNotReached());
    table_.EndRow();
    paragraphPending_ = true;
    pageBreakBefore_ = false;
}

void RtfDocumentBuilder::FootnoteMark(const RtfCharState& state) {
    RtfCharState mark = state;
    mark.noteMark = true;
    for (const QChar c : notes_.MarkNumber()) Append(c, mark);
    notes_.MarkWritten();
}

void RtfDocumentBuilder::BeginNote() {
    Flush();
    notes_.Begin();
}

// The notes go after the text, as a word processor prints endnotes: a short rule, then each
// note's paragraphs.
void RtfDocumentBuilder::WriteNotes() {
    table_.SetParagraphInTable(false);
    RtfParagraphState rule;
    rule.beforeTwips = 240;
    OpenPendingParagraph();
    ruleNext_ = true;
    EndBlocks(rule, RtfCharState{});
    paragraphPending_ = true;
    pageBreakBefore_ = false;
    for (const RtfNotes::Run& run : notes_.Take()) {
        if (done_) return;
        if (run.endsParagraph) {
            EndParagraph(run.paragraph, run.state, false);
        } else {
            StartRun(run.state);
            run_.append(run.text);
        }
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
    switch (s.underline) {
        case RtfUnderline::None:
        case RtfUnderline::Single:
            f.setFontUnderline(s.underline == RtfUnderline::Single);
            break;
        case RtfUnderline::Dotted:
            f.setUnderlineStyle(QTextCharFormat::DotLine);
            break;
        case RtfUnderline::Dashed:
            f.setUnderlineStyle(QTextCharFormat::DashUnderline);
            break;
        case RtfUnderline::Wave:
            f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            break;
    }
    f.setFontStrikeOut(s.strike);
    if (s.capitals == RtfCapitals::Small) f.setFontCapitalization(QFont::SmallCaps);
    if (s.capitals == RtfCapitals::All) f.setFontCapitalization(QFont::AllUppercase);
    if (s.vertical == RtfVertical::Superscript) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (s.vertical == RtfVertical::Subscript) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // \up and \dn move the text by half-points, at the size the text has.
    if (s.raise != 0 && s.vertical == RtfVertical::Normal)
        f.setBaselineOffset(s.raise * 100.0 / s.halfPoints);
    if (const QColor colour = Colour(s.colour); colour.isValid()) f.setForeground(colour);
    if (const QColor background = Colour(s.background); background.isValid()) f.setBackground(background);
    if (s.noteMark) f.setProperty(kRtfNoteMarkProperty, true);
    if (s.link > 0 && s.link <= links_.size()) {
        f.setAnchor(true);
        f.setAnchorHref(links_[s.link - 1]);
    }
    return *formats_.insert(s, f);
}

// The toolkit lays the block after a table out without the space before it: the table keeps
// that space below itself instead.
void RtfDocumentBuilder::KeepSpaceAfterTable(qreal space) {
    if (space <= 0 || !tableBefore_) return;
    QTextTableFormat format = tableBefore_->format();
    format.setBottomMargin(std::max(format.bottomMargin(), space));
    tableBefore_->setFormat(format);
}

void RtfDocumentBuilder::ApplyParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark) {
    if (!document_ || written_.start < 0) return;  // no block of it is written
    QTextBlockFormat format = BlockFormat(paragraph, decimalSeparator_);
    const bool hasDecimalStop =
        std::any_of(paragraph.tabStopsTwips.begin(), paragraph.tabStopsTwips.end(),
                    [](int stop) { return TabStopKind(stop) == RtfTabKind::Decimal; });
    if (pageBreakBefore_) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (const QColor background = Colour(paragraph.background); background.isValid())
        format.setBackground(background);
    if (ruleNext_) {
        format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                           QTextLength(QTextLength::PercentageLength, 33));
    }
    const bool hasFirst = !written_.beganBefore;
    const bool hasLast = !written_.pastEnd;
    const QTextBlock first = document_->findBlock(written_.start);
    if (hasFirst && written_.afterTable) KeepSpaceAfterTable(format.topMargin());
    if (hasDecimalStop) AlignWholeNumbers(format, first.text());
    // The toolkit keeps a table cell's format (its borders, spans and background) as the
    // character format of the mark before the cell's first block: that block's is merged.
    const auto setMarkFormat = [&](QTextCursor& block) {
        if (written_.atCellStart && block.block() == first) {
            block.mergeBlockCharFormat(CharFormat(mark));
        } else {
            block.setBlockCharFormat(CharFormat(mark));
        }
    };
    if (first == cursor_.block()) {
        cursor_.setBlockFormat(PieceFormat(format, hasFirst, hasLast));
        setMarkFormat(cursor_);
        return;
    }
    QTextCursor whole = cursor_;
    whole.setPosition(written_.start, QTextCursor::KeepAnchor);
    whole.setBlockFormat(PieceFormat(format, false, false));
    QTextCursor firstBlock(first);
    QTextCursor rest = cursor_;
    rest.setPosition(first.next().position(), QTextCursor::KeepAnchor);
    rest.setBlockCharFormat(CharFormat(mark));
    setMarkFormat(firstBlock);
    firstBlock.setBlockFormat(PieceFormat(format, hasFirst, false));
    cursor_.setBlockFormat(PieceFormat(format, false, hasLast));
}

}  // namespace morx

#include "rtf/rtf_reader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "rtf/rtf_code_pages.h"
#include "rtf/rtf_control_words.h"
#include "rtf/rtf_document_builder.h"
#include "rtf/rtf_document_tables.h"
#include "rtf/rtf_field_reader.h"
#include "rtf/rtf_formatting.h"
#include "rtf/rtf_group_state.h"
#include "rtf/rtf_list_text.h"
#include "rtf/rtf_picture.h"
#include "rtf/rtf_picture_reader.h"
#include "rtf/rtf_row_reader.h"
#include "rtf/rtf_state.h"
#include "rtf/rtf_table_definition.h"
#include "rtf/rtf_tokens.h"
#include "rtf/rtf_units.h"

namespace morx {
namespace {

// The byte cap bounds the work: any number of paragraphs and any nesting that fit in it are
// read. Tab stops beyond their limit are dropped, not refused: every paragraph copies its tab
// stops, so their number must not grow with the document.
constexpr qsizetype kMaxTabStops = 64;

class Reader {
public:
    Reader(const QByteArray& rtf, RtfDocumentBuilder& builder)
        : tokens_(rtf), builder_(builder), tables_(builder) {
        builder_.UseRowDefinition(&rows_.Row());
    }

    void Run() {
        while (!builder_.Done()) {
            const RtfToken token = tokens_.Next();
            switch (token.kind) {
                case RtfTokenKind::End:
                    return Finish();  // a truncated document shows what it holds
                case RtfTokenKind::GroupOpen:
                    OpenGroup();
                    break;
                case RtfTokenKind::GroupClose:
                    if (!CloseGroup()) return Finish();
                    break;
                case RtfTokenKind::Word:
                    Word(LookUpRtfWord(token.text), token.hasParameter, token.parameter);
                    break;
                case RtfTokenKind::Symbol:
                    Symbol(token.symbol, token.parameter);
                    break;
                case RtfTokenKind::PlainText:
                    PlainText(token.text);
                    break;
                case RtfTokenKind::Byte:
                    TextByte(token.byte);
                    break;
            }
        }
        Finish();
    }

private:
    // Groups nest as deep as the byte cap allows; the undo log keeps what each one's close
    // restores. The document's own group needs none: its close ends the reading.
    void OpenGroup() {
        if (depth_ > 0) undo_.Open();
        ++depth_;
        skipChars_ = 0;
        starred_ = false;
    }

    // Returns false when the document's outermost group closes; its state stays in force
    // for the last paragraph.
    bool CloseGroup() {
        if (state_.destination == RtfDestination::FontTable) EndFont();
        skipChars_ = 0;
        starred_ = false;
        if (depth_ <= 1) return false;
        ended_ = RtfDestination::Text;
        noteEnded_ = false;
        undo_.Close([this](RtfProperty property, std::span<const int> old) { Restore(property, old); });
        const bool shapePictureEnds = pictures_.EndsShapePicture(depth_);
        --depth_;
        // What a destination collected is used once its group has closed, in the group around it.
        switch (ended_) {
            case RtfDestination::Picture:
                if (auto picture = pictures_.EndPicture(state_.destination, depth_)) AppendPicture(*picture);
                break;
            case RtfDestination::FieldInstruction:
                EndFieldInstruction();
                break;
            case RtfDestination::ListText:
                EndListText();
                break;
            default:
                break;
        }
        if (shapePictureEnds) {
            if (auto frame = pictures_.EndShapePicture(NonShapePictureFollows())) AppendPicture(*frame);
        }
        if (noteEnded_) builder_.EndNote();
        return true;
    }

    // Every change of the state goes through here, so that the innermost open group records
    // what it changes, once.
    void Set(RtfProperty property, int value) {
        WithField(state_, property, [&](auto& field) {
            using Field = std::remove_reference_t<decltype(field)>;
            const Field changed = static_cast<Field>(value);
            if (field == changed) return;
            if (!undo_.Empty()) Remember(property, static_cast<int>(field));
            field = changed;
        });
        Changed(property);
    }

    // What the builder or the reader itself keeps in step with a property.
    void Changed(RtfProperty property) {
        switch (property) {
            case RtfProperty::Font:
                UpdateTextCodePage();
                break;
            case RtfProperty::InTable:
                builder_.SetParagraphInTable(state_.paragraph.inTable);
                break;
            case RtfProperty::Note:
                if (state_.inNote) builder_.BeginNote();
                break;
            default:
                break;
        }
    }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void Set(RtfProperty property, Enum value) { Set(property, static_cast<int>(value)); }

    // Records the old value of a property that the innermost group changes, unless it did before.
    void Remember(RtfProperty property, int old) {
        if (!undo_.Recorded(property)) undo_.Record(property, old);
    }

    // Sets the properties from `first` to `last` to their defaults, as \plain and \pard do.
    void Reset(RtfProperty first, RtfProperty last) {
        static const RtfGroupState defaults;
        for (auto p = static_cast<int>(first); p <= static_cast<int>(last); ++p) {
            const auto property = static_cast<RtfProperty>(p);
            WithField(defaults, property, [&](const auto& field) { Set(property, static_cast<int>(field)); });
        }
    }

    void AppendTabStop(int packed) {
        QList<int>& stops = state_.paragraph.tabStopsTwips;
        if (stops.size() >= kMaxTabStops) return;
        if (!undo_.Empty() && !undo_.Recorded(RtfProperty::TabCount) &&
            !undo_.Recorded(RtfProperty::TabStops))
            undo_.Record(RtfProperty::TabCount, static_cast<int>(stops.size()));
        stops.append(packed);
    }

    void ClearTabStops() {
        tabKind_ = RtfTabKind::Left;
        QList<int>& stops = state_.paragraph.tabStopsTwips;
        if (stops.isEmpty()) return;
        if (!undo_.Empty() && !undo_.Recorded(RtfProperty::TabStops)) {
            // The stops that the group opened with: those before any it appended.
            const qsizetype opened = undo_.Recorded(RtfProperty::TabCount).value_or(stops.size());
            if (opened > 0)
                undo_.Record(RtfProperty::TabStops, std::span<const int>(stops.constData(), opened));
        }
        stops = {};
    }

    void Restore(RtfProperty property, std::span<const int> old) {
        QList<int>& stops = state_.paragraph.tabStopsTwips;
        switch (property) {
            case RtfProperty::TabCount:
                stops.resize(old[0]);
                break;
            case RtfProperty::TabStops:
                stops = QList<int>(old.begin(), old.end());
                break;
            case RtfProperty::Destination:
                ended_ = state_.destination;
                state_.destination = static_cast<RtfDestination>(old[0]);
                break;
            case RtfProperty::Note:
                noteEnded_ = state_.inNote;
                state_.inNote = old[0] != 0;
                break;
            default:
                WithField(state_, property, [&](auto& field) {
                    field = static_cast<std::remove_reference_t<decltype(field)>>(old[0]);
                });
                Changed(property);
        }
    }

    void Finish() { builder_.Finish(state_.paragraph, state_.character); }

    // Plain text goes to the builder as it is, once the fallback characters it begins with are
    // skipped, unless it is not the document's text or its font has a code page of its own.
    void PlainText(std::string_view run) {
        while (!run.empty() && !builder_.Done() &&
               (skipChars_ > 0 || state_.destination != RtfDestination::Text ||
                textCodePage_ == kCodePageSymbol)) {
            TextByte(static_cast<unsigned char>(run.front()));
            run.remove_prefix(1);
        }
        if (!run.empty() && !builder_.Done() && !state_.character.hidden)
            builder_.AppendLatin1(run.data(), static_cast<qsizetype>(run.size()), state_.character);
    }

    // One byte of text, literal or from a \'hh escape.
    void TextByte(unsigned char byte) {
        starred_ = false;
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (state_.destination) {
            case RtfDestination::Skipped:
            case RtfDestination::Shape:
                return;
            case RtfDestination::Picture:
                if (const int digit = RtfHexDigit(static_cast<char>(byte)); digit >= 0)
                    pictures_.AddHexDigit(digit);
                return;
            case RtfDestination::FontTable:
                if (byte == ';') {
                    EndFont();
                } else {
                    tables_.AddFontNameByte(byte);
                }
                return;
            case RtfDestination::ColourTable:
                if (byte == ';') tables_.EndColour();
                return;
            case RtfDestination::Text:
            case RtfDestination::FieldInstruction:
            case RtfDestination::ListText:
            case RtfDestination::ShapeName:
                if (byte == '\t') {
                    Append(u'\t');
                } else if (byte >= 0x20) {
                    Append(DecodeCodePageByte(textCodePage_, byte));
                }
                return;  // line ends and other control bytes carry no text in RTF
        }
    }

    void Append(char16_t c) {
        if (c == 0) return;  // \u0 and its like carry no character
        switch (state_.destination) {
            case RtfDestination::Text:
                if (state_.character.hidden) return;
                if (textCodePage_ == kCodePageSymbol) c = DecodeSymbolCharacter(c);
                return builder_.Append(QChar(c), state_.character);
            case RtfDestination::FontTable:
                tables_.AddFontNameCharacter(QChar(c));
                return;
            case RtfDestination::FieldInstruction:
                fields_.Add(QChar(c));
                return;
            case RtfDestination::ListText:
                if (textCodePage_ == kCodePageSymbol) c = DecodeSymbolCharacter(c);
                if (!state_.character.hidden) listText_.Add(QChar(c), state_.character);
                return;
            case RtfDestination::ShapeName:
                pictures_.AddNameCharacter(QChar(c));
                return;
            default:
                return;
        }
    }

    // `hex` is the byte of a \'hh escape, -1 when it is cut short.
    void Symbol(char symbol, int hex) {
        starred_ = false;
        if (skipChars_ > 0) {  // a control symbol counts as one fallback character
            --skipChars_;
            return;
        }
        switch (symbol) {
            case '\'':
                if (hex >= 0) TextByte(static_cast<unsigned char>(hex));
                break;
            case '\\':
            case '{':
            case '}':
                TextByte(static_cast<unsigned char>(symbol));
                break;
            case '~':
                Append(u'\u00A0');
                break;  // non-breaking space
            case '-':
                Append(u'\u00AD');
                break;  // optional hyphen
            case '_':
                Append(u'\u2011');
                break;  // non-breaking hyphen
            case '*':
                // A destination that readers may skip: skipped unless its word is one read here.
                starredFrom_ = state_.destination;
                Set(RtfProperty::Destination, RtfDestination::Skipped);
                starred_ = true;
                break;
            case '\r':
            case '\n':
                Paragraph(false);
                break;  // a backslash before a line end is a paragraph mark
            default:
                break;
        }
    }

    void Word(const RtfWordInfo& info, bool hasParameter, int parameter) {
        const bool afterStar = std::exchange(starred_, false);
        if (info.word == RtfWord::Binary) {  // raw bytes follow; they are never text, but may be a picture
            const std::string_view bytes = tokens_.TakeBytes(parameter);
            if (state_.destination == RtfDestination::Picture && skipChars_ == 0)
                pictures_.AddBytes(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
        if (skipChars_ > 0) {  // a control word counts as one fallback character
            --skipChars_;
            return;
        }
        if (state_.destination == RtfDestination::Skipped) {
            if (!afterStar || !ReadStarred(info.word)) return;
            Set(RtfProperty::Destination, starredFrom_);  // read as the group around it reads
            if (state_.destination == RtfDestination::Skipped) return;
        }
        switch (GroupOf(info.word)) {
            case RtfWordGroup::Table:
                return TableWord(info, parameter);
            case RtfWordGroup::Picture:
                if (const auto destination = pictures_.Word(info, parameter, state_.destination, depth_))
                    Set(RtfProperty::Destination, *destination);
                return;
            case RtfWordGroup::Field:
                fields_.Begin();
                return Set(RtfProperty::Destination, RtfDestination::FieldInstruction);
            case RtfWordGroup::Note:
                return NoteWord(info);
            case RtfWordGroup::List:
                if (state_.destination != RtfDestination::Text) return;
                listText_.Begin();
                return Set(RtfProperty::Destination, RtfDestination::ListText);
            default:
                if (const auto change = RtfFormattingChange(info, hasParameter, parameter))
                    return Set(change->property, change->value);
                return DocumentWord(info, parameter);
        }
    }

    // The document's tables and code pages, the resets of the formatting, tab stops and the
    // text's own words.
    void DocumentWord(const RtfWordInfo& info, int parameter) {
        switch (info.word) {
            case RtfWord::SkippedDestination:
                Set(RtfProperty::Destination, RtfDestination::Skipped);
                break;
            case RtfWord::FontTable:
                Set(RtfProperty::Destination, RtfDestination::FontTable);
                tables_.BeginFontTable();
                break;
            case RtfWord::ColourTable:
                Set(RtfProperty::Destination, RtfDestination::ColourTable);
                tables_.BeginColourTable();
                break;
            case RtfWord::Ansi:
                tables_.SetCodePage(kCodePageLatin);
                UpdateTextCodePage();
                break;
            case RtfWord::AnsiCodePage:
                tables_.SetCodePage(parameter);
                UpdateTextCodePage();
                break;
            case RtfWord::Language:
                tables_.SetLanguage(parameter);
                break;
            case RtfWord::DefaultFont:
                tables_.SetDefaultFont(parameter);
                UpdateTextCodePage();
                break;
            case RtfWord::FontCharset:
                if (state_.destination == RtfDestination::FontTable) tables_.SetFontCharset(parameter);
                break;
            case RtfWord::Font:
                if (state_.destination == RtfDestination::FontTable) {
                    tables_.BeginFont(parameter);
                    UpdateTextCodePage();
                } else {
                    Set(RtfProperty::Font, parameter);
                }
                break;
            case RtfWord::Red:
                SetColourComponent(0, parameter);
                break;
            case RtfWord::Green:
                SetColourComponent(1, parameter);
                break;
            case RtfWord::Blue:
                SetColourComponent(2, parameter);
                break;
            case RtfWord::Plain:
                Reset(RtfProperty::Font, RtfProperty::Vertical);
                break;
            case RtfWord::ParagraphDefaults:
                Reset(RtfProperty::Alignment, RtfProperty::ParagraphBackground);
                ClearTabStops();
                break;
            case RtfWord::TabStop:
                AppendTabStop(PackTabStop(std::clamp(parameter, 0, kMaxTwips), tabKind_));
                tabKind_ = RtfTabKind::Left;
                break;
            case RtfWord::TabKind:
                tabKind_ = info.DetailAs<RtfTabKind>();
                break;
            case RtfWord::Paragraph:
                Paragraph(false);
                break;
            case RtfWord::Page:
                Paragraph(true);
                break;
            case RtfWord::Line:
                Append(u'\u2028');
                break;  // QTextDocument's line break within a paragraph
            case RtfWord::Tab:
                Append(u'\t');
                break;
            case RtfWord::Character:
                Append(info.character);
                break;
            case RtfWord::Unicode:
                Append(UnicodeCharacter(parameter));
                skipChars_ = state_.unicodeSkip;
                break;
            case RtfWord::UnicodeSkip:
                Set(RtfProperty::UnicodeSkip, std::max(parameter, 0));
                break;
            case RtfWord::PageMargin:
                if (state_.destination == RtfDestination::Text)
                    builder_.SetPageMargin(info.DetailAs<RtfSide>(), std::clamp(parameter, 0, kMaxTwips));
                break;
            default:
                break;
        }
    }

    // Footnotes: a mark numbers the next note in the text; the note's group is text that the
    // builder keeps for after the document's. A note in a note is not one of the document's.
    void NoteWord(const RtfWordInfo& info) {
        const bool inText = state_.destination == RtfDestination::Text;
        if (info.word == RtfWord::FootnoteMark) {
            if (inText && !state_.character.hidden) builder_.FootnoteMark(state_.character);
        } else if (inText && !state_.inNote) {
            Set(RtfProperty::Note, true);
        } else {
            Set(RtfProperty::Destination, RtfDestination::Skipped);
        }
    }

    // The starred destinations that are read rather than skipped.
    static bool ReadStarred(RtfWord word) {
        switch (word) {
            case RtfWord::FieldInstruction:
            case RtfWord::Footnote:
            case RtfWord::ShapePicture:
            case RtfWord::ShapeInstructions:
                return true;
            default:
                return false;
        }
    }

    // The ends of cells and rows; the words that define a row go to its reader.
    void TableWord(const RtfWordInfo& info, int parameter) {
        const bool rowHasCells = !rows_.Row().cells.isEmpty();
        switch (info.word) {
            case RtfWord::InTable:
                Set(RtfProperty::InTable, true);
                break;
            case RtfWord::Cell:
                if (state_.destination != RtfDestination::Text) break;
                if (!rowHasCells) {
                    Append(u'\t');  // a row without cell edges: its cells read as columns
                } else {
                    builder_.EndCell(state_.paragraph, state_.character);
                }
                break;
            case RtfWord::Row:
                if (state_.destination != RtfDestination::Text) break;
                if (!rowHasCells) {
                    Paragraph(false);
                } else {
                    builder_.EndRow(state_.paragraph, state_.character);
                }
                break;
            default:
                rows_.Word(info, parameter);
                break;
        }
    }

    void AppendPicture(const RtfPicture& picture) {
        if (!state_.character.hidden) builder_.AppendPicture(picture, state_.character);
    }

    bool NonShapePictureFollows() const { return tokens_.NextStartsWith("{\\nonshppict"); }

    void EndFieldInstruction() {
        const QString target = fields_.End();
        if (state_.destination != RtfDestination::Text) return;
        // The field's result, in the group after the instruction, is the link's text.
        Set(RtfProperty::Link, target.isEmpty() ? 0 : builder_.AddLink(target));
    }

    void EndListText() {
        const RtfListText::Characters shown = listText_.End();
        if (state_.destination != RtfDestination::Text) return;
        for (const auto& [c, state] : shown) builder_.Append(c, state);
    }

    // \u takes a signed 16-bit number, negative for the upper half of the range.
    static char16_t UnicodeCharacter(int value) {
        if (value < -32768 || value > 65535) return u'\uFFFD';
        return static_cast<char16_t>(value < 0 ? value + 65536 : value);
    }

    void Paragraph(bool pageBreak) {
        if (state_.destination != RtfDestination::Text) return;
        builder_.EndParagraph(state_.paragraph, state_.character, pageBreak);
    }

    void SetColourComponent(int component, int value) {
        if (state_.destination == RtfDestination::ColourTable) tables_.SetColourComponent(component, value);
    }

    void EndFont() {
        tables_.EndFont();
        UpdateTextCodePage();
    }

    void UpdateTextCodePage() { textCodePage_ = tables_.TextCodePage(state_.character.font); }

    RtfTokens tokens_;
    RtfDocumentBuilder& builder_;
    RtfGroupState state_;
    RtfUndoLog undo_;      // what the close of each enclosing group restores
    qsizetype depth_ = 0;  // the number of enclosing groups
    int skipChars_ = 0;
    RtfDocumentTables tables_;
    int textCodePage_ = kCodePageLatin;  // the code page of the current font's bytes

    bool starred_ = false;  // the last token was \*: a known destination's word may follow
    RtfDestination starredFrom_ = RtfDestination::Text;  // the destination \* was read in
    RtfDestination ended_ = RtfDestination::Text;        // the destination the group being closed ends
    bool noteEnded_ = false;                             // the group being closed ends a footnote

    RtfTabKind tabKind_ = RtfTabKind::Left;  // of the next tab stop

    RtfRowReader rows_;  // the row the next table text goes to, as defined so far

    RtfPictureReader pictures_;
    RtfFieldReader fields_;
    RtfListText listText_;
};

// Builds without an undo history and in one edit block, restoring the undo setting after.
// Outside an edit block every new paragraph would lay out the one before it (the cursor
// keeps its horizontal position), which costs far more than the paragraph itself.
class BuildSession {
public:
    explicit BuildSession(QTextDocument& document)
        : document_(document), enabled_(document.isUndoRedoEnabled()), cursor_(&document) {
        document_.setUndoRedoEnabled(false);
        cursor_.beginEditBlock();
    }
    ~BuildSession() {
        cursor_.endEditBlock();
        document_.setUndoRedoEnabled(enabled_);
    }
    BuildSession(const BuildSession&) = delete;
    BuildSession& operator=(const BuildSession&) = delete;

private:
    QTextDocument& document_;
    bool enabled_;
    QTextCursor cursor_;
};

void CheckRtf(const QByteArray& rtf) {
    if (!rtf.startsWith("{\\rtf")) throw RtfError("Документ не в формате RTF: он должен начинаться с {\\rtf");
    if (rtf.size() > kMaxRtfBytes) throw RtfError(RtfTooLargeText());
}

}  // namespace

std::string RtfTooLargeText() {
    return "Документ RTF слишком велик: больше " + std::to_string(kMaxRtfBytes / (1024 * 1024)) + " МБ";
}

QList<qsizetype> RtfPartStarts(const QByteArray& rtf) {
    CheckRtf(rtf);
    RtfPartPlanner planner;
    RtfDocumentBuilder builder(planner);
    Reader(rtf, builder).Run();
    return planner.PartStarts();
}

void ReadRtf(const QByteArray& rtf, QTextDocument& document, qsizetype firstBlock, qsizetype endBlock) {
    CheckRtf(rtf);
    document.clear();
    try {
        BuildSession session(document);
        RtfDocumentBuilder builder(document, firstBlock, endBlock);
        Reader(rtf, builder).Run();
    } catch (const RtfError&) {
        document.clear();
        throw;
    }
}

QList<qsizetype> ReadRtfFirstPart(const QByteArray& rtf, QTextDocument& document) {
    CheckRtf(rtf);
    document.clear();
    try {
        {
            BuildSession session(document);
            RtfPartPlanner planner;
            RtfDocumentBuilder builder(document, planner);
            Reader(rtf, builder).Run();
        }
        return {0};
    } catch (const RtfLongerThanOnePart&) {
        // Far longer than any written document: the parts are planned from the whole of it.
    } catch (const RtfError&) {
        document.clear();
        throw;
    }
    const QList<qsizetype> starts = RtfPartStarts(rtf);
    ReadRtf(rtf, document, 0, starts[1]);
    return starts;
}

}  // namespace morx

#include "docs/rtf/rtf_reader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "docs/rtf/rtf_code_pages.h"
#include "docs/rtf/rtf_control_words.h"
#include "docs/rtf/rtf_document_builder.h"
#include "docs/rtf/rtf_state.h"

namespace morx {
namespace {

// The byte cap bounds the work: any number of paragraphs and any nesting that fit in it are
// read. Control words and parameters are limited by RTF itself (32 letters, a 32-bit number).
// Tab stops and font names beyond their limits are dropped, not refused: every paragraph
// copies its tab stops, so their number must not grow with the document.
constexpr qsizetype kMaxInputBytes = 32 * 1024 * 1024;
constexpr qsizetype kMaxWordLetters = 32;
constexpr int kMaxParameterDigits = 10;
constexpr qsizetype kMaxTabStops = 64;
constexpr qsizetype kMaxFontNameLength = 256;
constexpr int kMaxTwips = 31680;      // 22 inches, the largest page a word processor offers
constexpr int kMaxHalfPoints = 3276;  // 1638 points

enum class Destination { Text, Skipped, FontTable, ColourTable };

struct GroupState {
    Destination destination = Destination::Text;
    RtfCharState character;
    RtfParagraphState paragraph;
    int unicodeSkip = 1;  // \uc: fallback characters that follow each \u

    bool operator==(const GroupState&) const = default;
};

// The state to restore when a group closes, for `count` nested groups that opened in it.
struct SavedState {
    GroupState state;
    qsizetype count;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Plain text that needs no decoding: printable ASCII other than RTF's three specials.
bool IsPlainText(char c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}'; }

class Reader {
public:
    Reader(const QByteArray& rtf, RtfDocumentBuilder& builder)
        : p_(rtf.constData()), end_(rtf.constData() + rtf.size()), builder_(builder) {}

    void Run() {
        while (p_ < end_ && !builder_.Done()) {
            const char c = *p_++;
            switch (c) {
                case '{':
                    OpenGroup();
                    break;
                case '}':
                    if (!CloseGroup()) return Finish();
                    break;
                case '\\':
                    Control();
                    break;
                default:
                    if (IsPlainText(c) && skipChars_ == 0 && state_.destination == Destination::Text) {
                        PlainRun(p_ - 1);
                    } else {
                        TextByte(static_cast<unsigned char>(c));
                    }
            }
        }
        Finish();  // a truncated document shows what it holds
    }

private:
    // Groups nest as deep as the byte cap allows. A group that opens in the same state as
    // the group around it (as nested groups that change nothing do) adds a count instead of
    // a copy, so the nesting costs memory only where the states differ.
    void OpenGroup() {
        if (!groups_.empty() && groups_.back().state == state_) {
            ++groups_.back().count;
        } else {
            groups_.push_back({state_, 1});
        }
        ++depth_;
        skipChars_ = 0;
    }

    // Returns false when the document's outermost group closes; its state stays in force
    // for the last paragraph.
    bool CloseGroup() {
        if (state_.destination == Destination::FontTable) CommitFont();
        skipChars_ = 0;
        if (depth_ <= 1) return false;
        state_ = groups_.back().state;
        if (--groups_.back().count == 0) groups_.pop_back();
        --depth_;
        return true;
    }

    void Finish() { builder_.Finish(state_.paragraph, state_.character); }

    void PlainRun(const char* start) {
        while (p_ < end_ && IsPlainText(*p_)) ++p_;
        if (!state_.character.hidden) builder_.AppendLatin1(start, p_ - start, state_.character);
    }

    // One byte of text, literal or from a \'hh escape.
    void TextByte(unsigned char byte) {
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (state_.destination) {
            case Destination::Skipped:
                return;
            case Destination::FontTable:
                if (byte == ';') {
                    CommitFont();
                } else if (byte >= 0x20 && fontName_.size() < kMaxFontNameLength) {
                    fontName_.append(QChar(DecodeCodePageByte(FontTableCodePage(), byte)));
                }
                return;
            case Destination::ColourTable:
                if (byte == ';') CommitColour();
                return;
            case Destination::Text:
                if (byte == '\t') {
                    Append(u'\t');
                } else if (byte >= 0x20) {
                    Append(DecodeCodePageByte(TextCodePage(), byte));
                }
                return;  // line ends and other control bytes carry no text in RTF
        }
    }

    void Append(char16_t c) {
        if (c == 0) return;  // \u0 and its like carry no character
        if (state_.destination == Destination::Text) {
            if (!state_.character.hidden) builder_.Append(QChar(c), state_.character);
        } else if (state_.destination == Destination::FontTable && fontName_.size() < kMaxFontNameLength) {
            fontName_.append(QChar(c));
        }
    }

    void Control() {
        if (p_ >= end_) return;
        if (IsLetter(*p_)) return ControlWord();
        const char symbol = *p_++;
        int hex = -1;
        if (symbol == '\'') hex = HexByte();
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
                state_.destination = Destination::Skipped;
                break;  // a destination we need not know
            case '\r':
            case '\n':
                Paragraph(false);
                break;  // a backslash before a line end is a paragraph mark
            default:
                break;
        }
    }

    // The two hex digits of \'hh; -1 when the escape is cut short.
    int HexByte() {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            const int digit = p_ < end_ ? HexValue(*p_) : -1;
            if (digit < 0) return -1;
            value = value * 16 + digit;
            ++p_;
        }
        return value;
    }

    void ControlWord() {
        const char* start = p_;
        while (p_ < end_ && IsLetter(*p_)) {
            if (++p_ - start > kMaxWordLetters) {
                throw RtfError("Документ RTF повреждён: управляющее слово длиннее " +
                               std::to_string(kMaxWordLetters) + " букв");
            }
        }
        const std::string_view name(start, p_ - start);
        bool negative = false;
        if (p_ + 1 < end_ && *p_ == '-' && IsDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        bool hasParameter = false;
        long long value = 0;
        for (int digits = 0; p_ < end_ && IsDigit(*p_); ++digits, ++p_) {
            if (digits == kMaxParameterDigits) {
                throw RtfError("Документ RTF повреждён: числовой параметр длиннее " +
                               std::to_string(kMaxParameterDigits) + " цифр");
            }
            value = value * 10 + (*p_ - '0');
            hasParameter = true;
        }
        if (p_ < end_ && *p_ == ' ') ++p_;  // the space that ends a control word is part of it
        if (negative) value = -value;
        const int parameter = static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
        Word(LookUpRtfWord(name), hasParameter, parameter);
    }

    void Word(const RtfWordInfo& info, bool hasParameter, int parameter) {
        if (info.word == RtfWord::Binary) {  // raw bytes follow; they are never text
            p_ += std::min<qsizetype>(std::max(parameter, 0), end_ - p_);
        }
        if (skipChars_ > 0) {  // a control word counts as one fallback character
            --skipChars_;
            return;
        }
        if (state_.destination == Destination::Skipped) return;
        const bool on = !hasParameter || parameter != 0;
        RtfCharState& ch = state_.character;
        RtfParagraphState& para = state_.paragraph;
        switch (info.word) {
            case RtfWord::SkippedDestination:
                state_.destination = Destination::Skipped;
                break;
            case RtfWord::FontTable:
                state_.destination = Destination::FontTable;
                tableFont_ = -1;
                break;
            case RtfWord::ColourTable:
                state_.destination = Destination::ColourTable;
                colourSet_ = false;
                red_ = green_ = blue_ = 0;
                break;
            case RtfWord::Ansi:
                codePage_ = kCodePageLatin;
                break;
            case RtfWord::AnsiCodePage:
                codePage_ = parameter == kCodePageCyrillic ? kCodePageCyrillic : kCodePageLatin;
                break;
            case RtfWord::DefaultFont:
                builder_.SetDefaultFont(defaultFont_ = parameter);
                break;
            case RtfWord::FontCharset:
                if (state_.destination == Destination::FontTable) tableCharset_ = parameter;
                break;
            case RtfWord::Font:
                if (state_.destination == Destination::FontTable) {
                    CommitFont();
                    tableFont_ = parameter;
                    tableCharset_ = -1;
                } else {
                    ch.font = parameter;
                }
                break;
            case RtfWord::Red:
                SetComponent(red_, parameter);
                break;
            case RtfWord::Green:
                SetComponent(green_, parameter);
                break;
            case RtfWord::Blue:
                SetComponent(blue_, parameter);
                break;
            case RtfWord::Plain:
                ch = RtfCharState{};
                break;
            case RtfWord::Bold:
                ch.bold = on;
                break;
            case RtfWord::Italic:
                ch.italic = on;
                break;
            case RtfWord::Underline:
                ch.underline = on;
                break;
            case RtfWord::UnderlineNone:
                ch.underline = false;
                break;
            case RtfWord::Strike:
                ch.strike = on;
                break;
            case RtfWord::Hidden:
                ch.hidden = on;
                break;
            case RtfWord::Superscript:
                ch.vertical = on ? RtfVertical::Superscript : RtfVertical::Normal;
                break;
            case RtfWord::Subscript:
                ch.vertical = on ? RtfVertical::Subscript : RtfVertical::Normal;
                break;
            case RtfWord::NoSuperSub:
                ch.vertical = RtfVertical::Normal;
                break;
            case RtfWord::FontSize:
                ch.halfPoints = hasParameter ? std::clamp(parameter, 2, kMaxHalfPoints) : 24;
                break;
            case RtfWord::Colour:
                ch.colour = std::max(parameter, 0);
                break;
            case RtfWord::ParagraphDefaults:
                para = RtfParagraphState{};
                break;
            case RtfWord::AlignLeft:
                para.alignment = RtfAlignment::Left;
                break;
            case RtfWord::AlignCentre:
                para.alignment = RtfAlignment::Centre;
                break;
            case RtfWord::AlignRight:
                para.alignment = RtfAlignment::Right;
                break;
            case RtfWord::AlignJustify:
                para.alignment = RtfAlignment::Justify;
                break;
            case RtfWord::LeftIndent:
                para.leftTwips = std::clamp(parameter, 0, kMaxTwips);
                break;
            case RtfWord::RightIndent:
                para.rightTwips = std::clamp(parameter, 0, kMaxTwips);
                break;
            case RtfWord::FirstLineIndent:
                para.firstLineTwips = std::clamp(parameter, -kMaxTwips, kMaxTwips);
                break;
            case RtfWord::SpaceBefore:
                para.beforeTwips = std::clamp(parameter, 0, kMaxTwips);
                break;
            case RtfWord::SpaceAfter:
                para.afterTwips = std::clamp(parameter, 0, kMaxTwips);
                break;
            case RtfWord::LineSpacing:
                para.lineSpacing = std::clamp(parameter, -kMaxTwips, kMaxTwips);
                break;
            case RtfWord::LineSpacingMultiple:
                para.lineSpacingMultiple = on;
                break;
            case RtfWord::TabStop:
                if (para.tabStopsTwips.size() < kMaxTabStops)
                    para.tabStopsTwips.append(std::clamp(parameter, 0, kMaxTwips));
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
                state_.unicodeSkip = std::max(parameter, 0);
                break;
            case RtfWord::Binary:
            case RtfWord::Unknown:
                break;
        }
    }

    // \u takes a signed 16-bit number, negative for the upper half of the range.
    static char16_t UnicodeCharacter(int value) {
        if (value < -32768 || value > 65535) return u'\uFFFD';
        return static_cast<char16_t>(value < 0 ? value + 65536 : value);
    }

    void Paragraph(bool pageBreak) {
        if (state_.destination != Destination::Text) return;
        builder_.EndParagraph(state_.paragraph, state_.character, pageBreak);
    }

    void SetComponent(int& component, int value) {
        if (state_.destination != Destination::ColourTable) return;
        component = std::clamp(value, 0, 255);
        colourSet_ = true;
    }

    void CommitColour() {
        builder_.AddColour(colourSet_ ? QColor(red_, green_, blue_) : QColor());
        colourSet_ = false;
        red_ = green_ = blue_ = 0;
    }

    void CommitFont() {
        if (tableFont_ >= 0) {
            builder_.AddFont(tableFont_, fontName_.trimmed());
            if (const int codePage = CodePageOfCharset(tableCharset_))
                fontCodePages_.insert(tableFont_, codePage);
        }
        tableFont_ = -1;
        fontName_.clear();
    }

    int FontTableCodePage() const {
        const int codePage = CodePageOfCharset(tableCharset_);
        return codePage ? codePage : codePage_;
    }

    int TextCodePage() const {
        const int font = state_.character.font >= 0 ? state_.character.font : defaultFont_;
        return fontCodePages_.value(font, codePage_);
    }

    const char* p_;
    const char* end_;
    RtfDocumentBuilder& builder_;
    GroupState state_;
    std::vector<SavedState> groups_;  // the states of the enclosing groups, innermost last
    qsizetype depth_ = 0;             // the number of enclosing groups
    int skipChars_ = 0;
    int codePage_ = kCodePageLatin;
    int defaultFont_ = -1;
    QHash<int, int> fontCodePages_;
    int tableFont_ = -1;
    int tableCharset_ = -1;
    QString fontName_;
    bool colourSet_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;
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
    if (rtf.size() > kMaxInputBytes) {
        throw RtfError("Документ RTF слишком велик: больше " +
                       std::to_string(kMaxInputBytes / (1024 * 1024)) + " МБ");
    }
}

}  // namespace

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

}  // namespace morx

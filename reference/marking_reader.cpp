#include "reference/marking_reader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "calc/utf8_text.h"

namespace morx {
namespace {

// ---- characters ---------------------------------------------------------------------------

// The marking as code points; nullopt when it is not UTF-8 or too long.
std::optional<std::u32string> Decode(std::string_view text) {
    if (text.size() > 4 * kMaxMarkingLength) return std::nullopt;  // longer in any case
    std::optional<std::u32string> decoded = DecodeUtf8(text);
    if (decoded && decoded->size() > kMaxMarkingLength) return std::nullopt;
    return decoded;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLatin(char32_t c) { return c >= U'A' && c <= U'Z'; }
// What may stand between the parts of a marking.
bool IsSeparator(char32_t c) { return c == U' ' || c == U'-' || c == U'.' || c == U'/'; }

char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if (c >= U'а' && c <= U'я') return c - U'а' + U'А';
    if (c == U'ё') return U'Ё';
    return c;
}

// The Cyrillic capitals that look like Latin ones, and those Latin ones: an ISO designation
// typed on a Cyrillic keyboard.
constexpr std::array<std::pair<char32_t, char32_t>, 11> kLookAlikes = {{{U'А', U'A'},
                                                                        {U'В', U'B'},
                                                                        {U'Е', U'E'},
                                                                        {U'К', U'K'},
                                                                        {U'М', U'M'},
                                                                        {U'Н', U'H'},
                                                                        {U'О', U'O'},
                                                                        {U'Р', U'P'},
                                                                        {U'С', U'C'},
                                                                        {U'Т', U'T'},
                                                                        {U'Х', U'X'}}};

char32_t AsLatin(char32_t c) {
    for (const auto& [cyrillic, latin] : kLookAlikes)
        if (c == cyrillic) return latin;
    return c;
}

// A small cursor over the upper-cased marking.
struct Cursor {
    std::u32string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char32_t Peek(std::size_t ahead = 0) const { return pos + ahead < text.size() ? text[pos + ahead] : 0; }
    void SkipBlanks() {
        while (Peek() == U' ') ++pos;
    }
    // Skips separators; true when there were any.
    bool SkipSeparators() {
        const std::size_t start = pos;
        while (!AtEnd() && IsSeparator(Peek())) ++pos;
        return pos != start;
    }
    std::u32string TakeDigits() {
        std::u32string digits;
        while (IsDigit(Peek())) digits.push_back(text[pos++]);
        return digits;
    }
};

// ---- GOST ---------------------------------------------------------------------------------

// The letters GOST 3189 sets to the right of a designation (materials, cage, design changes,
// lubricant, noise, temperature); each may be followed by digits. None of them changes the
// series or the bore.
constexpr std::u32string_view kGostSuffixLetters = U"АБГДЕЖКЛМНПРСТУФШЭЮЯ";

// The accuracy class (and clearance, friction moment and noise groups) before the dash:
// "6-", "76-", "0-", "5-", "А125-"; a category letter may lead it.
std::optional<std::u32string> ReadGostClass(Cursor& at) {
    Cursor probe = at;
    std::u32string group;
    if (const char32_t letter = probe.Peek(); letter == U'А' || letter == U'В' || letter == U'С') {
        group.push_back(letter);
        ++probe.pos;
    }
    const std::u32string digits = probe.TakeDigits();
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    probe.SkipBlanks();
    if (probe.Peek() != U'-') return std::nullopt;
    ++probe.pos;
    at = probe;
    return group + digits;
}

std::optional<MarkingReading> ReadGost(std::u32string_view text) {
    MarkingReading reading;
    reading.system = MarkingSystem::Gost;
    Cursor at{text};
    at.SkipBlanks();
    if (const auto group = ReadGostClass(at)) reading.accuracyClass = EncodeUtf8(*group) + "-";
    at.SkipBlanks();
    // The designation: digits that blanks may split, and from 500 mm "/" and the bore.
    std::u32string basic;
    while (IsDigit(at.Peek()) || (at.Peek() == U' ' && !basic.empty())) {
        if (at.Peek() != U' ') basic.push_back(at.Peek());
        ++at.pos;
    }
    if (basic.empty()) return std::nullopt;
    if (at.Peek() == U'/') {  // the bore from 500 mm, its digits split by blanks as well
        ++at.pos;
        basic += U'/';
        while (IsDigit(at.Peek()) || at.Peek() == U' ') {
            if (at.Peek() != U' ') basic.push_back(at.Peek());
            ++at.pos;
        }
    }
    reading.basic = EncodeUtf8(basic);
    // The suffix letters, each with its digits, each once.
    std::u32string seen;
    while (true) {
        at.SkipSeparators();
        if (at.AtEnd()) break;
        const char32_t letter = at.Peek();  // Cyrillic, as stamped: a Latin letter is no GOST suffix
        if (kGostSuffixLetters.find(letter) == std::u32string_view::npos ||
            seen.find(letter) != std::u32string::npos)
            return std::nullopt;
        seen.push_back(letter);
        ++at.pos;
        std::u32string suffix(1, letter);
        suffix += at.TakeDigits();
        reading.suffixes.push_back(EncodeUtf8(suffix));
    }
    reading.suffixed = !reading.suffixes.empty();

    // A deep groove ball bearing (type 0 in the fourth place from the right) with one or two
    // shields (design 6 or 8 in the fifth place) or seals (16 or 18 in the fifth and sixth):
    // the open bearing without those places has the same boundary dimensions.
    const std::string& digits = reading.basic;
    if (digits.find('/') == std::string::npos && (digits.size() == 5 || digits.size() == 6) &&
        digits[digits.size() - 4] == '0') {
        const std::string design = digits.substr(0, digits.size() - 4);
        if (design == "6" || design == "8" || design == "16" || design == "18") {
            reading.closure = design.size() == 1 ? Closure::Shields : Closure::Seals;
            reading.closureText = design;
            reading.openBasic = digits.substr(digits.size() - 3);
        }
    }
    return reading;
}

// ---- ISO ----------------------------------------------------------------------------------

enum class SuffixKind { SetAside, Shield, Seal, Angle, TaperedBore };

struct IsoSuffix {
    std::u32string_view text;
    SuffixKind kind;
    std::string_view family;  // for shields, angles and the tapered bore
};

// The makers' suffixes that the reader knows. Clearance, precision, cage, design and snap ring
// letters do not change the boundary dimensions or the fit, and so not the dismounting data.
// clang-format off
constexpr IsoSuffix kIsoSuffixes[] = {
    // shields: the catalogue has shielded families of its own
    {U"Z", SuffixKind::Shield, "Z"}, {U"ZR", SuffixKind::Shield, "Z"},
    {U"2Z", SuffixKind::Shield, "2Z"}, {U"ZZ", SuffixKind::Shield, "2Z"}, {U"2ZR", SuffixKind::Shield, "2Z"},
    // seals, of one or both sides: no sealed family in the catalogue (the makers' spellings, as
    // mechprivod.com/market/podshipnik lists them: 2RS, 2RSH, 2RS1, 2RSR, DD, UU, LLU; 6206 2RS
    // is sold as 180206, gist.github.com/1b41de7f4e3ed3b049f36d9d15ba1534)
    {U"RS", SuffixKind::Seal, ""}, {U"2RS", SuffixKind::Seal, ""}, {U"RS1", SuffixKind::Seal, ""},
    {U"2RS1", SuffixKind::Seal, ""}, {U"RSH", SuffixKind::Seal, ""}, {U"2RSH", SuffixKind::Seal, ""},
    {U"RSR", SuffixKind::Seal, ""}, {U"2RSR", SuffixKind::Seal, ""}, {U"RZ", SuffixKind::Seal, ""},
    {U"2RZ", SuffixKind::Seal, ""}, {U"LLU", SuffixKind::Seal, ""}, {U"LLB", SuffixKind::Seal, ""},
    {U"LLH", SuffixKind::Seal, ""}, {U"LU", SuffixKind::Seal, ""}, {U"LB", SuffixKind::Seal, ""},
    {U"DDU", SuffixKind::Seal, ""}, {U"DU", SuffixKind::Seal, ""}, {U"VV", SuffixKind::Seal, ""},
    {U"UU", SuffixKind::Seal, ""}, {U"DD", SuffixKind::Seal, ""},
    // the contact angle of an angular contact ball bearing
    {U"C", SuffixKind::Angle, "C"}, {U"AC", SuffixKind::Angle, "AC"}, {U"B", SuffixKind::Angle, "B"},
    // a tapered bore, never set aside
    {U"K", SuffixKind::TaperedBore, "K"}, {U"K30", SuffixKind::TaperedBore, "K30"},
    // clearance
    {U"C1", SuffixKind::SetAside, ""}, {U"C2", SuffixKind::SetAside, ""}, {U"CN", SuffixKind::SetAside, ""},
    {U"C3", SuffixKind::SetAside, ""}, {U"C4", SuffixKind::SetAside, ""}, {U"C5", SuffixKind::SetAside, ""},
    // precision
    {U"P0", SuffixKind::SetAside, ""}, {U"P6", SuffixKind::SetAside, ""}, {U"P5", SuffixKind::SetAside, ""},
    {U"P4", SuffixKind::SetAside, ""}, {U"P2", SuffixKind::SetAside, ""}, {U"SP", SuffixKind::SetAside, ""},
    {U"UP", SuffixKind::SetAside, ""},
    // internal design and cage
    {U"E", SuffixKind::SetAside, ""}, {U"E1", SuffixKind::SetAside, ""}, {U"EC", SuffixKind::SetAside, ""},
    {U"ECP", SuffixKind::SetAside, ""}, {U"ECJ", SuffixKind::SetAside, ""}, {U"ECM", SuffixKind::SetAside, ""},
    {U"ECML", SuffixKind::SetAside, ""}, {U"EM", SuffixKind::SetAside, ""}, {U"EW", SuffixKind::SetAside, ""},
    {U"ET", SuffixKind::SetAside, ""}, {U"CC", SuffixKind::SetAside, ""}, {U"CA", SuffixKind::SetAside, ""},
    {U"CAM", SuffixKind::SetAside, ""}, {U"J", SuffixKind::SetAside, ""}, {U"J2", SuffixKind::SetAside, ""},
    {U"JP", SuffixKind::SetAside, ""}, {U"M", SuffixKind::SetAside, ""}, {U"MA", SuffixKind::SetAside, ""},
    {U"MB", SuffixKind::SetAside, ""}, {U"MP", SuffixKind::SetAside, ""}, {U"TN", SuffixKind::SetAside, ""},
    {U"TN9", SuffixKind::SetAside, ""}, {U"TNG", SuffixKind::SetAside, ""}, {U"TVH", SuffixKind::SetAside, ""},
    {U"TVP", SuffixKind::SetAside, ""}, {U"TVP2", SuffixKind::SetAside, ""}, {U"W33", SuffixKind::SetAside, ""},
    {U"X", SuffixKind::SetAside, ""}, {U"XL", SuffixKind::SetAside, ""}, {U"Q", SuffixKind::SetAside, ""},
    // snap ring groove, with or without its ring
    {U"N", SuffixKind::SetAside, ""}, {U"NR", SuffixKind::SetAside, ""},
};
// clang-format on

// The longest known suffix at the cursor.
const IsoSuffix* LongestSuffixAt(const Cursor& at) {
    const IsoSuffix* best = nullptr;
    for (const IsoSuffix& suffix : kIsoSuffixes) {
        if (at.text.substr(at.pos).starts_with(suffix.text) &&
            (!best || suffix.text.size() > best->text.size()))
            best = &suffix;
    }
    return best;
}

std::optional<MarkingReading> ReadIso(std::u32string_view marking) {
    std::u32string latin(marking);
    std::transform(latin.begin(), latin.end(), latin.begin(), AsLatin);
    MarkingReading reading;
    reading.system = MarkingSystem::Iso;
    Cursor at{latin};
    at.SkipBlanks();
    std::u32string basic;
    while (IsLatin(at.Peek())) basic.push_back(latin[at.pos++]);
    if (!basic.empty()) {
        while (at.Peek() == U' ' || at.Peek() == U'-') ++at.pos;  // "NU 2207", "NU-2207"
    }
    const std::u32string digits = at.TakeDigits();
    if (digits.empty()) return std::nullopt;
    basic += digits;
    {  // from 500 mm: "/" and the bore in millimetres
        Cursor bore = at;
        bore.SkipBlanks();
        if (bore.Peek() == U'/') {
            ++bore.pos;
            bore.SkipBlanks();
            const std::u32string millimetres = bore.TakeDigits();
            if (!millimetres.empty() || bore.AtEnd()) {
                basic += U'/';
                basic += millimetres;
                at = bore;
            }
        }
    }
    reading.basic = EncodeUtf8(basic);

    bool angle = false, tapered = false;
    std::vector<const IsoSuffix*> written;  // each suffix once
    while (true) {
        at.SkipSeparators();
        if (at.AtEnd()) break;
        if (at.Peek() == U'+') {  // "+H308", "+AH308": the sleeve it is mounted on
            ++at.pos;
            std::u32string sleeve;
            while (IsLatin(at.Peek()) || IsDigit(at.Peek())) sleeve.push_back(latin[at.pos++]);
            if (sleeve.empty() || !IsLatin(sleeve.front()) || reading.sleeve) return std::nullopt;
            reading.sleeve = true;
            reading.suffixes.push_back("+" + EncodeUtf8(sleeve));
            continue;
        }
        const IsoSuffix* suffix = LongestSuffixAt(at);
        if (!suffix || std::find(written.begin(), written.end(), suffix) != written.end())
            return std::nullopt;
        written.push_back(suffix);
        at.pos += suffix->text.size();
        const std::string text = EncodeUtf8(suffix->text);
        switch (suffix->kind) {
            case SuffixKind::SetAside:
                reading.suffixes.push_back(text);
                break;
            case SuffixKind::Shield:
            case SuffixKind::Seal:
                if (reading.closure != Closure::Open) return std::nullopt;
                reading.closure = suffix->kind == SuffixKind::Shield ? Closure::Shields : Closure::Seals;
                reading.closureText = text;
                if (suffix->kind == SuffixKind::Shield) reading.family = suffix->family;
                break;
            case SuffixKind::Angle:
                if (angle) return std::nullopt;
                angle = true;
                reading.family += suffix->family;
                break;
            case SuffixKind::TaperedBore:
                if (tapered) return std::nullopt;
                tapered = true;
                reading.family += suffix->family;
                break;
        }
        reading.suffixed = true;
    }
    // A family is chosen by one suffix; two of them (a shield and an angle) name no bearing.
    if ((reading.closure == Closure::Shields) + angle + tapered > 1) return std::nullopt;
    return reading;
}

}  // namespace

std::string_view IsoSeriesOf(std::string_view isoBasic) {
    const std::size_t slash = isoBasic.find('/');
    if (slash != std::string_view::npos) return isoBasic.substr(0, slash);
    return isoBasic.size() > 2 ? isoBasic.substr(0, isoBasic.size() - 2) : std::string_view();
}

std::vector<MarkingReading> ReadMarking(std::string_view marking) {
    const std::optional<std::u32string> decoded = Decode(marking);
    if (!decoded) return {};
    std::u32string text = *decoded;
    std::transform(text.begin(), text.end(), text.begin(), Upper);
    std::vector<MarkingReading> readings;
    if (auto gost = ReadGost(text)) readings.push_back(std::move(*gost));
    if (auto iso = ReadIso(text)) readings.push_back(std::move(*iso));
    return readings;
}

}  // namespace morx

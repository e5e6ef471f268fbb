#include "reference/marking_reader.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "calc/utf8_text.h"
#include "reference/iso_analogues.h"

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

// A Latin capital that looks like a Cyrillic one, as the Cyrillic one: a GOST marking typed on
// a Latin keyboard («76-7310A», «180308 C17»).
char32_t AsCyrillic(char32_t c) {
    for (const auto& [cyrillic, latin] : kLookAlikes)
        if (c == latin) return cyrillic;
    return c;
}

// The group before the dash, read from the right as GOST 3189 and GOST 520 write it: the
// accuracy class (a digit; Т of radial bearings; for tapered roller bearings N, the normal
// class, and Х or 6Х, class 6X), before it the clearance and friction moment digits, and first
// a category letter А, В or С: "6-", "76-", "А125-", "6Х-", "Т-", "N-". The general catalogue
// of the Russian maker EPK (2011), «Построение дополнительных условных обозначений», lists the
// classes "нормальный, 6, 5, 4, Т, 2" and for tapered bearings "0, нормальный, 6Х, 6, 5, 4, 2"
// with the marks N and Х; a dealer's summary of GOST 520 («Класс точности подшипников ГОСТ, ISO,
// ABEC», github.com/ArtemFilin1990/knowledge-base) gives the same classes, 8 and 7 below them.
std::optional<std::u32string> ReadGostClass(Cursor& at) {
    Cursor probe = at;
    std::u32string group;
    if (const char32_t letter = probe.Peek(); letter == U'А' || letter == U'В' || letter == U'С') {
        group.push_back(letter);
        ++probe.pos;
    }
    const std::u32string digits = probe.TakeDigits();
    group += digits;
    // The class letters, Latin look-alikes of Х and Т included.
    const char32_t mark = probe.Peek() == U'X' ? U'Х' : probe.Peek() == U'T' ? U'Т' : probe.Peek();
    const bool marked = mark == U'Х' || mark == U'Т' || mark == U'N';
    if (marked) {
        group.push_back(mark);
        ++probe.pos;
    }
    if ((digits.empty() && !marked) || digits.size() > 4) return std::nullopt;
    probe.SkipBlanks();
    if (probe.Peek() != U'-') return std::nullopt;
    ++probe.pos;
    at = probe;
    return group;
}

// GOST 3189 design digits in the fifth and sixth places of a designation that keep the
// boundary dimensions of the open bearing of the same type, diameter series and bore: the
// finder names that bearing when the catalogue does not hold the variant.
struct GostDesign {
    char type;                // the fourth place from the right
    std::string_view digits;  // the design digits, without a width series before them
    Closure closure;
    std::string_view missing;  // what the open bearing lacks
};
// clang-format off
constexpr GostDesign kSameSizeDesigns[] = {
    // shields and seals of deep groove ball bearings: 80206 = 6206 ZZ, 180206 = 6206 2RS
    // (energosnab52.ru; gist.github.com/1b41de7f4e3ed3b049f36d9d15ba1534), 1180800 = 61800 2RS
    // (github.com/Olegche1977/vinpidshypnik011023)
    {'0', "6",  Closure::Shields, "защитные шайбы не учтены"},
    {'0', "8",  Closure::Shields, "защитные шайбы не учтены"},
    {'0', "06", Closure::Shields, "защитные шайбы не учтены"},
    {'0', "08", Closure::Shields, "защитные шайбы не учтены"},
    {'0', "16", Closure::Seals,   "уплотнения не учтены"},
    {'0', "18", Closure::Seals,   "уплотнения не учтены"},
    // the snap ring groove: EPK general catalogue 2011, table 6, 50200 = 6200N; «Номенклатура
    // аналогов» (github.com/ArtemFilin1990/knowledge-base), BBC 50103 = 6003 N, 10-ГПЗ 50210 = 210N;
    // with one shield beside it, the same list's BBC 150207 = 6207 ZN and aprom.by's 150200 = 6200-ZN
    {'0', "5",  Closure::Open,    "канавка под упорное кольцо не учтена"},
    {'0', "15", Closure::Shields, "защитная шайба и канавка под упорное кольцо не учтены"},
    // spherical roller bearings of another design of the same series: EPK table 6, 53600 =
    // SKF 22300C beside 3600 = 22300; «Номенклатура аналогов», BBC 53508 = 22208 CC … 53530 = 22230 CC
    {'3', "5",  Closure::Open,    "конструктивная разновидность не учтена"},
};
// clang-format on

// The open bearing of a designation's size, by the design digits; nothing when they are none
// of the above. A width series may stand before them ("1180906": 1, 18, 0906).
void ReadSameSizeDesign(MarkingReading& reading) {
    const std::string& digits = reading.basic;
    if (digits.find('/') != std::string::npos || digits.size() < 5 || digits.size() > 7) return;
    const char type = digits[digits.size() - 4];
    const std::string_view tail = std::string_view(digits).substr(digits.size() - 4);
    for (const bool widthSeries : {false, true}) {
        const std::size_t designStart = widthSeries ? 1 : 0;
        if (digits.size() < designStart + 5) continue;
        const std::string_view design =
            std::string_view(digits).substr(designStart, digits.size() - 4 - designStart);
        for (const GostDesign& row : kSameSizeDesigns) {
            if (row.type != type || row.digits != design) continue;
            // A leading zero of the type is dropped when nothing stands before it ("206").
            const std::string_view open = widthSeries || type != '0' ? tail : tail.substr(1);
            reading.openBasic = (widthSeries ? digits.substr(0, 1) + std::string(design.size(), '0') : "") +
                                std::string(open);
            reading.closure = row.closure;
            reading.closureText = std::string(design);
            reading.sameSizeNote = std::string(row.missing);
            return;
        }
    }
}

// The GOST reading from the cursor on; `latinLetters`: Latin look-alikes stand for the Cyrillic
// suffix letters.
std::optional<MarkingReading> ReadGostFrom(Cursor at, bool latinLetters) {
    MarkingReading reading;
    reading.system = MarkingSystem::Gost;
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
    // The suffix letters, each with its digits, each once; a dash may stand before them.
    std::u32string seen;
    while (true) {
        at.SkipSeparators();
        if (at.AtEnd()) break;
        const char32_t letter = latinLetters ? AsCyrillic(at.Peek()) : at.Peek();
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
    ReadSameSizeDesign(reading);
    return reading;
}

std::optional<MarkingReading> ReadGost(std::u32string_view text, bool latinLetters) {
    Cursor at{text};
    at.SkipBlanks();
    // "7310-А" has no class: its digits before the dash are the designation.
    Cursor afterClass = at;
    if (const auto group = ReadGostClass(afterClass)) {
        if (auto reading = ReadGostFrom(afterClass, latinLetters)) {
            reading->accuracyClass = EncodeUtf8(*group) + "-";
            return reading;
        }
    }
    return ReadGostFrom(at, latinLetters);
}

// ---- ISO ----------------------------------------------------------------------------------

enum class SuffixKind { SetAside, Shield, Seal, Angle, TaperedBore, NotAngularContact };

struct IsoSuffix {
    std::u32string_view text;
    SuffixKind kind;
    std::string_view family;  // for shields, angles and the tapered bore
};

// The makers' suffix groups that the reader knows. Clearance, precision, cage, design and snap
// ring groups do not change the boundary dimensions or the fit, and so not the dismounting data.
// The makers' keys: SKF's designation system (skf.com, deep groove ball and cylindrical roller
// bearing pages; its list of prefixes and suffixes as kept at pdfcoffee.com/prefixes-and-
// suffixes-skf-bearing-pdf-free.html), TCB's (tcbbearing.com, «Bearing designations»), a
// catalogue's designation system for angular contact bearings (tpsbearing.com, Rollingbearings
// p. 406) and a dealer's table of NTN, SKF, FAG and NSK suffixes side by side (eibc.in,
// «Prefix Suffix Guide»).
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
    // the contact angle of an angular contact ball bearing; ACD is 25° of the optimized design
    // (SKF's key; 46109 = 7009 ACD in github.com/Olegche1977/vinpidshypnik011023), and BE, 40° of
    // that design, is read as B and E
    {U"C", SuffixKind::Angle, "C"}, {U"AC", SuffixKind::Angle, "AC"}, {U"B", SuffixKind::Angle, "B"},
    {U"ACD", SuffixKind::Angle, "AC"},
    // a tapered bore, never set aside
    {U"K", SuffixKind::TaperedBore, "K"}, {U"K30", SuffixKind::TaperedBore, "K30"},
    // clearance; CM, the clearance of electric motor bearings (TCB's key; Mitsubishi Electric's
    // SF-PR motor manual, «Bearing clearance»: "6310ZZCM")
    {U"C1", SuffixKind::SetAside, ""}, {U"C2", SuffixKind::SetAside, ""}, {U"CN", SuffixKind::SetAside, ""},
    {U"C3", SuffixKind::SetAside, ""}, {U"C4", SuffixKind::SetAside, ""}, {U"C5", SuffixKind::SetAside, ""},
    {U"CM", SuffixKind::SetAside, ""},
    // precision; P63, P62, P52, P43, the class with the clearance group (SKF's classes as a dealer
    // lists them, «Класс точности подшипников ГОСТ, ISO, ABEC», github.com/ArtemFilin1990/
    // knowledge-base; wxinggroup.com, «Bearing type and the meaning of the letters»: P6 and C3 is P63)
    {U"P0", SuffixKind::SetAside, ""}, {U"P6", SuffixKind::SetAside, ""}, {U"P5", SuffixKind::SetAside, ""},
    {U"P4", SuffixKind::SetAside, ""}, {U"P2", SuffixKind::SetAside, ""}, {U"SP", SuffixKind::SetAside, ""},
    {U"UP", SuffixKind::SetAside, ""}, {U"P63", SuffixKind::SetAside, ""}, {U"P62", SuffixKind::SetAside, ""},
    {U"P52", SuffixKind::SetAside, ""}, {U"P43", SuffixKind::SetAside, ""},
    // the axial clearance of a bearing for universal matching (tpsbearing.com p. 406; TCB's key)
    {U"CB", SuffixKind::SetAside, ""},
    // internal design and cage; P, a polyamide cage (eibc.in beside SKF's BEP)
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
    {U"P", SuffixKind::SetAside, ""},
    // a modified internal design of the same boundary dimensions (SKF's key; the EPK general
    // catalogue 2011, table 7: А of EPK and A of FAG; FAG 31311-A, conrad.com); on an angular
    // contact ball bearing it is the 30° contact angle, a family the catalogue does not hold
    {U"A", SuffixKind::NotAngularContact, ""},
    // snap ring groove, with or without its ring; N2, two locating slots in the outer ring
    // (skf.com, single row cylindrical roller bearings; tpsbearing.com p. 406)
    {U"N", SuffixKind::SetAside, ""}, {U"NR", SuffixKind::SetAside, ""}, {U"N2", SuffixKind::SetAside, ""},
};
// clang-format on
constexpr std::size_t kIsoSuffixCount = std::size(kIsoSuffixes);

// The groups longest first, so that the first full reading of a suffix takes the makers' own
// groups ("ECP" before "EC", "P").
const std::array<std::uint8_t, kIsoSuffixCount>& LongestFirst() {
    static const auto order = [] {
        std::array<std::uint8_t, kIsoSuffixCount> indices{};
        for (std::size_t i = 0; i < kIsoSuffixCount; ++i) indices[i] = static_cast<std::uint8_t>(i);
        std::stable_sort(indices.begin(), indices.end(), [](std::uint8_t a, std::uint8_t b) {
            return kIsoSuffixes[a].text.size() > kIsoSuffixes[b].text.size();
        });
        return indices;
    }();
    return order;
}

// A reading of the suffix part under way.
struct SuffixState {
    MarkingReading reading;
    std::bitset<kIsoSuffixCount> written;  // each group once
    bool angle = false, tapered = false, ring = false;
};

// Two readings that name the same bearings: one of them is enough.
bool SameBearing(const MarkingReading& a, const MarkingReading& b) {
    return a.basic == b.basic && a.family == b.family && a.closure == b.closure && a.sleeve == b.sleeve;
}

constexpr std::size_t kMaxIsoReadings = 4;  // distinct readings of one marking are few

bool Apply(SuffixState& state, const IsoSuffix& suffix) {
    MarkingReading& reading = state.reading;
    const std::string text = EncodeUtf8(suffix.text);
    switch (suffix.kind) {
        case SuffixKind::SetAside:
            reading.suffixes.push_back(text);
            break;
        case SuffixKind::NotAngularContact:
            if (IsIsoAngularContactSeries(IsoSeriesOf(reading.basic))) return false;
            reading.suffixes.push_back(text);
            break;
        case SuffixKind::Shield:
        case SuffixKind::Seal:
            if (reading.closure != Closure::Open) return false;
            reading.closure = suffix.kind == SuffixKind::Shield ? Closure::Shields : Closure::Seals;
            reading.closureText = text;
            if (suffix.kind == SuffixKind::Shield) reading.family += suffix.family;
            break;
        case SuffixKind::Angle:  // only an angular contact series has a contact angle to choose
            if (state.angle || !IsIsoAngularContactSeries(IsoSeriesOf(reading.basic))) return false;
            state.angle = true;
            reading.family += suffix.family;
            if (suffix.text != U"C" && suffix.text != U"AC" && suffix.text != U"B")
                reading.suffixes.push_back(text);
            break;
        case SuffixKind::TaperedBore:
            if (state.tapered) return false;
            state.tapered = true;
            reading.family += suffix.family;
            break;
    }
    reading.suffixed = true;
    return true;
}

// What follows a "+": a sleeve ("+H308", "+AH308"), or the angle ring of a cylindrical roller
// bearing ("NJ 2313 + HJ 2313"), which has the bearing's own series and bore code and makes
// the family. False when it is neither.
bool ReadMounting(Cursor& at, SuffixState& state) {
    MarkingReading& reading = state.reading;
    at.SkipBlanks();
    std::u32string letters, digits;
    while (IsLatin(at.Peek())) letters.push_back(at.text[at.pos++]);
    at.SkipBlanks();
    digits = at.TakeDigits();
    if (letters.empty()) return false;
    if (letters == U"HJ") {
        const std::string bearingDigits = reading.basic.substr(reading.basic.find_first_of("0123456789"));
        if (state.ring || EncodeUtf8(digits) != bearingDigits || !reading.basic.starts_with("N"))
            return false;
        state.ring = true;
        reading.family += "HJ";
        reading.suffixed = true;
        return true;
    }
    if (reading.sleeve) return false;
    reading.sleeve = true;
    reading.suffixes.push_back("+" + EncodeUtf8(letters + digits));
    reading.suffixed = true;
    return true;
}

// Every split of the suffix part into known groups that reads wholly, each distinct reading once.
void ReadSuffixes(std::u32string_view text, std::size_t pos, const SuffixState& state,
                  std::vector<MarkingReading>& readings) {
    if (readings.size() >= kMaxIsoReadings) return;
    Cursor at{text, pos};
    at.SkipSeparators();
    if (at.AtEnd()) {
        // A family is chosen by one suffix; two of them (a shield and an angle) name no bearing.
        if ((state.reading.closure == Closure::Shields) + state.angle + state.tapered + state.ring > 1)
            return;
        for (const MarkingReading& other : readings)
            if (SameBearing(other, state.reading)) return;
        readings.push_back(state.reading);
        return;
    }
    if (at.Peek() == U'+') {
        ++at.pos;
        SuffixState next = state;
        if (ReadMounting(at, next)) ReadSuffixes(text, at.pos, next, readings);
        return;
    }
    const std::u32string_view rest = text.substr(at.pos);
    for (const std::uint8_t index : LongestFirst()) {
        const IsoSuffix& suffix = kIsoSuffixes[index];
        if (state.written[index] || !rest.starts_with(suffix.text)) continue;
        SuffixState next = state;
        next.written[index] = true;
        if (Apply(next, suffix)) ReadSuffixes(text, at.pos + suffix.text.size(), next, readings);
    }
}

std::vector<MarkingReading> ReadIso(std::u32string_view marking) {
    std::u32string latin(marking);
    std::transform(latin.begin(), latin.end(), latin.begin(), AsLatin);
    SuffixState state;
    MarkingReading& reading = state.reading;
    reading.system = MarkingSystem::Iso;
    Cursor at{latin};
    at.SkipBlanks();
    std::u32string basic;
    while (IsLatin(at.Peek())) basic.push_back(latin[at.pos++]);
    if (!basic.empty()) {
        while (at.Peek() == U' ' || at.Peek() == U'-') ++at.pos;  // "NU 2207", "NU-2207"
    }
    const std::u32string digits = at.TakeDigits();
    if (digits.empty()) return {};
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
    std::vector<MarkingReading> readings;
    ReadSuffixes(latin, at.pos, state, readings);
    return readings;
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
    std::vector<MarkingReading> readings = ReadIso(text);
    // Latin letters in a GOST suffix only where the marking is no ISO designation: "7208 AC" is
    // ISO's 25°, not GOST 7208 with the letters А and С.
    auto gost = ReadGost(text, false);
    if (!gost && readings.empty()) gost = ReadGost(text, true);
    if (gost) readings.insert(readings.begin(), std::move(*gost));
    return readings;
}

}  // namespace morx

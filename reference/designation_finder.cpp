#include "reference/designation_finder.h"

#include <algorithm>
#include <array>
#include <optional>

#include "calc/catalogue.h"
#include "calc/utf8_text.h"
#include "reference/designation_table.h"
#include "reference/designations.h"
#include "reference/iso_analogues.h"
#include "reference/measured_size.h"

namespace morx {
namespace {

// One designation of the table with what the finder compares it by.
struct Entry {
    DesignationMatch match;              // as found by its GOST designation
    std::string compact;                 // the designation without blanks: "20979/950"
    const IsoAnalogue* iso;              // nullptr when the family has no ISO analogue
    std::string isoBasic;                // without the family suffix: "NU2207"; empty without an analogue
    std::array<std::int64_t, 3> size{};  // d, D and the measured width in micrometres, when known
    bool derivedForm = false;            // a construction variant or sleeve form of an open bearing
};

std::string WithoutBlanks(std::string_view text) {
    std::string compact(text);
    std::erase(compact, ' ');
    return compact;
}

// Every designation of the table in catalogue order, then by d, twin rules of one node and
// bore in line order; built once, since the finder runs at every keystroke.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> all;
        for (const DesignationRule& rule : DesignationRules()) {
            const CatalogueNode& series = Catalogue()[rule.node];
            const IsoAnalogue* iso = FindIsoAnalogueOfGost(rule.prefix);
            rule.diameters.ForEach([&](std::int32_t d) {
                Entry entry{{std::string(rule.prefix) + BoreCode(d), rule.node, d,
                             series.dMin <= d && d <= series.dMax},
                            {},
                            iso,
                            {}};
                entry.compact = WithoutBlanks(entry.match.designation);
                entry.match.dimensions = FindBoundaryDimensions(rule.prefix, d);
                entry.derivedForm = IsDerivedForm(rule.prefix);
                if (const auto& size = entry.match.dimensions) {
                    entry.size = {Micrometres(size->d), Micrometres(size->D),
                                  Micrometres(MeasuredWidth(*size))};
                }
                if (iso) {
                    entry.match.iso = IsoAnalogueName(*iso, d);
                    entry.isoBasic = IsoBasicDesignation(*iso, d);
                }
                all.push_back(std::move(entry));
            });
        }
        std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
            return a.match.node != b.match.node ? a.match.node < b.match.node : a.match.d < b.match.d;
        });
        return all;
    }();
    return entries;
}

constexpr const char* kSameDimensions = "в каталоге нет, показан подшипник тех же размеров";

// What a reading set aside, as the row shows it: the class, the other suffixes, and last the
// shields or seals that were not taken into account.
std::string SetAsideText(const MarkingReading& reading, bool closureIgnored) {
    std::vector<std::string> parts;
    if (!reading.accuracyClass.empty()) parts.push_back("класс " + reading.accuracyClass);
    if (!reading.suffixes.empty()) {
        std::string list = reading.suffixes.size() == 1 ? "суффикс " : "суффиксы ";
        for (std::size_t i = 0; i < reading.suffixes.size(); ++i)
            list.append(i ? ", " : "").append(reading.suffixes[i]);
        parts.push_back(list);
    }
    if (closureIgnored) {
        if (reading.system == MarkingSystem::Iso) {
            const bool seals = reading.closure == Closure::Seals;
            const std::string what = seals ? "уплотнения не учтены" : "защитные шайбы не учтены";
            parts.push_back("суффикс " + reading.closureText + ": " + what + ": " + kSameDimensions);
        } else {
            parts.push_back("исполнение " + reading.closureText + "…: " + reading.sameSizeNote + ": " +
                            kSameDimensions);
        }
    }
    std::string text;
    for (const std::string& part : parts) text.append(text.empty() ? "" : ", ").append(part);
    return text;
}

// The entries that one reading names, exactly and beginning with it, in catalogue order.
struct Hit {
    const Entry* entry;
    bool closureIgnored;  // the open bearing of a shielded or sealed marking's size
};
struct Found {
    const MarkingReading* reading;
    std::vector<Hit> exact, begins;
};

Found SearchGost(const MarkingReading& reading) {
    Found found{&reading, {}, {}};
    for (const Entry& entry : Entries())
        if (entry.compact == reading.basic) found.exact.push_back({&entry, false});
    // A shielded or sealed bearing that the catalogue does not hold: the open one of its size.
    if (found.exact.empty() && !reading.openBasic.empty()) {
        for (const Entry& entry : Entries())
            if (entry.compact == reading.openBasic) found.exact.push_back({&entry, true});
    }
    if (!reading.suffixed) {
        for (const Entry& entry : Entries())
            if (entry.compact.size() > reading.basic.size() && entry.compact.starts_with(reading.basic))
                found.begins.push_back({&entry, false});
    }
    return found;
}

// The family suffix an ISO reading asks for: an angular contact series without one is 40°.
std::string IsoFamilyOf(const MarkingReading& reading) {
    if (reading.family.empty() && IsIsoAngularContactSeries(IsoSeriesOf(reading.basic))) return "B";
    return reading.family;
}

Found SearchIso(const MarkingReading& reading) {
    Found found{&reading, {}, {}};
    if (reading.sleeve) return found;  // no family of the catalogue sits on a sleeve
    const std::string family = IsoFamilyOf(reading);
    auto exactly = [&](std::string_view wanted, bool closureIgnored) {
        for (const Entry& entry : Entries())
            if (entry.iso && entry.isoBasic == reading.basic && entry.iso->isoFamily == wanted)
                found.exact.push_back({&entry, closureIgnored});
    };
    exactly(family, reading.closure == Closure::Seals);
    // Shields of a size that the catalogue's shielded families do not hold: the open bearing.
    if (found.exact.empty() && reading.closure == Closure::Shields) exactly("", true);
    if (!reading.suffixed) {
        for (const Entry& entry : Entries()) {
            if (!entry.iso || !entry.isoBasic.starts_with(reading.basic)) continue;
            if (entry.isoBasic == reading.basic && entry.iso->isoFamily == family) continue;  // exact
            found.begins.push_back({&entry, false});
        }
    }
    return found;
}

// Whether a designation of the table has this prefix and any bore code after it.
bool IsGostFamily(std::string_view basic) {
    for (const DesignationRule& rule : DesignationRules()) {
        if (!basic.starts_with(rule.prefix)) continue;
        const std::string_view code = basic.substr(rule.prefix.size());
        const bool slashForm = code.size() == 4 && code.front() == '/';
        const bool twoDigits = code.size() == 2 && code.find('/') == std::string_view::npos;
        if (slashForm || twoDigits) return true;
    }
    return false;
}

// Where a text stops reading as a marking: the first character after the longest beginning
// that still reads, named with the text («не прочитано с "O" в "62O4"»).
std::string UnreadableReason(std::string_view marking) {
    const std::optional<std::u32string> text = DecodeUtf8(marking);
    if (!text || text->empty() || text->size() > kMaxMarkingLength) return "обозначение не прочитано";
    std::size_t readable = text->size() - 1;
    while (readable > 0 && ReadMarking(EncodeUtf8(text->substr(0, readable))).empty()) --readable;
    return "не прочитано с \"" + EncodeUtf8(text->substr(readable, 1)) + "\" в \"" + std::string(marking) +
           "\"";
}

std::string NotFoundReason(std::string_view marking, const std::vector<MarkingReading>& readings) {
    if (readings.empty()) return UnreadableReason(marking);
    bool bore = false, tapered = false, sleeve = false;
    for (const MarkingReading& reading : readings) {
        if (reading.system == MarkingSystem::Gost) {
            bore = bore || IsGostFamily(reading.basic) ||
                   (!reading.openBasic.empty() && IsGostFamily(reading.openBasic));
        } else if (reading.sleeve) {
            sleeve = true;
        } else {
            const std::string family = IsoFamilyOf(reading);
            tapered = tapered || family.find('K') != std::string::npos;
            bore = bore || FindIsoAnalogueOfIso(IsoSeriesOf(reading.basic), family) ||
                   (reading.closure != Closure::Open && FindIsoAnalogueOfIso(IsoSeriesOf(reading.basic), ""));
        }
    }
    if (bore) return "в серии нет подшипника этого диаметра";
    // The catalogue holds bearings on sleeves under their GOST designations (11…, 13…), whose
    // bore code is the shaft's; the ISO form with its sleeve is matched to none of them.
    if (sleeve) return "на втулке: подшипник с втулкой ищите по обозначению ГОСТ";
    if (tapered) return "коническое отверстие: соответствие ГОСТ для этой серии не подтверждено";
    return "серия не известна каталогу";
}

// How far a measured size lies from a catalogue bearing's, dimension by dimension.
struct SizeHit {
    const Entry* entry;
    std::array<std::int64_t, 3> deviation;  // measured minus catalogue, micrometres
    std::int64_t largest;                   // the largest of them, without sign
};

SizeHit Compare(const Entry& entry, const MeasuredSize& size) {
    SizeHit hit{&entry, {}, 0};
    for (std::size_t i = 0; i < size.count; ++i) {
        hit.deviation[i] = size.micrometres[i] - entry.size[i];
        hit.largest = std::max(hit.largest, hit.deviation[i] < 0 ? -hit.deviation[i] : hit.deviation[i]);
    }
    return hit;
}

// "d +0,1, D −0,1": the dimensions that the measurement missed, with the measured excess.
std::string DeviationText(const SizeHit& hit, std::size_t count) {
    const bool tapered = hit.entry->match.dimensions->T > 0;
    const std::array<std::string_view, 3> names = {"d", "D", tapered ? "T" : "B"};
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t deviation = hit.deviation[i];
        if (deviation == 0) continue;
        text.append(text.empty() ? "" : ", ").append(names[i]).append(deviation < 0 ? " −" : " +");
        text.append(MillimetresText(deviation < 0 ? -deviation : deviation));
    }
    return text;
}

// Nothing of the catalogue has these sizes: the nearest bearing of each bore that matches.
std::string NoSizeReason(const MeasuredSize& size) {
    std::vector<SizeHit> nearest;  // one per bore, in catalogue order of the bores' first bearing
    for (const Entry& entry : Entries()) {
        if (!entry.match.dimensions) continue;
        const std::int64_t boreDeviation = size.micrometres[0] - entry.size[0];
        if (boreDeviation > kSizeTolerance || boreDeviation < -kSizeTolerance) continue;
        const SizeHit hit = Compare(entry, size);
        auto same = std::find_if(nearest.begin(), nearest.end(),
                                 [&](const SizeHit& other) { return other.entry->size[0] == entry.size[0]; });
        if (same == nearest.end()) {
            nearest.push_back(hit);
        } else if (hit.largest < same->largest) {
            *same = hit;
        }
    }
    std::string reason = "нет подшипника каталога с такими размерами";
    if (nearest.empty()) return reason;
    reason += nearest.size() == 1 ? "; ближайший: " : "; ближайшие: ";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        const DesignationMatch& match = nearest[i].entry->match;
        reason.append(i ? ", " : "").append(match.designation).append(" (");
        reason.append(DimensionsText(*match.dimensions)).append(")");
    }
    return reason;
}

DesignationSearch SearchSizes(const MeasuredSize& size) {
    std::vector<SizeHit> hits;
    for (const Entry& entry : Entries()) {
        if (!entry.match.dimensions) continue;
        const SizeHit hit = Compare(entry, size);
        if (hit.largest <= kSizeTolerance) hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const SizeHit& a, const SizeHit& b) {
        if (a.largest != b.largest) return a.largest < b.largest;
        return !a.entry->derivedForm && b.entry->derivedForm;
    });
    DesignationSearch search;
    for (const SizeHit& hit : hits) {
        DesignationMatch match = hit.entry->match;
        match.readAs = MarkingSystem::Size;
        match.setAside = DeviationText(hit, size.count);
        search.matches.push_back(std::move(match));
    }
    if (search.matches.empty()) search.notFound = NoSizeReason(size);
    return search;
}

}  // namespace

DesignationSearch SearchDesignations(std::string_view marking) {
    if (const auto size = ReadMeasuredSize(marking)) return SearchSizes(*size);
    const std::vector<MarkingReading> readings = ReadMarking(marking);
    std::vector<Found> found;
    for (const MarkingReading& reading : readings)
        found.push_back(reading.system == MarkingSystem::Gost ? SearchGost(reading) : SearchIso(reading));
    DesignationSearch search;
    std::vector<bool> listed(Entries().size());  // a bearing that both readings name is listed once
    auto take = [&](const Found& from, const std::vector<Hit>& hits, bool onlyBegins) {
        for (const Hit& hit : hits) {
            const auto index = static_cast<std::size_t>(hit.entry - Entries().data());
            if (listed[index]) continue;
            listed[index] = true;
            DesignationMatch match = hit.entry->match;
            match.readAs = from.reading->system;
            match.onlyBegins = onlyBegins;
            if (!onlyBegins) match.setAside = SetAsideText(*from.reading, hit.closureIgnored);
            search.matches.push_back(std::move(match));
        }
    };
    for (const Found& reading : found) take(reading, reading.exact, false);
    const std::size_t readingRows = search.matches.size();
    for (const Found& reading : found) take(reading, reading.begins, true);
    if (readingRows == 0) search.notFound = NotFoundReason(marking, readings);
    return search;
}

std::vector<DesignationMatch> FindDesignations(std::string_view marking) {
    std::vector<DesignationMatch> matches = SearchDesignations(marking).matches;
    std::erase_if(matches, [](const DesignationMatch& match) { return match.onlyBegins; });
    return matches;
}

}  // namespace morx

#pragma once
// Reads the marking stamped on a bearing ring as a bearing specialist does: as a GOST
// designation (accuracy class before a dash, the designation, suffix letters) and as an ISO
// designation (type letters, dimension series and bore code, makers' suffixes). What does not
// change the dismounting data is set aside and named; what would change it is kept. Nothing is
// guessed: a letter never stands for a digit, and a suffix that is not known reads as nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morx {

// How a query was read: as a GOST or an ISO marking, or as the sizes measured on the rings.
enum class MarkingSystem { Gost, Iso, Size };

// Shields and seals: the catalogue has some shielded families and no sealed ones.
enum class Closure { Open, Shields, Seals };

struct MarkingReading {
    MarkingSystem system = MarkingSystem::Gost;
    // The basic designation without blanks: GOST "7208", "20979/950"; ISO "NU2207", "NN30/500".
    std::string basic;
    // ISO: the suffix that chooses the family ("", "Z", "2Z", "C", "AC", "B", "K", "HJ" for an
    // angle ring); GOST: empty.
    std::string family;
    // Something stood after the basic designation, so the marking is not being typed on within it.
    bool suffixed = false;
    Closure closure = Closure::Open;
    // How the closure was written: the ISO suffix ("2RS1", "2Z"), or for GOST the design digits
    // ("18", "5") of a variant of the open bearing's size.
    std::string closureText;
    // GOST: the same designation without the design digits that keep the boundary dimensions
    // ("206" for "180206", "1000906" for "1180906", "3510" for "53510"); empty when there are none.
    std::string openBasic;
    // GOST: what the open bearing lacks ("уплотнения не учтены"); empty without openBasic.
    std::string sameSizeNote;
    // Mounted on an adapter or withdrawal sleeve ("+H308"): such a marking finds only a family
    // with a tapered bore on a sleeve.
    bool sleeve = false;
    // What was read and set aside, in the order written: "класс 6-", "К1", "С9", "ECP", "C3".
    std::string accuracyClass;
    std::vector<std::string> suffixes;
};

// Longer markings read as nothing.
inline constexpr std::size_t kMaxMarkingLength = 32;  // characters, not bytes

// The readings of a marking (UTF-8), the GOST reading first; empty when it reads as neither.
// An ISO suffix that splits into known groups in more than one way gives a reading for each
// split that names other bearings.
std::vector<MarkingReading> ReadMarking(std::string_view marking);

// The ISO series of an ISO basic designation: all but its bore code ("NU22" of "NU2207",
// "NN30" of "NN30/500"); empty when it has no bore code yet.
std::string_view IsoSeriesOf(std::string_view isoBasic);

}  // namespace morx

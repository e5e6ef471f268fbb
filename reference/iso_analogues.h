#pragma once
// The GOST series of the designation table beside the ISO series of the same bearings: a
// GOST designation prefix and the ISO series and suffix that name the bearing of the same
// type and boundary dimensions. Both systems end a designation with the same bore code, so a
// row maps every bore of its family.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace morx {

struct IsoAnalogue {
    std::string_view gostPrefix;  // a prefix of the designation table: "322"
    std::string_view isoSeries;   // what ISO writes before the bore code: "NU2", "62", "NN30"
    // The suffix that chooses the family: "", "Z", "2Z", "C", "AC", "B", "K", or "HJ" for the
    // bearing with its angle ring.
    std::string_view isoFamily;
    // The contact angles differ (GOST 12°, 26°, 36° against ISO 15°, 25°, 40°): the ISO bearing
    // is the nearest analogue, not the same bearing.
    bool nearestAngle;
};

// Every row, in the order of the designation table's rules.
std::span<const IsoAnalogue> IsoAnalogues();

// The row of a GOST designation prefix; nullptr when the family has no ISO analogue.
const IsoAnalogue* FindIsoAnalogueOfGost(std::string_view gostPrefix);

// The row of an ISO series and family suffix; nullptr when the catalogue has no such family.
const IsoAnalogue* FindIsoAnalogueOfIso(std::string_view isoSeries, std::string_view isoFamily);

// True when the ISO series is an angular contact ball series (70, 72, 73, 74), whose
// designation without a contact angle suffix means 40°.
bool IsIsoAngularContactSeries(std::string_view isoSeries);

// The ISO designation as makers write it: "6204-2Z", "7208AC", "NU2207", "NN30/500K",
// "NJ2313+HJ2313".
std::string IsoDesignation(const IsoAnalogue& row, std::int32_t d);

// The ISO designation as the finder and the table name it: marked "(аналог)" when the contact
// angles differ; also appended to `text`, for a line of them.
std::string IsoAnalogueName(const IsoAnalogue& row, std::int32_t d);
void AppendIsoAnalogueName(std::string& text, const IsoAnalogue& row, std::int32_t d);

// The ISO basic designation without the family suffix, and without separators: "NN30/500".
std::string IsoBasicDesignation(const IsoAnalogue& row, std::int32_t d);

}  // namespace morx

#pragma once
// The bearing catalogue: 69 nodes in depth-first pre-order (the index is NodeIndex),
// with each node's diameter range. The window's tree is filled from this table alone.

#include <array>
#include <cstdint>

namespace morx {

struct CatalogueNode {
    std::int32_t index;
    int level;            // 0 bearing kind, 1 bearing type, 2 series
    const char* caption;  // exactly as the tree shows it
    bool series;          // false for the 15 category nodes
    std::int32_t dMin, dMax;
};

inline constexpr int kCatalogueSize = 69;
const std::array<CatalogueNode, kCatalogueSize>& Catalogue();

// True for the 15 category nodes (bearing kinds and types, no series), which the Result
// command refuses; false for every series node and for any index outside the catalogue.
bool IsCategoryNode(std::int32_t nodeIndex);

// The caption of the bearing type a node belongs to: the nearest node at level 1 at or above
// it (a type that is itself a series is its own type); empty for a bearing kind.
const char* TypeCaption(const CatalogueNode& node);

}  // namespace morx

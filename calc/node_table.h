#pragma once
// Shapes shared by the engineering tables keyed by catalogue node and shaft fit.

#include <array>
#include <cstdint>
#include <vector>

#include "catalogue.h"
#include "main_state.h"

namespace morx {

// A table row of one series node: one entry per shaft fit, in the order n6, m6, k6.
template <class Entry>
struct FitRow {
    std::int32_t node;
    Entry n6, m6, k6;

    const Entry& ForFit(Fit fit) const {
        switch (fit) {
            case Fit::n6:
                return n6;
            case Fit::m6:
                return m6;
            case Fit::k6:
                break;
        }
        return k6;
    }
};

// The row of a node in a table of rows in node order; nullptr for a node without a row
// (a category node) or an index outside the catalogue.
template <class Row, const std::vector<Row>& (*Table)()>
const Row* FindRowOfNode(std::int32_t node) {
    static const std::array<const Row*, kCatalogueSize> byNode = [] {
        std::array<const Row*, kCatalogueSize> index{};
        for (const Row& row : Table()) index.at(row.node) = &row;
        return index;
    }();
    return node >= 0 && node < kCatalogueSize ? byNode[node] : nullptr;
}

}  // namespace morx

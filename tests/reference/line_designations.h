#pragma once
// Every designation the designation line writes, read off the line itself, for the tests
// of the finder: the finder must find exactly what the line shows.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/main_state.h"
#include "reference/designations.h"

namespace morx::test_support {

struct LineDesignation {
    std::string designation;  // as the line writes it
    std::int32_t node, d;
    bool inRange;
    auto operator<=>(const LineDesignation&) const = default;
};

// How a failing check shows an entry.
inline std::ostream& operator<<(std::ostream& out, const LineDesignation& entry) {
    return out << '"' << entry.designation << "\" node " << entry.node << " d " << entry.d
               << (entry.inRange ? "" : " out of range");
}

inline std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// For every series node and every bore the field can hold, in catalogue order, then by d,
// then in line order.
inline std::vector<LineDesignation> EveryLineDesignation() {
    std::vector<LineDesignation> all;
    for (const CatalogueNode& node : Catalogue()) {
        for (std::int32_t d = 5; d <= 995; d += 5) {
            MainState state;
            state.NodeIndex = node.index;
            state.SpinEdit1Text = std::to_string(d);
            RefreshDesignations(state);
            const std::string& line = state.Label3Caption;
            if (line == kDesignationPlaceholder) continue;
            for (std::size_t at = 0, end; (end = line.find("  ", at)) != std::string::npos; at = end + 2)
                all.push_back({line.substr(at, end - at), node.index, d, node.dMin <= d && d <= node.dMax});
        }
    }
    return all;
}

}  // namespace morx::test_support

#include "reference/designation_finder.h"

#include <algorithm>

#include "calc/catalogue.h"
#include "reference/designation_table.h"
#include "reference/designations.h"

namespace morx {
namespace {

std::string WithoutBlanks(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ') compact.push_back(c);
    return compact;
}

bool IsQueryText(std::string_view query) {
    return query.size() <= kMaxDesignationQuery && std::all_of(query.begin(), query.end(), [](char c) {
               return (c >= '0' && c <= '9') || c == ' ' || c == '/';
           });
}

bool ByCatalogueThenBore(const DesignationMatch& a, const DesignationMatch& b) {
    return a.node != b.node ? a.node < b.node : a.d < b.d;
}

}  // namespace

std::vector<DesignationMatch> FindDesignations(std::string_view query) {
    if (!IsQueryText(query)) return {};
    const std::string wanted = WithoutBlanks(query);
    if (wanted.empty()) return {};

    std::vector<DesignationMatch> exact, begins;
    for (const DesignationRule& rule : DesignationRules()) {
        // A designation is the prefix followed by the bore code: the query either ends within
        // the prefix (every bore of the rule begins with it) or runs on into the bore code.
        const bool withinPrefix = wanted.size() <= rule.prefix.size();
        if (withinPrefix ? !rule.prefix.starts_with(wanted)
                         : !std::string_view(wanted).starts_with(rule.prefix))
            continue;
        const std::string_view codeWanted =
            std::string_view(wanted).substr(std::min(wanted.size(), rule.prefix.size()));
        const CatalogueNode& series = Catalogue()[rule.node];
        rule.diameters.ForEach([&](std::int32_t d) {
            const std::string code = BoreCode(d);
            const std::string compactCode = WithoutBlanks(code);
            if (!std::string_view(compactCode).starts_with(codeWanted)) return;
            std::vector<DesignationMatch>& group = compactCode.size() == codeWanted.size() ? exact : begins;
            group.push_back(
                {std::string(rule.prefix) + code, rule.node, d, series.dMin <= d && d <= series.dMax});
        });
    }
    // The rules stand node by node; sorting keeps each node's rules in line order at one bore.
    std::stable_sort(exact.begin(), exact.end(), ByCatalogueThenBore);
    std::stable_sort(begins.begin(), begins.end(), ByCatalogueThenBore);
    exact.insert(exact.end(), std::make_move_iterator(begins.begin()), std::make_move_iterator(begins.end()));
    return exact;
}

}  // namespace morx

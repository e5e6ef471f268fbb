#include "formula_columns.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "calc/fixed_format.h"
#include "reference/fit_force_sheet.h"

namespace morx::table {

namespace {

// A dimension as the catalogue gives it: 80, 19.75.
void WriteNumber(std::ostream& out, double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.write(text, result.ptr - text);
}

void WriteTonnes(std::ostream& out, double tonnes) {
    out << FormatFixed(static_cast<Working>(tonnes), 3, ".");
}

}  // namespace

FormulaValues FormulaFor(const MainState& state) {
    const FitForceSheet sheet = BuildFitForceSheet(state);
    FormulaValues values;
    values.interferenceUm = sheet.interferenceUm;
    // The first bearing with an estimate, else the first with dimensions.
    const SheetBearing* bearing = FirstEstimatedBearing(sheet);
    if (!bearing) {
        const auto sized = std::find_if(sheet.bearings.begin(), sheet.bearings.end(),
                                        [](const SheetBearing& candidate) { return candidate.dimensions; });
        if (sized == sheet.bearings.end()) return values;
        bearing = &*sized;
    }
    values.dimensions = bearing->dimensions;
    if (bearing->estimate) values.forceT = bearing->estimate->forceT;
    return values;
}

void WriteFormulaHeader(std::ostream& out) {
    out << "\tD\tB\tinterference_min_um\tinterference_max_um\tforce_formula_min_t\tforce_formula_max_t";
}

void WriteFormulaColumns(std::ostream& out, const FormulaValues& values) {
    out << '\t';
    if (values.dimensions) WriteNumber(out, values.dimensions->D);
    out << '\t';
    if (values.dimensions) WriteNumber(out, values.dimensions->B);
    out << '\t';
    if (values.interferenceUm) WriteNumber(out, values.interferenceUm->min);
    out << '\t';
    if (values.interferenceUm) WriteNumber(out, values.interferenceUm->max);
    out << '\t';
    if (values.forceT) WriteTonnes(out, values.forceT->min);
    out << '\t';
    if (values.forceT) WriteTonnes(out, values.forceT->max);
}

}  // namespace morx::table

#include "table_options.h"

#include <clocale>
#include <iostream>
#include <sstream>

#include "argument_text.h"
#include "calc/catalogue.h"
#include "calc/entry_parser.h"
#include "calc/fixed_format.h"
#include "calc/main_state.h"
#include "console_text.h"
#include "reference/marking_reader.h"
#include "reference/measured_size.h"
#include "utf8_command_line.h"

namespace morx::table {

namespace {

// One character that cannot be mistaken for a part of a number or of the TSV layout.
void CheckSeparator(const std::string& separator) {
    const auto character = OnlyCharacter(separator);
    if (!character) throw UsageError("--separator: " + Quoted(separator) + " is not one character");
    if (!CanSeparateDecimals(*character)) {
        throw UsageError("--separator: " + Quoted(separator) +
                         " cannot separate decimals: give one printable character that is not a blank, "
                         "a digit, a sign or a letter");
    }
}

// A text that reads as a marking of neither system (or runs past the longest marking) cannot
// name a bearing: an error of the command line rather than a search that found nothing.
void CheckFindQuery(const std::string& text) {
    if (ReadMarking(text).empty() && !ReadMeasuredSize(text)) {
        throw UsageError("--find: " + Quoted(text) +
                         " reads as no GOST or ISO marking and no size d×D×B (at most " +
                         std::to_string(kMaxMarkingLength) + " characters)");
    }
}

OutputEncoding ReadEncoding(const std::string& name) {
    const auto encoding = OutputEncodingNamed(name);
    if (!encoding)
        throw UsageError("--encoding: " + Quoted(name) + " is none of utf-8, utf-8-bom, cp1251, cp866");
    return *encoding;
}

std::int32_t ReadNode(const std::string& text) {
    const auto node = FieldInteger(text);
    if (!node || *node < 0 || *node >= kCatalogueSize) {
        throw UsageError("--node: " + Quoted(text) + " is not a catalogue node (0 to 68)");
    }
    return *node;
}

// As the series editor takes it: each entry parsed with the separator in force, 1 to 10
// ascending capacities greater than 0.
std::vector<Real6> ReadSeries(const std::string& list, const std::string& separator) {
    std::vector<std::string> entries;
    std::istringstream words(list);
    for (std::string word; std::getline(words, word, ' ');) {
        if (!word.empty()) entries.push_back(word);
    }
    if (entries.empty() || entries.size() > static_cast<std::size_t>(kMaxPullers)) {
        throw UsageError("--series: 1 to 10 capacities are needed, got " + std::to_string(entries.size()));
    }
    std::vector<Real6> series;
    for (const std::string& entry : entries) {
        const Real6 capacity = ParseEntry(entry, separator);
        if (!(capacity.value() > 0)) {
            throw UsageError("--series: " + Quoted(entry) +
                             " is not a capacity greater than 0 (decimal separator " + Quoted(separator) +
                             ")");
        }
        if (!series.empty() && !(series.back() < capacity)) {
            throw UsageError("--series: " + Quoted(entry) + " does not exceed " +
                             FormatCapacity(series.back(), separator) + "; the series must ascend");
        }
        series.push_back(capacity);
    }
    return series;
}

}  // namespace

TableOptions ParseTableOptions(const std::vector<std::string>& args, const std::string& localeSeparator) {
    TableOptions options;
    std::optional<std::string> nodeText, seriesText, separator, hintsText, encodingName;
    auto once = [](auto& slot, const std::string& name) {
        if (slot) throw UsageError(name + ": given twice");
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::optional<std::string>& slot) {
            once(slot, arg);
            if (i + 1 >= args.size()) throw UsageError(arg + ": a value is missing");
            slot = args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--all") {
            if (options.all) throw UsageError("--all: given twice");
            options.all = true;
        } else if (arg == "--designations") {
            if (options.designations) throw UsageError("--designations: given twice");
            options.designations = true;
        } else if (arg == "--values") {
            if (options.values) throw UsageError("--values: given twice");
            options.values = true;
        } else if (arg == "--formula") {
            if (options.formula) throw UsageError("--formula: given twice");
            options.formula = true;
        } else if (arg == "--node") {
            value(nodeText);
        } else if (arg == "--series") {
            value(seriesText);
        } else if (arg == "--separator") {
            value(separator);
        } else if (arg == "--d") {
            value(options.diameterText);
        } else if (arg == "--hints") {
            value(hintsText);
        } else if (arg == "--chart") {
            value(options.chartFile);
        } else if (arg == "--find") {
            value(options.findText);
        } else if (arg == "--prefix") {
            if (options.prefix) throw UsageError("--prefix: given twice");
            options.prefix = true;
        } else if (arg == "--encoding") {
            value(encodingName);
        } else {
            throw UsageError(Quoted(arg) + ": unknown argument (see --help)");
        }
    }
    if (encodingName) options.encoding = ReadEncoding(*encodingName);
    if (options.help || options.version) return options;
    if (options.prefix && !options.findText) throw UsageError("--prefix: only with --find");
    if (options.formula && !options.values)
        throw UsageError("--formula: adds columns to --values; give --values");
    if (options.findText) {
        const bool others = options.all || options.designations || nodeText || seriesText || hintsText ||
                            options.diameterText || options.chartFile || options.values;
        if (others)
            throw UsageError("--find: can only be combined with --prefix, --separator and --encoding");
    }

    options.separator = separator.value_or(localeSeparator);
    CheckSeparator(options.separator);
    if (options.findText) {
        CheckFindQuery(*options.findText);
        return options;
    }
    if (nodeText) options.node = ReadNode(*nodeText);

    if (hintsText) {
        const std::pair<bool, const char*> others[] = {{options.all, "--all"},
                                                       {nodeText.has_value(), "--node"},
                                                       {seriesText.has_value(), "--series"},
                                                       {options.designations, "--designations"},
                                                       {options.values, "--values"},
                                                       {options.diameterText.has_value(), "--d"},
                                                       {options.chartFile.has_value(), "--chart"}};
        for (const auto& [given, name] : others) {
            if (given) throw UsageError(std::string("--hints: prints the hints alone, without ") + name);
        }
        options.hintsDiameter = FieldInteger(*hintsText);
        if (!options.hintsDiameter)
            throw UsageError("--hints: " + Quoted(*hintsText) + " is not a whole diameter in mm");
        return options;
    }

    if (options.all && options.node) throw UsageError("--all: cannot be combined with --node");
    if (options.values) {
        if (options.chartFile) throw UsageError("--values: cannot be combined with --chart");
        if (options.diameterText) throw UsageError("--values: prints every valid diameter, without --d");
        if (options.designations) throw UsageError("--values: has its own columns, without --designations");
    }
    if (options.chartFile) {
        if (options.chartFile->empty()) throw UsageError("--chart: the file name is empty");
        if (encodingName) throw UsageError("--encoding: the chart is a PDF and has no text encoding");
        if (options.diameterText) throw UsageError("--chart: draws every diameter of a series, without --d");
        if (options.designations)
            throw UsageError("--chart: shows the designations anyway, without --designations");
        if (!options.all && !options.node) throw UsageError("--chart: give --all or --node N");
        if (options.node && IsCategoryNode(*options.node))
            throw UsageError("--node: " + *nodeText + " is a category node and has no chart");
    }
    if (options.diameterText && !options.node) throw UsageError("--d: needs --node N");
    if (!options.all && !options.node)
        throw UsageError("nothing to print: give --all, --node N or --hints D");
    if (options.diameterText) {
        if (options.diameterText->find_first_of("\t\r\n") != std::string::npos) {
            throw UsageError("--d: a tab or line break cannot stand in a table cell");
        }
    } else if (options.node && IsCategoryNode(*options.node)) {
        throw UsageError("--node: " + *nodeText +
                         " is a category node and has no table (with --d TEXT the command runs on it)");
    }
    if (seriesText) options.series = ReadSeries(*seriesText, options.separator);
    // The values are read by programs: a point, whatever the locale or --separator, which
    // then only says how --series is written.
    if (options.values) options.separator = ".";
    return options;
}

std::string Usage() {
    return R"(usage: morx-table (--all | --node N) [--series "LIST"] [--separator C] [--designations]
       morx-table --node N --d TEXT [--series "LIST"] [--separator C] [--designations]
       morx-table --chart FILE.pdf (--all | --node N) [--series "LIST"] [--separator C]
       morx-table --values (--all | --node N) [--series "LIST"] [--separator C] [--formula]
       morx-table --hints D
       morx-table --find TEXT [--prefix] [--separator C]
       (each form but --chart also takes [--encoding E])
       morx-table --help | --version

Prints, as tab-separated columns with a header line, the result line of the Result command
in force mode and in puller mode for every series node (--all) or one node (--node N),
every fit (n6, m6, k6) and every valid diameter from the node's smallest to its largest
in steps of 5 mm.

  --all              every series node of the catalogue
  --node N           the catalogue node N (0 to 68)
  --d TEXT           with --node: one row per fit for exactly this diameter field text,
                     validation messages included; category nodes are allowed
  --series "LIST"    a user puller series instead of the standard one: 1 to 10 ascending
                     capacities in tonnes, separated by spaces, e.g. "1 2 3 5 10 15 30"
  --separator C      the decimal separator of the output and of --series: one printable
                     character, not a blank, a digit, a sign or a letter
                     (default: the locale's, from LC_NUMERIC)
  --designations     adds the columns designations and gost (the designation line and its hint),
                     iso (the ISO analogue of each designation of the line, in its order,
                     "-" for one without) and dimensions (d×D×B of each designation of the line,
                     d×D×T for a tapered roller bearing, in its order, "-" where no source
                     settles them)
  --chart FILE.pdf   draws the wall chart instead of printing the table: one A4 landscape page
                     per series with the dismounting force of the three fits against d, the
                     capacities of the puller series, the puller for each diameter and fit,
                     and the designations of the bores, and beside each fit's line the band of
                     the --formula estimate where it is known; FILE.pdf "-" writes the PDF to
                     standard output
  --values           prints the results as numbers instead of sentences, for a spreadsheet or
                     a script: the columns node, type, series (the captions of the bearing type
                     and series), fit, d, force_t (the dismounting force in tonnes, three
                     decimals; empty where it is not determined) and puller_t (the capacity of
                     the needed puller in tonnes, "hydraulic" where only pressing off
                     hydraulically will do; empty where no puller is determined). Numbers always
                     have a point; --separator then only says how --series is written
  --formula          with --values: adds the columns D and B (of the first bearing of the
                     designation line whose dimensions are known), interference_min_um and
                     interference_max_um (the interference of the fit, shaft ISO 286 against
                     a Normal class bore, um) and force_formula_min_t and force_formula_max_t
                     (the press-off force of that interference on a solid steel shaft,
                     mu * p * pi * d * B, in tonnes); empty where the bearing's dimensions or
                     its type's raceway rule are unknown
  --hints D          prints the n6, m6 and k6 shaft deviation hints for the diameter D, tab-separated;
                     exit code 1 and nothing printed when there are no deviations for D
  --find TEXT        finds a bearing by the marking stamped on it, read as GOST and as ISO, or
                     by its measured sizes:
                     a GOST marking with its class and suffixes ("6-180206", "76-7208А",
                     "180206К1С9"), or an ISO designation with makers' suffixes ("6305-2RS1",
                     "6204-2Z", "NU 208 ECP"); blanks, "-", "." and "/" may stand between the
                     parts ("20979/950" finds "20979 / 950"), at most 32 characters. Prints the
                     columns designation, node, d, type, series, gost, in_range (1 when the
                     series has data for d), iso (the ISO analogue), read_as (gost, iso or
                     size), set_aside (what the reading set aside: class, suffixes, seals) of every
                     bearing the marking names, the GOST reading first, and the columns D, B and
                     T (the outside diameter, the width and the total width of a tapered roller
                     bearing, empty where there is none).
                     TEXT may also be the sizes measured on a worn ring, d×D×B or d×D (T for a
                     tapered roller bearing), with "×", "x", "X", Cyrillic "х", "Х" or "*"
                     between the numbers and a point or a comma in decimals: "40×80×18",
                     "40 x 80 x 18", "40,1х79,9х18", "40*80" ("6 205" stays a marking). Every
                     number matches within 0.5 mm; exact matches first, then by the largest
                     deviation; read_as is then size and set_aside the deviation ("D −0,1").
                     Exit code 0 when something was found, 1 when not, 2 when TEXT reads as no
                     marking and no size
  --prefix           with --find: after the readings, the designations that only begin with
                     TEXT, read_as "prefix" and set_aside empty; they count as found
  --encoding E       the encoding of the text printed: utf-8 (the default: for files, pipes to
                     modern tools and Linux terminals), utf-8-bom (a file that Excel opens
                     directly), cp1251 (the ANSI code page of a Russian Windows: older editors
                     and spreadsheets), cp866 (the console code page of a Russian Windows:
                     "| more", "| findstr" and "> file" read in cmd). Where the code page
                     lacks a character, "×" prints as "x", "−" as "-", any other as "?". A
                     Windows console itself always gets the characters, whatever E
  --help             prints this text
  --version          prints the program's version

Bad arguments give a one-line error and exit code 2.
)";
}

std::string LocaleSeparator() {
    std::string separator = ".";
    if (std::setlocale(LC_NUMERIC, "")) {
        const char* point = std::localeconv()->decimal_point;
        if (point && *point) separator = point;
    }
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

std::optional<TableOptions> ReadCommandLine(int argc, char** argv) {
    WriteErrorsAsCharacters();
    try {
        return ParseTableOptions(Utf8Arguments(argc, argv), LocaleSeparator());
    } catch (const UsageError& error) {
        std::cerr << "morx-table: " << error.what() << '\n';
        return std::nullopt;
    }
}

}  // namespace morx::table

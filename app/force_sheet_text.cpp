#include "app/force_sheet_text.h"

#include "calc/catalogue.h"
#include "calc/fit_force_constants.h"
#include "calc/fixed_format.h"
#include "calc/result_command.h"
#include "calc/result_texts.h"
#include "reference/fit_force_sheet.h"

namespace morx {

namespace {

constexpr const char* kMinus = "−";  // U+2212, as printed tables write it

const char* FitCaption(Fit fit) {
    switch (fit) {
        case Fit::n6:
            return "n6 (Гп)";
        case Fit::m6:
            return "m6 (Тп)";
        case Fit::k6:
            break;
    }
    return "k6 (Нп)";
}

class Numbers {
public:
    explicit Numbers(std::string separator) : separator_(std::move(separator)) {}

    std::string Fixed(double value, int decimals) const {
        const std::string text = FormatFixed(static_cast<Working>(value), decimals, separator_);
        return text[0] == '-' ? kMinus + text.substr(1) : text;
    }
    // A deviation in um with its sign: "+33", "−12", "0".
    static std::string Signed(int um) {
        if (um == 0) return "0";
        return (um > 0 ? "+" : kMinus) + std::to_string(um > 0 ? um : -um);
    }
    std::string Range(fitforce::Band band, int decimals, const char* unit) const {
        return "от " + Fixed(band.min, decimals) + " до " + Fixed(band.max, decimals) + " " + unit;
    }

private:
    std::string separator_;
};

std::string Dimension(double mm, const Numbers& numbers) {
    return mm == static_cast<long long>(mm) ? std::to_string(static_cast<long long>(mm))
                                            : numbers.Fixed(mm, 2);
}

// The table's force and puller of the choice, as the result line gives them in each mode.
struct TableResult {
    std::string force, puller;
    double forceT = 0;  // 0: not determined
};

TableResult TableResultOf(const MainState& state) {
    TableResult result;
    MainState force = state;
    force.N15Checked = false;
    force.N16Checked = true;
    ResultCommand(force);
    if (force.ForceText.empty()) {
        result.force = "не определено";
    } else {
        result.force = force.ForceText + " т";
        result.forceT = static_cast<double>(force.ForceValue.value());
    }
    MainState puller = state;
    puller.N15Checked = true;
    puller.N16Checked = false;
    ResultCommand(puller);
    if (puller.PullerText == kHydraulicVerdict)
        result.puller = "не подходит ни один: нужен гидропрессовый способ";
    else if (puller.PullerText == kPullerNotDetermined || puller.PullerText.empty())
        result.puller = "не определен";
    else
        result.puller = puller.PullerText + " т";
    return result;
}

// How the table's force stands to the formula's band, in one sentence.
std::string Comparison(double table, fitforce::Band formula, const Numbers& numbers) {
    constexpr const char* kReasons = ": запас на шероховатость, перекос и прилипание";
    if (table <= 0) return "Табличное усилие для этого диаметра не определено; сравнивать не с чем.";
    if (table > formula.max) {
        const std::string low = numbers.Fixed(table / formula.max, 1);
        if (formula.min <= 0)
            return "Табличное усилие не менее чем в " + low +
                   " раза выше оценки по формуле (при наименьшем натяге посадка кольцо не держит)" +
                   kReasons + ".";
        const std::string high = numbers.Fixed(table / formula.min, 1);
        const std::string times = low == high ? low : low + "–" + high;
        return "Табличное усилие в " + times + " раза выше оценки по формуле" + kReasons + ".";
    }
    if (table < formula.min)
        return "Табличное усилие ниже оценки по формуле в " + numbers.Fixed(formula.min / table, 1) + "–" +
               numbers.Fixed(formula.max / table, 1) + " раза: съемник выбирайте с запасом.";
    return "Табличное усилие лежит в пределах оценки по формуле.";
}

}  // namespace

SheetText ForceSheetText(const MainState& state) {
    const Numbers numbers(state.DecimalSeparator);
    const FitForceSheet sheet = BuildFitForceSheet(state);
    SheetText text;
    if (sheet.choice == SheetChoice::NoSeries) {
        text.choice = kSheetNoSeries;
        return text;
    }
    const CatalogueNode& node = Catalogue()[static_cast<std::size_t>(sheet.node)];
    text.choice = std::string(node.caption) + " (" + TypeCaption(node) + ")";
    if (sheet.choice == SheetChoice::InvalidDiameter) {
        text.choice += ". " + std::string(kSheetInvalidDiameter);
        return text;
    }
    text.choice += "; d = " + std::to_string(sheet.d) + " мм; посадка " + FitCaption(sheet.fit);

    auto add = [&text](std::string quantity, std::string value) {
        text.lines.push_back({std::move(quantity), std::move(value)});
    };
    if (sheet.bearings.empty()) add("Подшипник", "в серии нет обозначения для этого диаметра");
    for (const SheetBearing& bearing : sheet.bearings) {
        add("Подшипник " + bearing.designation,
            bearing.dimensions ? "d×D×B = " + Dimension(bearing.dimensions->d, numbers) + "×" +
                                     Dimension(bearing.dimensions->D, numbers) + "×" +
                                     Dimension(bearing.dimensions->B, numbers) + " мм"
                               : "размеры не найдены в источниках");
    }
    if (sheet.shaft)
        add(std::string("Отклонения вала ") + FitCaption(sheet.fit) + " (ISO 286)",
            Numbers::Signed(sheet.shaft->upperUm) + " / " + Numbers::Signed(sheet.shaft->lowerUm) + " мкм");
    if (sheet.bore)
        add("Отклонения отверстия, нормальный класс (ISO 492)",
            Numbers::Signed(sheet.bore->upperUm) + " / " + Numbers::Signed(sheet.bore->lowerUm) + " мкм");
    if (sheet.interferenceUm) add("Натяг", numbers.Range(*sheet.interferenceUm, 0, "мкм"));
    if (sheet.effectiveInterferenceUm)
        add("Натяг после сглаживания шлифованного вала",
            numbers.Range(*sheet.effectiveInterferenceUm, 1, "мкм") + " (" + kMinus +
                numbers.Fixed(fitforce::kGroundShaftSmoothingMaxUm, 1) + " и " + kMinus +
                numbers.Fixed(fitforce::kGroundShaftSmoothingMinUm, 1) + ")");

    const SheetBearing* estimated = FirstEstimatedBearing(sheet);
    const TableResult table = TableResultOf(state);
    if (estimated) {
        const fitforce::FitForceEstimate& estimate = *estimated->estimate;
        const std::string of = sheet.bearings.size() > 1 ? " (" + estimated->designation + ")" : "";
        add("Дорожка качения кольца Di = (4d + D)/5" + of,
            numbers.Fixed(estimate.racewayDiameter, 1) + " мм");
        add("Модуль упругости стали E", numbers.Fixed(fitforce::kSteelModulusMPa, 0) + " МПа");
        add("Давление посадки p = E/2 · Δ/d · (1 − (d/Di)²)", numbers.Range(estimate.pressureMPa, 1, "МПа"));
        add("Коэффициент трения μ при снятии", numbers.Fixed(fitforce::kPullOffFriction, 2));
        add("Усилие по формуле K = μ · p · π · d · B", numbers.Range(estimate.forceT, 2, "т"));
    } else {
        add("Усилие по формуле", !sheet.racewayRule ? "нет: для этого типа не найдено правило дорожки качения"
                                                    : "нет: не известны размеры подшипника");
    }
    add("Усилие по таблице программы", table.force);
    add("Необходимый съемник", table.puller);
    text.comparison = estimated
                          ? Comparison(table.forceT, estimated->estimate->forceT, numbers)
                          : "Оценка по формуле для этого подшипника не строится; усилие дано по таблице.";
    return text;
}

}  // namespace morx

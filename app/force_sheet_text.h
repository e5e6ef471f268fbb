#pragma once
// The texts of the calculation sheet «Расчет усилия» for the main window's choice: a small
// table read top to bottom, from the bearing's dimensions to the force by the formula and by
// the program's table, and one sentence comparing the two. Qt-free.

#include <string>
#include <vector>

#include "calc/main_state.h"

namespace morx {

struct SheetLine {
    std::string quantity, value;
};

struct SheetText {
    std::string choice;  // the series, d and fit; or why there is nothing to show
    std::vector<SheetLine> lines;
    std::string comparison;  // empty when there are no lines
};

// For the node, diameter field, fit and puller series of `state`; numbers with its decimal
// separator. The state itself is left as it is: the table's force and puller are worked out
// on copies, exactly as the Result command gives them.
SheetText ForceSheetText(const MainState& state);

inline constexpr const char* kSheetNoSeries =
    "Выберите в каталоге тип и серию подшипника: расчет строится для выбранной серии, диаметра и посадки.";
inline constexpr const char* kSheetInvalidDiameter =
    "Введите диаметр, допустимый для серии и кратный 5: для него строится расчет.";

inline constexpr const char* kSheetAssumptions =
    "Допущения: вал сплошной стальной, кольцо стальное; подшипник нормального класса точности (ISO 492, "
    "ГОСТ 520 класс 0); вал шлифованный, натяг уменьшен на сглаживание неровностей; температура вала и "
    "кольца "
    "одинаковая, комнатная; посадочные поверхности чистые, без фреттинг-коррозии; давление по всей ширине "
    "кольца одинаковое. Расчет оценивает силу трения посадки и не заменяет табличное значение.";

inline constexpr const char* kSheetSources =
    "Источники: давление посадки, диаметр дорожки качения, сглаживание шлифованного вала, "
    "E\u00a0=\u00a0208\u00a0000\u00a0МПа и "
    "коэффициент трения 0,18 при снятии — NTN, «Ball and Roller Bearings», разделы 17.4 и 17.6 "
    "(правило (4d + D)/5 также HCH, «Fitting surface pressure»); допуски отверстия — NTN, табл. 5.1, и SKF, "
    "«Rolling bearings», табл. 16; отклонения вала — ISO 286, как в подсказках посадок.";

}  // namespace morx

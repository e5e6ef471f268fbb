#pragma once
// The texts of the result line, exactly as the user reads them.

#include <string_view>

namespace morx {

inline constexpr const char* kDiameterOutOfRange = "Значение диаметра за пределами доп-го.";
inline constexpr const char* kDiameterNotMultipleOf5 = "Значение диаметра должно быть кратно 5.";
inline constexpr const char* kNotASeries = "Не верно выбран тип или серия подш-ка.";

// The result line names a fault of the input instead of a result.
inline bool IsInputFault(std::string_view caption) {
    return caption == kDiameterOutOfRange || caption == kDiameterNotMultipleOf5 || caption == kNotASeries;
}

inline constexpr const char* kForcePrefix = "Сила распрессовки P=";
inline constexpr const char* kForceNotDetermined = "Сила не определена.";

inline constexpr const char* kPullerPrefix = "Необходим съемник ";
inline constexpr const char* kHydraulicVerdict = "Необходим гидропрессовый способ.";
inline constexpr const char* kPullerNotDetermined = "Съемник не определен.";

inline constexpr const char* kTonnesSuffix = " т.";

}  // namespace morx

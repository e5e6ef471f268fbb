#pragma once
// The texts of the result line, exactly as the user reads them.

namespace morx {

inline constexpr const char* kDiameterOutOfRange = "Значение диаметра за пределами доп-го.";
inline constexpr const char* kDiameterNotMultipleOf5 = "Значение диаметра должно быть кратно 5.";
inline constexpr const char* kNotASeries = "Не верно выбран тип или серия подш-ка.";

inline constexpr const char* kForcePrefix = "Сила распрессовки P=";
inline constexpr const char* kForceNotDetermined = "Сила не определена.";

inline constexpr const char* kPullerPrefix = "Необходим съемник ";
inline constexpr const char* kHydraulicVerdict = "Необходим гидропрессовый способ.";
inline constexpr const char* kPullerNotDetermined = "Съемник не определен.";

inline constexpr const char* kTonnesSuffix = " т.";

}  // namespace morx

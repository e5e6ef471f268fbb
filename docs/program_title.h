#pragma once
// The program's title: the main window's caption, the About box and the splash screen.

namespace morx {

inline constexpr const char* kProgramTitle = "Подбор съемников подшипников качения";
inline constexpr const char* kProgramTitleLine1 = "Подбор съемников";
inline constexpr const char* kProgramTitleLine2 = "подшипников качения";

}  // namespace morx

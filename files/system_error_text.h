#pragma once
// The system's description of a failed file operation, for a message in Russian.

#include <QString>

namespace morx {

// The Russian wording of the common causes of a failed file operation (no access, no room,
// a read-only disk, a loop of links ...), the same under every locale: the program's texts
// are Russian even where the user's locale is C or English. For any other errno, the
// system's own text, through the toolkit's Russian translation where it has one.
QString SystemErrorText(int errorNumber);

}  // namespace morx

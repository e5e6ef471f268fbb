#pragma once
// The system's description of a failed file operation, for a message in Russian.

#include <QString>

namespace morx {

// The system's text for the errno `errorNumber` through the toolkit's Russian translation
// (which the application loads) where it has one, as the system gives it otherwise.
QString SystemErrorText(int errorNumber);

}  // namespace morx

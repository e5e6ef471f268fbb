#pragma once
// The name of the system the program runs on, as its users call it.

#include <QString>

namespace morx {

// The family and release, short enough for one line of the About box: "Windows 10",
// "Windows 11", "Debian 12"; where the release is unknown, what the system says of itself.
QString SystemName();

}  // namespace morx

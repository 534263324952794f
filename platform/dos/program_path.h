#pragma once
// Where the running program lives.

#include <string>

namespace dos {

// The drive path of the running program's executable ("C:\OPT\TARVELO\TARVELO"),
// from its real absolute location, so it does not depend on the current folder.
// Empty when the system does not tell it or no drive holds it.
std::string ProgramPath();

}  // namespace dos

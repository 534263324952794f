#pragma once
// The text of an operating-system result code.

#include <cstdint>
#include <string>

std::string ErrorCodeText(std::int32_t code);

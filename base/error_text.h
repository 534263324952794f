#pragma once
// The text of an operating-system result code.

#include <cstdint>
#include <string>

std::string ErrorCodeText(std::int32_t code);
// The line an error box gives a failed operation's code: "Error Code :5 Access is denied."
std::string ErrorCodeLine(std::int32_t code);

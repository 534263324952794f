#pragma once
// Numbers typed into the settings' text fields.

#include <cstdint>
#include <optional>
#include <string>

// The text as a whole decimal number (an optional sign, then digits, nothing
// else); none for any other text, the empty one included, or beyond 32 bits.
std::optional<std::int32_t> WholeNumber(const std::string& text);

// The same with -99999 for a text that is no whole number. Callers that store
// a byte keep the low 8 bits, so an empty field stores 97 and "300" stores 44.
std::int32_t StrToNumber(const std::string& text);

// The low 8 bits, as a byte field of the option record keeps a number.
inline std::uint8_t LowByte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

/*
 * Turns a result code into its message text, alone or behind the code's number.
 */
#include "base/error_text.h"

#include "base/run_state.h"
#include "platform/dos/result_codes.h"

std::string ErrorCodeText(std::int32_t code) { return dos::MessageText(code); }

std::string ErrorCodeLine(std::int32_t code) {
  return "Error Code :" + NumberToString(code) + " " + ErrorCodeText(code);
}

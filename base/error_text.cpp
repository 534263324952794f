#include "base/error_text.h"

#include "platform/dos/result_codes.h"

std::string ErrorCodeText(std::int32_t code) { return dos::MessageText(code); }

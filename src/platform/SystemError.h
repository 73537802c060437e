#pragma once
// A failed system call's error, as the system names it: its number and its message.
#include <cstdint>

#include "platform/Text.h"

namespace kelvo {

struct SystemError {
  std::uint32_t code = 0;  // 0: no failure
  Text message;            // the system's own text for it, in the system's language

  explicit operator bool() const { return code != 0; }
  // "error 5: Access is denied."
  Text Describe() const {
    return Concat({u"error ", DecimalText(code), message.empty() ? u"" : u": ", message});
  }
};

}  // namespace kelvo

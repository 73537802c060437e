#pragma once
// A stub program registered as the program that opens .log files, so that a test sees which
// file the wizard asks the shell to open.
#include <optional>
#include <string>

#include "platform/Text.h"

namespace kelvo::test {

// The stub opens .log files while the object lives; the earlier file type comes back after.
class RegisteredLogViewer {
 public:
  explicit RegisteredLogViewer(const Text& program);
  ~RegisteredLogViewer();
  RegisteredLogViewer(const RegisteredLogViewer&) = delete;
  RegisteredLogViewer& operator=(const RegisteredLogViewer&) = delete;

 private:
  std::optional<std::wstring> earlierType_;
};

}  // namespace kelvo::test

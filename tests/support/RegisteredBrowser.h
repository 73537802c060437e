#pragma once
// A stub program registered as the https handler, so that a test sees which address the wizard
// asks the shell to open.
#include <optional>
#include <string>

#include "platform/Text.h"

namespace kelvo::test {

// The stub opens https addresses while the object lives; the earlier handler comes back after.
class RegisteredBrowser {
 public:
  explicit RegisteredBrowser(const Text& program);
  ~RegisteredBrowser();
  RegisteredBrowser(const RegisteredBrowser&) = delete;
  RegisteredBrowser& operator=(const RegisteredBrowser&) = delete;

 private:
  std::optional<std::wstring> earlier_;
};

}  // namespace kelvo::test

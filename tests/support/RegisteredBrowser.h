#pragma once
// A stub program registered as the https handler, so that a test sees which address the wizard
// asks the shell to open.
#include "platform/Text.h"
#include "support/RegistryFixtures.h"

namespace kelvo::test {

// The stub opens https addresses while the object lives; the earlier handler comes back after.
class RegisteredBrowser {
 public:
  explicit RegisteredBrowser(const Text& program);

 private:
  ScopedRegistryValue command_;
};

}  // namespace kelvo::test

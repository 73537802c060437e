#pragma once
// A stub program registered as the program that opens .log files, so that a test sees which
// file the wizard asks the shell to open.
#include "platform/Text.h"
#include "support/RegistryFixtures.h"

namespace kelvo::test {

// The stub opens .log files while the object lives; the earlier file type comes back after.
class RegisteredLogViewer {
 public:
  explicit RegisteredLogViewer(const Text& program);

 private:
  ScopedRegistryValue command_;  // of the test's own file type, made for the test's time
  ScopedRegistryValue type_;     // the file type .log names
};

}  // namespace kelvo::test

// The shipped program: no environment variable can stand in for a fact of the system.
#include "win32/platform/MachineFactsSeams.h"

namespace kelvo::win32 {

std::optional<PasswordPolicyVerdict> TestPolicyVerdict() {
  return std::nullopt;
}

std::optional<std::uint32_t> TestSectorBytes() {
  return std::nullopt;
}

std::optional<Text> TestCacheOwner() {
  return std::nullopt;
}

}  // namespace kelvo::win32

// The test build of the program: the facts Wine cannot produce, from the environment.
#include "win32/platform/MachineFactsSeams.h"

#include <windows.h>

#include "platform/Text.h"
#include "win32/platform/GrowingBuffer.h"

namespace kelvo::win32 {

namespace {

Text Variable(const wchar_t* name) {
  return TextFromBuffer(BufferAnswer::LengthOrNeededSize,
                        [name](wchar_t* buffer, DWORD size) {
                          return ::GetEnvironmentVariableW(name, buffer, size);
                        })
      .value_or(Text());
}

}  // namespace

std::optional<PasswordPolicyVerdict> TestPolicyVerdict() {
  const Text answer = Variable(L"KELVO_TEST_PASSWORD_POLICY");
  if (answer == u"accept") return PasswordPolicyVerdict{PasswordPolicyAnswer::Accepted, {}};
  if (answer == u"refuse") {
    return PasswordPolicyVerdict{PasswordPolicyAnswer::Refused, u"refused by the test policy"};
  }
  return std::nullopt;
}

std::optional<std::uint32_t> TestSectorBytes() {
  const auto bytes = DecimalNumber(Variable(L"KELVO_TEST_SECTOR_BYTES"));
  if (!bytes || *bytes > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(*bytes);
}

std::optional<Text> TestCacheOwner() {
  Text owner = Variable(L"KELVO_TEST_CACHE_OWNER");
  if (owner.empty()) return std::nullopt;
  return owner;
}

}  // namespace kelvo::win32

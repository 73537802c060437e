#include "win32/platform/PendingRestart.h"

#include <windows.h>

#include "win32/WideText.h"
#include "win32/platform/RegistryValue.h"
#include "wizard/checks/RestartRecords.h"

namespace kelvo::win32 {

namespace {

// The file rename lists can be long; a computer name is short.
constexpr std::size_t kMaxValueBytes = 1 << 20;

std::optional<Text> Read(const RestartRecordPlace& place) {
  const Text key(place.key);
  if (place.value.empty()) {
    if (!RegistryKeyExists(HKEY_LOCAL_MACHINE, Wide(key), KEY_WOW64_64KEY)) return std::nullopt;
    return Text();
  }
  const auto value = ReadRegistryValue(HKEY_LOCAL_MACHINE, Wide(key), Wide(Text(place.value)),
                                       KEY_WOW64_64KEY, kMaxValueBytes);
  if (!value) return std::nullopt;
  return value->units;
}

}  // namespace

std::vector<Text> PendingRestartReasons() {
  std::vector<std::optional<Text>> read;
  for (const RestartRecordPlace& place : RestartRecordPlaces()) read.push_back(Read(place));
  return kelvo::PendingRestartReasons(read);
}

}  // namespace kelvo::win32

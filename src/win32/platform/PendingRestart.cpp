#include "win32/platform/PendingRestart.h"

#include <windows.h>

#include "win32/WideText.h"
#include "win32/platform/RegistryValue.h"

namespace kelvo::win32 {

namespace {

// The file rename lists can be long; a computer name is short.
constexpr std::size_t kMaxValueBytes = 1 << 20;

enum class Record {
  Key,            // the key's existence is the record
  Value,          // the value's existence
  NonEmptyValue,  // a value with at least one character: a list of only terminators is none
};

struct Place {
  Record record;
  const wchar_t* key;
  const wchar_t* value;  // null for a key
};

constexpr Place kPlaces[] = {
    {Record::Key,
     L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based Servicing\\RebootPending",
     nullptr},
    {Record::Key,
     L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\WindowsUpdate\\Auto Update\\RebootRequired",
     nullptr},
    {Record::NonEmptyValue, L"SYSTEM\\CurrentControlSet\\Control\\Session Manager",
     L"PendingFileRenameOperations"},
    {Record::NonEmptyValue, L"SYSTEM\\CurrentControlSet\\Control\\Session Manager",
     L"PendingFileRenameOperations2"},
    {Record::Key, L"SYSTEM\\CurrentControlSet\\Services\\Netlogon\\JoinDomain", nullptr},
    {Record::Value, L"SYSTEM\\CurrentControlSet\\Services\\Netlogon", L"AvoidSpnSet"},
};

constexpr wchar_t kActiveComputerName[] =
    L"SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ActiveComputerName";
constexpr wchar_t kComputerName[] =
    L"SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName";

std::optional<RegistryValue> Read(const wchar_t* key, const wchar_t* value) {
  return ReadRegistryValue(HKEY_LOCAL_MACHINE, key, value, KEY_WOW64_64KEY, kMaxValueBytes);
}

bool Recorded(const Place& place) {
  switch (place.record) {
    case Record::Key:
      return RegistryKeyExists(HKEY_LOCAL_MACHINE, place.key, KEY_WOW64_64KEY);
    case Record::Value:
      return Read(place.key, place.value).has_value();
    case Record::NonEmptyValue: {
      const auto data = Read(place.key, place.value);
      return data && data->units.find_first_not_of(u'\0') != Text::npos;
    }
  }
  return false;
}

// A new name takes effect at the next start: until then the active one differs.
bool RenamePending() {
  const auto active = Read(kActiveComputerName, L"ComputerName");
  const auto next = Read(kComputerName, L"ComputerName");
  if (!active || !next) return false;
  const Text activeName = active->FirstString();
  const Text nextName = next->FirstString();
  return ::CompareStringOrdinal(Wide(activeName), -1, Wide(nextName), -1, TRUE) != CSTR_EQUAL;
}

Text RegistryName(const wchar_t* key, const wchar_t* value) {
  Text name = u"HKLM\\" + FromWide(key);
  if (value != nullptr) name += u"\\" + FromWide(value);
  return name;
}

}  // namespace

std::vector<Text> PendingRestartReasons() {
  std::vector<Text> reasons;
  for (const Place& place : kPlaces) {
    if (Recorded(place)) reasons.push_back(RegistryName(place.key, place.value));
  }
  if (RenamePending()) reasons.push_back(RegistryName(kComputerName, L"ComputerName"));
  return reasons;
}

}  // namespace kelvo::win32

#include "wizard/checks/RestartRecords.h"

namespace kelvo {

namespace {

constexpr TextView kComputerName = u"ComputerName";

constexpr RestartRecordPlace kPlaces[] = {
    {RestartRecordKind::Key,
     u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based Servicing\\RebootPending",
     {}},
    {RestartRecordKind::Key,
     u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\WindowsUpdate\\Auto Update\\RebootRequired",
     {}},
    {RestartRecordKind::NonEmptyValue, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager",
     u"PendingFileRenameOperations"},
    {RestartRecordKind::NonEmptyValue, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager",
     u"PendingFileRenameOperations2"},
    {RestartRecordKind::Key, u"SYSTEM\\CurrentControlSet\\Services\\Netlogon\\JoinDomain", {}},
    {RestartRecordKind::Value, u"SYSTEM\\CurrentControlSet\\Services\\Netlogon", u"AvoidSpnSet"},
    {RestartRecordKind::ActiveName,
     u"SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ActiveComputerName", kComputerName},
    {RestartRecordKind::NextName, u"SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName",
     kComputerName},
};

// A name's text ends at its first terminator; the system compares names without case.
Text NameIn(const Text& data) {
  return AsciiUpper(TextView(data).substr(0, data.find(u'\0')));
}

Text RegistryName(const RestartRecordPlace& place) {
  return Concat({u"HKLM\\", place.key, place.value.empty() ? u"" : u"\\", place.value});
}

}  // namespace

std::span<const RestartRecordPlace> RestartRecordPlaces() {
  return kPlaces;
}

std::vector<Text> PendingRestartReasons(std::span<const std::optional<Text>> read) {
  std::vector<Text> reasons;
  const std::optional<Text>* active = nullptr;
  for (std::size_t i = 0; i < std::size(kPlaces) && i < read.size(); ++i) {
    const RestartRecordPlace& place = kPlaces[i];
    const std::optional<Text>& found = read[i];
    bool recorded = false;
    switch (place.kind) {
      case RestartRecordKind::Key:
      case RestartRecordKind::Value:
        recorded = found.has_value();
        break;
      case RestartRecordKind::NonEmptyValue:
        recorded = found && found->find_first_not_of(u'\0') != Text::npos;
        break;
      case RestartRecordKind::ActiveName:
        active = &found;
        break;
      case RestartRecordKind::NextName:
        // Without both names nothing is known to change.
        recorded = found && active != nullptr && *active && NameIn(*found) != NameIn(**active);
        break;
    }
    if (recorded) reasons.push_back(RegistryName(place));
  }
  return reasons;
}

}  // namespace kelvo

#include "support/SavedRun.h"

namespace kelvo::test {

namespace {

const Text kStateKey = u"Software\\Kelvo\\Installation";
const Text kStateName = u"ResumeState";
const Text kRunOnceKey = u"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
const Text kEntryName = u"KelvoInstallation";
constexpr wchar_t kSessionKey[] = L"SOFTWARE\\Kelvo\\Session";

}  // namespace

SavedRunRestored::SavedRunRestored()
    : state_(HKEY_CURRENT_USER, kStateKey, kStateName, 0),
      entry_(HKEY_CURRENT_USER, kRunOnceKey, kEntryName, 0) {}

void EndWindowsSession() {
  ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kSessionKey, KEY_WOW64_64KEY, 0);
  ::RegDeleteKeyExW(HKEY_CURRENT_USER, kSessionKey, KEY_WOW64_64KEY, 0);
}

std::optional<Text> SavedRunState() {
  return RegistryText(HKEY_CURRENT_USER, kStateKey, kStateName, 0);
}

std::optional<Text> SavedRunEntry() {
  return RegistryText(HKEY_CURRENT_USER, kRunOnceKey, kEntryName, 0);
}

}  // namespace kelvo::test

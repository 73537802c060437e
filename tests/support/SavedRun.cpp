#include "support/SavedRun.h"

#include "win32/WideText.h"

namespace kelvo::test {

namespace {

const Text kStateKey = u"Software\\Kelvo\\Installation";
const Text kStateName = u"ResumeState";
const Text kRunOnceKey = u"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
const Text kEntryName = u"KelvoInstallation";
constexpr wchar_t kSessionKey[] = L"SOFTWARE\\Kelvo\\Session";
constexpr wchar_t kCacheFolder[] = L"C:\\ProgramData\\Kelvo\\Installation";

}  // namespace

SavedRunRestored::SavedRunRestored()
    : state_(HKEY_CURRENT_USER, kStateKey, kStateName, 0),
      entry_(HKEY_CURRENT_USER, kRunOnceKey, kEntryName, 0),
      machineState_(HKEY_LOCAL_MACHINE, kStateKey, kStateName, 0),
      machineEntry_(HKEY_LOCAL_MACHINE, kRunOnceKey, kEntryName, KEY_WOW64_64KEY) {}

SavedRunRestored::~SavedRunRestored() {
  ::DeleteFileW(win32::Wide(CachedWizardPath()));
  ::RemoveDirectoryW(kCacheFolder);
  ::RemoveDirectoryW(L"C:\\ProgramData\\Kelvo");
}

void EndWindowsSession() {
  ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kSessionKey, KEY_WOW64_64KEY, 0);
  ::RegDeleteKeyExW(HKEY_CURRENT_USER, kSessionKey, KEY_WOW64_64KEY, 0);
}

std::optional<Text> SavedRunState() {
  if (auto machine = RegistryText(HKEY_LOCAL_MACHINE, kStateKey, kStateName, 0)) return machine;
  return RegistryText(HKEY_CURRENT_USER, kStateKey, kStateName, 0);
}

std::optional<Text> SavedRunEntry() {
  if (auto machine = RegistryText(HKEY_LOCAL_MACHINE, kRunOnceKey, kEntryName, KEY_WOW64_64KEY)) {
    return machine;
  }
  return RegistryText(HKEY_CURRENT_USER, kRunOnceKey, kEntryName, 0);
}

Text CachedWizardPath(TextView name) {
  return Concat({win32::FromWide(kCacheFolder), u"\\", name});
}

}  // namespace kelvo::test

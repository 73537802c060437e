#include "win32/platform/Win32ResumeStore.h"

#include <windows.h>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/CachedWizard.h"
#include "win32/platform/LastError.h"
#include "win32/platform/ProgramFolder.h"
#include "win32/platform/RegistryValue.h"
#include "win32/platform/SessionMarker.h"

namespace kelvo::win32 {

namespace {

constexpr wchar_t kStateKey[] = L"Software\\Kelvo\\Installation";
constexpr wchar_t kStateValue[] = L"ResumeState";
constexpr wchar_t kRunOnceKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
constexpr wchar_t kRunOnceValue[] = L"KelvoInstallation";

// A run's state is a few lines; anything far larger was not written by this program.
constexpr std::size_t kMaxStateBytes = 64 * 1024;

// The machine's RunOnce entries are read from its 64-bit view; the operator's hive has one view.
constexpr REGSAM kRunOnceView = KEY_WOW64_64KEY;

SystemError WriteText(HKEY root, const wchar_t* subkey, const wchar_t* name, const Text& text,
                      REGSAM view = 0) {
  HKEY created = nullptr;
  const LSTATUS opened = ::RegCreateKeyExW(root, subkey, 0, nullptr, 0, KEY_SET_VALUE | view,
                                           nullptr, &created, nullptr);
  if (opened != ERROR_SUCCESS) return ErrorOf(static_cast<DWORD>(opened));
  const UniqueRegistryKey key(created);
  const LSTATUS written =
      ::RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
  return ErrorOf(static_cast<DWORD>(written));
}

// Removes the key when nothing is left in it, so that a finished run leaves no trace.
void DeleteKeyIfEmpty(HKEY root, const wchar_t* subkey) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(root, subkey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
    return;
  }
  const UniqueRegistryKey key(opened);
  DWORD subkeys = 0;
  DWORD values = 0;
  if (::RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                         nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
      subkeys == 0 && values == 0) {
    ::RegDeleteKeyW(root, subkey);
  }
}

}  // namespace

std::optional<Text> Win32ResumeStore::Load() const {
  const auto value = ReadRegistryValue(root_, kStateKey, kStateValue, 0, kMaxStateBytes);
  if (!value || value->type != REG_SZ) return std::nullopt;
  return value->FirstString();
}

SystemError Win32ResumeStore::Save(const Text& state) {
  // What Load would refuse is not written either.
  if ((state.size() + 1) * sizeof(char16_t) > kMaxStateBytes) return ErrorOf(ERROR_INVALID_DATA);
  return WriteText(root_, kStateKey, kStateValue, state);
}

Text Win32ResumeStore::EntryProgram(Text& whyNone) {
  switch (scope_) {
    case ResumeScope::Operator:
      return ProgramFile();
    case ResumeScope::MachineWithoutEntry:
      whyNone =
          u"the system's own account has no logon; the deployment tool's next start of the "
          u"same command goes on";
      return {};
    case ResumeScope::Machine:
      break;
  }
  const CachedCopy copy = CacheRunningWizard();
  if (copy.path.empty()) {
    whyNone = Concat({u"the wizard's copy for an administrator's logon cannot be kept: ",
                      copy.error ? copy.error.Describe() : copy.refusal,
                      u"; the deployment tool's next start of the same command goes on"});
  }
  return copy.path;
}

SystemError Win32ResumeStore::AddRunOnce(const Text& commandLine) {
  return WriteText(root_, kRunOnceKey, kRunOnceValue, commandLine, kRunOnceView);
}

void Win32ResumeStore::Clear() {
  ::RegDeleteKeyValueW(root_, kStateKey, kStateValue);
  if (scope_ != ResumeScope::MachineWithoutEntry) {
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(root_, kRunOnceKey, 0, KEY_SET_VALUE | kRunOnceView, &opened) ==
        ERROR_SUCCESS) {
      const UniqueRegistryKey key(opened);
      ::RegDeleteValueW(key.get(), kRunOnceValue);
    }
  }
  if (scope_ == ResumeScope::Machine) RemoveCachedWizard();
  DeleteKeyIfEmpty(root_, kStateKey);
}

Text Win32ResumeStore::Session() {
  return SessionMarker();
}

SystemError Win32ResumeStore::RestartSystem() {
  HANDLE opened = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened)) {
    return LastError();
  }
  const UniqueKernelHandle token(opened);
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (!::LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
    return LastError();
  }
  // It succeeds also when the privilege was not granted; only the last error tells.
  ::SetLastError(ERROR_SUCCESS);
  if (!::AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr) ||
      ::GetLastError() != ERROR_SUCCESS) {
    return LastError();
  }
  if (!::InitiateSystemShutdownExW(nullptr, nullptr, 0, FALSE, TRUE,
                                   SHTDN_REASON_MAJOR_APPLICATION |
                                       SHTDN_REASON_MINOR_INSTALLATION |
                                       SHTDN_REASON_FLAG_PLANNED)) {
    return LastError();
  }
  return {};
}

}  // namespace kelvo::win32

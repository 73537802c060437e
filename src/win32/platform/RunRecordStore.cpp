#include "win32/platform/RunRecordStore.h"

#include <windows.h>

#include "win32/Handles.h"
#include "win32/platform/LastError.h"
#include "win32/platform/Win32RunLog.h"

namespace kelvo::win32 {

namespace {

constexpr wchar_t kKey[] = L"SOFTWARE\\Kelvo\\KelvoInstall";

LSTATUS SetText(HKEY key, const wchar_t* name, const Text& text) {
  return ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
}

}  // namespace

SystemError WriteRunRecord(const RunRecord& record) {
  HKEY created = nullptr;
  const LSTATUS opened =
      ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_64KEY,
                        nullptr, &created, nullptr);
  if (opened != ERROR_SUCCESS) return ErrorOf(static_cast<DWORD>(opened));
  const UniqueRegistryKey key(created);
  const DWORD exitCode = record.exitCode;
  // The state last: a rule that reads it finds the other values of the same run.
  for (const LSTATUS status :
       {::RegSetValueExW(key.get(), L"ExitCode", 0, REG_DWORD,
                         reinterpret_cast<const BYTE*>(&exitCode), sizeof exitCode),
        SetText(key.get(), L"Finished", record.finished), SetText(key.get(), L"Log", record.log),
        SetText(key.get(), L"Version", record.version),
        SetText(key.get(), L"State", record.state)}) {
    if (status != ERROR_SUCCESS) return ErrorOf(static_cast<DWORD>(status));
  }
  return {};
}

void RecordRun(const RunResult& result, int exitCode, const LocalTime& now, RunLog& log) {
  const auto record = MakeRunRecord(result, exitCode, now, log.Path(), ProgramVersion());
  if (!record) return;
  const SystemError error = WriteRunRecord(*record);
  if (error) {
    log.Write(Concat({u"Run record: ", kRunRecordKey, u" not written (", error.Describe(), u")"}),
              LogSeverity::Warning);
    return;
  }
  log.Write(Concat({u"Run record: ", kRunRecordKey, u" State=", record->state}));
}

}  // namespace kelvo::win32

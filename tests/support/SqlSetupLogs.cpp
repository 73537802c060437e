#include "support/SqlSetupLogs.h"

#include <windows.h>

#include <stdexcept>

#include "support/Medium.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {

namespace {

// This 32-bit program sees the 64-bit folder only through the environment.
Text ProgramFiles(bool x64) {
  wchar_t path[MAX_PATH] = {};
  if (::GetEnvironmentVariableW(x64 ? L"ProgramW6432" : L"ProgramFiles", path, MAX_PATH) == 0) {
    throw std::runtime_error("no Program Files folder in the environment");
  }
  return win32::FromWide(path);
}

Text ParentOf(const Text& path) {
  return path.substr(0, path.find_last_of(u'\\'));
}

}  // namespace

SqlSetupLogs::SqlSetupLogs() {
  for (const bool x64 : {true, false}) {
    const Text folder = ProgramFiles(x64) + u"\\Microsoft SQL Server";
    if (!folders_.empty() && folders_.front()->Path() == folder) continue;
    folders_.push_back(std::make_unique<BorrowedFolder>(folder));
  }
}

Text SqlSetupLogs::SummaryPath(bool x64, TextView version) {
  return ProgramFiles(x64) + u"\\Microsoft SQL Server\\" + Text(version) +
         u"\\Setup Bootstrap\\Log\\Summary.txt";
}

void SqlSetupLogs::Plant(const Text& path, std::string_view bytes, int ageSeconds) const {
  CreateFolders(ParentOf(path));
  const win32::UniqueKernelHandle file(::CreateFileW(
      win32::Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file ||
      !::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
    throw std::runtime_error("cannot write " + TextToUtf8(path));
  }
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER stamp{{now.dwLowDateTime, now.dwHighDateTime}};
  stamp.QuadPart -= static_cast<ULONGLONG>(ageSeconds) * 10'000'000;
  const FILETIME when{stamp.LowPart, stamp.HighPart};
  ::SetFileTime(file.get(), nullptr, nullptr, &when);
}

}  // namespace kelvo::test

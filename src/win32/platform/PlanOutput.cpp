#include "win32/platform/PlanOutput.h"

#include <windows.h>

#include <string>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/LastError.h"
#include "win32/platform/WholeFile.h"
#include "wizard/run/OutputTarget.h"
#include "wizard/run/RunOutcome.h"

namespace kelvo::win32 {

namespace {

SystemError WriteBytes(HANDLE handle, const std::string& bytes) {
  DWORD written = 0;
  if (!::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size()) {
    return LastError();
  }
  return {};
}

SystemError WriteToHandle(HANDLE handle, const Text& text) {
  DWORD mode = 0;
  if (::GetConsoleMode(handle, &mode)) {
    const std::wstring_view wide = WideView(text);
    DWORD written = 0;
    if (!::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)) {
      return LastError();
    }
    return {};
  }
  return WriteBytes(handle, TextToUtf8(text));
}

// A program of the window subsystem gets a handle only when its caller passed one on;
// otherwise it writes to the console it was started from.
SystemError WriteStandardStream(DWORD which, const Text& text) {
  const HANDLE inherited = ::GetStdHandle(which);
  if (inherited != nullptr && inherited != INVALID_HANDLE_VALUE) {
    return WriteToHandle(inherited, text);
  }
  if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::GetLastError() != ERROR_ACCESS_DENIED) {
    return LastError();
  }
  const UniqueKernelHandle console(::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                                 FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                                 nullptr));
  if (!console) return LastError();
  return WriteToHandle(console.get(), text);
}

}  // namespace

SystemError WritePlan(const Text& text, const Text& file) {
  if (!file.empty()) return WriteFileBytes(file, "\xEF\xBB\xBF" + TextToUtf8(text));
  return WriteStandardStream(STD_OUTPUT_HANDLE, text);
}

void WriteErrorLine(const Text& text) {
  WriteStandardStream(STD_ERROR_HANDLE, text + u"\r\n");
}

int DeliverPlan(const Text& plan, const Text& planFile, const Text& medium, const FileSystem& files,
                RunLog& log) {
  const auto tell = [&log](const Text& why) {
    log.Write(u"Plan: " + why);
    WriteErrorLine(u"KelvoInstall /plan: " + why);
  };
  if (!planFile.empty()) {
    const Text refusal = OutputTargetRefusal(planFile, medium, files);
    if (!refusal.empty()) {
      tell(refusal + u"; nothing written");
      return exit_code::kBadSwitch;
    }
  }
  const SystemError error = WritePlan(plan, planFile);
  if (!error) return exit_code::kSuccess;
  tell(Concat({planFile.empty() ? TextView(u"standard output") : planFile, u" cannot be written (",
               error.Describe(), u")"}));
  return exit_code::kFailed;
}

}  // namespace kelvo::win32

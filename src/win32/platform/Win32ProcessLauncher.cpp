#include "win32/platform/Win32ProcessLauncher.h"

#include <shellapi.h>

#include "win32/Handles.h"
#include "win32/platform/MessagePump.h"
#include "win32/platform/ShellFunctions.h"

namespace kelvo::win32 {

namespace {

const wchar_t* WideOrNull(const Text& text) {
  return text.empty() ? nullptr : Wide(text);
}

}  // namespace

int ShellErrorFromSystemError(DWORD systemError) {
  switch (systemError) {
    case ERROR_FILE_NOT_FOUND:
      return SE_ERR_FNF;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
      return SE_ERR_PNF;
    case ERROR_ACCESS_DENIED:
      return SE_ERR_ACCESSDENIED;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return SE_ERR_OOM;
    case ERROR_SHARING_VIOLATION:
      return SE_ERR_SHARE;
    case ERROR_NO_ASSOCIATION:
      return SE_ERR_NOASSOC;
    case ERROR_DDE_FAIL:
      return SE_ERR_DDEFAIL;
    case ERROR_DLL_NOT_FOUND:
      return SE_ERR_DLLNOTFOUND;
    case ERROR_SUCCESS:
      return ERROR_INVALID_FUNCTION;  // failed without a reason: still a failure
    default:
      // No shell code fits (a broken program file, a cancelled start): the system's own code
      // tells the operator more than any guess.
      return static_cast<int>(systemError);
  }
}

LaunchResult Win32ProcessLauncher::Launch(const LaunchRequest& request) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // The wizard reports every failure itself; the shell's own error box would say it twice.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.hwnd = owner_;
  info.lpVerb = L"open";
  info.lpFile = Wide(request.file);
  info.lpParameters = WideOrNull(request.parameters);
  info.lpDirectory = WideOrNull(request.directory);
  info.nShow = SW_SHOW;
  const bool started = shell::Execute(info);
  const DWORD systemError = started ? ERROR_SUCCESS : ::GetLastError();
  const UniqueKernelHandle process(info.hProcess);

  LaunchResult result;
  const auto instance = reinterpret_cast<INT_PTR>(info.hInstApp);
  if (instance >= 1 && instance <= SE_ERR_DLLNOTFOUND) {
    result.shellError = static_cast<int>(instance);
  } else if (!started) {
    result.shellError = ShellErrorFromSystemError(systemError);
  } else if (request.wait && process) {
    WaitPumping(process.get());
    DWORD exitCode = 0;
    if (::GetExitCodeProcess(process.get(), &exitCode)) result.exitCode = exitCode;
  }
  return result;
}

}  // namespace kelvo::win32

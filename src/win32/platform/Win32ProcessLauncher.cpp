#include "win32/platform/Win32ProcessLauncher.h"

#include <shellapi.h>

#include <optional>
#include <string>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"
#include "win32/platform/MessagePump.h"
#include "win32/platform/ShellFunctions.h"
#include "win32/platform/Win32FileSystem.h"

namespace kelvo::win32 {

namespace {

// The shell takes the program's path only below MAX_PATH, and a working directory only when it
// still has room for its closing backslash.
constexpr std::size_t kLongestProgramPath = MAX_PATH - 1;
constexpr std::size_t kLongestDirectory = MAX_PATH - 2;

Text ShortPathForm(const Text& path) {
  const Text literal = LongPathForm(path);
  Text shortForm =
      TextFromBuffer(BufferAnswer::LengthOrNeededSize, [&literal](wchar_t* buffer, DWORD size) {
        return ::GetShortPathNameW(Wide(literal), buffer, size);
      }).value_or(Text());
  if (shortForm.starts_with(u"\\\\?\\UNC\\")) return u"\\\\" + shortForm.substr(8);
  if (shortForm.starts_with(u"\\\\?\\")) return shortForm.substr(4);
  return shortForm;
}

// The path itself when it fits, else its short-name form where the volume keeps one.
std::optional<Text> StartableForm(const Text& path, std::size_t longest) {
  if (path.size() <= longest) return path;
  Text shortForm = ShortPathForm(path);
  if (shortForm.empty() || shortForm.size() > longest) return std::nullopt;
  return shortForm;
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
  const auto file = StartableForm(request.file, kLongestProgramPath);
  const auto directory = request.directory.empty()
                             ? std::optional<Text>(Text())
                             : StartableForm(request.directory, kLongestDirectory);
  if (!file || !directory) return {.shellError = SE_ERR_FNF, .exitCode = {}, .pathTooLong = true};
  // Where the short form is not resolved (Wine resolves it back to the long path), the start fails
  // for the path's length, not for a missing file.
  const bool shortened = *file != request.file || *directory != request.directory;

  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // The wizard reports every failure itself; the shell's own error box would say it twice.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.hwnd = owner_;
  info.lpVerb = L"open";
  info.lpFile = Wide(*file);
  info.lpParameters = WideOrNull(request.parameters);
  info.lpDirectory = WideOrNull(*directory);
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
  }
  if (result.shellError != 0) {
    result.pathTooLong = shortened;
  } else if (request.wait && process) {
    WaitPumping(process.get());
    DWORD exitCode = 0;
    if (::GetExitCodeProcess(process.get(), &exitCode)) result.exitCode = exitCode;
  }
  return result;
}

}  // namespace kelvo::win32

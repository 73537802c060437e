#include "win32/platform/Win32ProcessLauncher.h"

#include <shellapi.h>

#include <optional>
#include <string>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"
#include "win32/platform/LastError.h"
#include "win32/platform/MessagePump.h"
#include "win32/platform/ShellFunctions.h"
#include "win32/platform/StepJob.h"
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

DWORD StartError(DWORD lastError, INT_PTR instanceResult) {
  if (lastError != ERROR_SUCCESS) return lastError;
  switch (instanceResult) {
    case SE_ERR_FNF:
      return ERROR_FILE_NOT_FOUND;
    case SE_ERR_PNF:
      return ERROR_PATH_NOT_FOUND;
    case SE_ERR_ACCESSDENIED:
      return ERROR_ACCESS_DENIED;
    case SE_ERR_OOM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case SE_ERR_SHARE:
      return ERROR_SHARING_VIOLATION;
    case SE_ERR_ASSOCINCOMPLETE:
    case SE_ERR_NOASSOC:
      return ERROR_NO_ASSOCIATION;
    case SE_ERR_DDETIMEOUT:
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDEBUSY:
      return ERROR_DDE_FAIL;
    case SE_ERR_DLLNOTFOUND:
      return ERROR_DLL_NOT_FOUND;
    default:
      // Failed without a reason: still a failure.
      return ERROR_INVALID_FUNCTION;
  }
}

LaunchResult Win32ProcessLauncher::Launch(const LaunchRequest& request) {
  const auto file = StartableForm(request.file, kLongestProgramPath);
  const auto directory = request.directory.empty()
                             ? std::optional<Text>(Text())
                             : StartableForm(request.directory, kLongestDirectory);
  if (!file || !directory) {
    return {.error = ErrorOf(ERROR_FILENAME_EXCED_RANGE), .exitCode = {}, .pathTooLong = true};
  }
  // Where the short form is not resolved (Wine resolves it back to the long path), the start fails
  // for the path's length, not for a missing file.
  const bool shortened = *file != request.file || *directory != request.directory;

  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // The wizard reports every failure itself; the shell's own error box would say it twice.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI |
               (request.unattended ? SEE_MASK_NOZONECHECKS : 0);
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
  if (!started || (instance >= 1 && instance <= SE_ERR_DLLNOTFOUND)) {
    result.error = ErrorOf(StartError(started ? ERROR_SUCCESS : systemError, instance));
    // Some of the system's texts name the file as "%1".
    for (auto at = result.error.message.find(u"%1"); at != Text::npos;
         at = result.error.message.find(u"%1", at + request.file.size())) {
      result.error.message.replace(at, 2, request.file);
    }
  }
  if (result.error) {
    result.pathTooLong = shortened;
  } else if (request.wait && process) {
    // The shell cannot start a process suspended: it joins the job at once after its start.
    StepJob job;
    result.childrenUnwatched = job.Hold(process.get());
    WaitPumping(process.get());
    DWORD exitCode = 0;
    if (::GetExitCodeProcess(process.get(), &exitCode)) result.exitCode = exitCode;
    result.childrenOutlivedMs = job.WaitForTheRest();
  }
  return result;
}

}  // namespace kelvo::win32

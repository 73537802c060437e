#include "win32/platform/Win32RunLog.h"

#include <cstdlib>

#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"
#include "win32/platform/LastError.h"
#include "win32/platform/ModuleVersion.h"
#include "win32/platform/SystemFunction.h"
#include "win32/platform/Win32FileSystem.h"
#include "win32/platform/Win32SystemInfo.h"

namespace kelvo::win32 {

SystemError Win32LogFile::Create(const Text& path, Existing existing) {
  // Others may read the log while the run writes it. The temp folder may lie beyond MAX_PATH.
  // A device name (NUL, COM1) is no log file.
  file_.reset(::CreateFileW(Wide(LongPathForm(path)), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            existing == Existing::Replace ? CREATE_ALWAYS : CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file_) return LastError();
  if (::GetFileType(file_.get()) != FILE_TYPE_DISK) {
    file_.reset();
    return ErrorOf(ERROR_BAD_DEVICE);
  }
  return {};
}

void Win32LogFile::Append(std::string_view bytes) {
  if (!file_) return;
  DWORD written = 0;
  ::WriteFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

LocalTime Win32Clock::Now() const {
  SYSTEMTIME t{};
  ::GetLocalTime(&t);
  TIME_ZONE_INFORMATION zone{};
  const DWORD kind = ::GetTimeZoneInformation(&zone);
  const LONG bias = zone.Bias + (kind == TIME_ZONE_ID_DAYLIGHT   ? zone.DaylightBias
                                 : kind == TIME_ZONE_ID_STANDARD ? zone.StandardBias
                                                                 : 0);
  return {t.wYear,   t.wMonth,  t.wDay,          t.wHour,
          t.wMinute, t.wSecond, t.wMilliseconds, static_cast<int>(bias)};
}

Text TempFolder() {
  Text folder = TextFromBuffer(BufferAnswer::LengthOrNeededSize, [](wchar_t* buffer, DWORD size) {
                  return ::GetTempPathW(size, buffer);
                }).value_or(Text());
  if (!folder.empty() && folder.back() == u'\\') folder.pop_back();
  return folder;
}

Text WindowsDescription() {
  // GetVersionEx reports what the manifest declares; ntdll tells the truth.
  using RtlGetVersion = LONG WINAPI(OSVERSIONINFOW*);
  const auto getVersion = SystemFunction<RtlGetVersion>(L"ntdll.dll", "RtlGetVersion");
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  Text text = u"Windows";
  if (getVersion != nullptr && getVersion(&info) == 0) {
    text += Concat({u" ", DecimalText(info.dwMajorVersion), u".", DecimalText(info.dwMinorVersion),
                    u".", DecimalText(info.dwBuildNumber)});
  }
  return text + (Win32SystemInfo().Is64BitWindows() ? u", 64-bit" : u", 32-bit");
}

Text ProgramVersion() {
  return ModuleFileVersion(::GetModuleHandleW(nullptr));
}

Text CurrentDirectory() {
  return TextFromBuffer(
             BufferAnswer::LengthOrNeededSize,
             [](wchar_t* buffer, DWORD size) { return ::GetCurrentDirectoryW(size, buffer); })
      .value_or(Text());
}

std::vector<Text> CommandLineArguments() {
  // The C run time has split the line already, by the same rules; asking shell32 would load it
  // and its dependencies at every start.
  std::vector<Text> arguments;
  for (int i = 1; __wargv != nullptr && i < __argc; ++i) arguments.push_back(FromWide(__wargv[i]));
  return arguments;
}

}  // namespace kelvo::win32

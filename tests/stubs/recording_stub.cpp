// Stand-in for the programs the wizard starts. It records how it was started into the file
// named by KELVO_STUB_LOG, may run for a while and exits with a chosen code. It opens no window.
// As the SQL installer does, it can leave a summary before it exits: KELVO_STUB_<BASENAME>_SUMMARY
// (or KELVO_STUB_SUMMARY) names a file whose bytes it writes, fresh, as
// <Program Files>\Microsoft SQL Server\160\Setup Bootstrap\Log\Summary.txt, below the 64-bit
// Program Files folder for a program whose name holds "X64".
//
// As a bootstrapper does, it can start its real installer and end at once:
// KELVO_STUB_<BASENAME>_CHILD_MS starts a copy of itself with /stub-child, which runs that many
// milliseconds, records itself as every run does and exits with 0.
//
// One record per run, appended in one write, UTF-8, ended by an empty line:
//   program=<own full path>      directory=<working directory>   commandLine=<raw command line>
//   arg=<argv[i]> (one line per argument, argv[0] first)
//   start=<FILETIME ticks>       end=<FILETIME ticks>            exitCode=<decimal>
// '%', control characters and DEL in values are written as %XX.
#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <string>

#include "win32/Handles.h"

namespace {

using kelvo::win32::UniqueKernelHandle;

std::uint64_t Now() {
  FILETIME time;
  ::GetSystemTimeAsFileTime(&time);
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

std::wstring ProgramPath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length < size) return buffer.substr(0, length);
    buffer.resize(buffer.size() * 2);
  }
}

std::wstring CurrentDirectory() {
  const DWORD needed = ::GetCurrentDirectoryW(0, nullptr);
  std::wstring buffer(needed, L'\0');
  const DWORD length = ::GetCurrentDirectoryW(needed, buffer.data());
  return buffer.substr(0, length);
}

std::optional<std::wstring> Environment(const std::wstring& name) {
  const DWORD needed = ::GetEnvironmentVariableW(name.c_str(), nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::wstring buffer(needed, L'\0');
  const DWORD length = ::GetEnvironmentVariableW(name.c_str(), buffer.data(), needed);
  return buffer.substr(0, length);
}

// "SETUP" for "...\Setup.exe": the upper-case file name without ".exe".
std::wstring Basename(const std::wstring& path) {
  std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
  if (name.size() > 4 && ::lstrcmpiW(name.c_str() + name.size() - 4, L".exe") == 0) {
    name.resize(name.size() - 4);
  }
  for (auto& c : name) c = static_cast<wchar_t>(std::towupper(c));
  return name;
}

// The per-program variable KELVO_STUB_<BASENAME>_<what>, else KELVO_STUB_<what>.
std::optional<std::wstring> TextSetting(const std::wstring& basename, const std::wstring& what) {
  auto text = Environment(L"KELVO_STUB_" + basename + L"_" + what);
  if (!text) text = Environment(L"KELVO_STUB_" + what);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

std::optional<std::uint32_t> Setting(const std::wstring& basename, const std::wstring& what) {
  const auto text = TextSetting(basename, what);
  if (!text) return std::nullopt;
  wchar_t* end = nullptr;
  const unsigned long value = std::wcstoul(text->c_str(), &end, 0);  // decimal or 0x hex
  if (end == text->c_str()) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int needed =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(needed), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), needed, nullptr, nullptr);
  return out;
}

std::string Line(const char* key, const std::wstring& value) {
  std::string line = std::string(key) + '=';
  for (const char c : Utf8(value)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || byte == '%') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      line += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
    } else {
      line += c;
    }
  }
  return line + '\n';
}

std::string Line(const char* key, std::uint64_t value) {
  return std::string(key) + '=' + std::to_string(value) + '\n';
}

void Append(const std::wstring& logPath, const std::string& record) {
  // Programs started without waiting may end at the same time: retry while another holds it.
  for (int attempt = 0; attempt < 200; ++attempt) {
    const UniqueKernelHandle file(::CreateFileW(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                nullptr));
    if (file) {
      DWORD written = 0;
      ::WriteFile(file.get(), record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
      return;
    }
    if (::GetLastError() != ERROR_SHARING_VIOLATION) return;
    ::Sleep(10);
  }
}

std::string ReadAll(const std::wstring& path) {
  const UniqueKernelHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  std::string bytes;
  char buffer[65536];
  DWORD read = 0;
  while (file && ::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    bytes.append(buffer, read);
  }
  return bytes;
}

// Where the SQL installer of this name keeps its summary; the folders are made.
std::wstring SummaryPath(const std::wstring& basename) {
  const bool x64 = basename.find(L"X64") != std::wstring::npos;
  std::wstring path = Environment(x64 ? L"ProgramW6432" : L"ProgramFiles")
                          .value_or(Environment(L"ProgramFiles").value_or(L"C:\\Program Files"));
  for (const wchar_t* folder : {L"Microsoft SQL Server", L"160", L"Setup Bootstrap", L"Log"}) {
    path += L"\\";
    path += folder;
    ::CreateDirectoryW(path.c_str(), nullptr);
  }
  return path + L"\\Summary.txt";
}

// Written anew, so that it carries the time of this run as the installer's own would.
void WriteSummary(const std::wstring& source, const std::wstring& basename) {
  const std::string bytes = ReadAll(source);
  const UniqueKernelHandle file(::CreateFileW(SummaryPath(basename).c_str(), GENERIC_WRITE, 0,
                                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                              nullptr));
  DWORD written = 0;
  if (file)
    ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// Started without waiting; the handles are closed at once, as a bootstrapper's would be.
void StartChild(const std::wstring& program) {
  std::wstring commandLine = L"\"" + program + L"\" /stub-child";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &info)) {
    ::CloseHandle(info.hThread);
    ::CloseHandle(info.hProcess);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const std::uint64_t start = Now();
  const std::wstring program = ProgramPath();
  const std::wstring basename = Basename(program);
  const bool child = std::wcsstr(::GetCommandLineW(), L" /stub-child") != nullptr;
  const std::uint32_t exitCode = child ? 0 : Setting(basename, L"EXIT").value_or(0);
  const auto childMs = Setting(basename, L"CHILD_MS");
  if (child) {
    ::Sleep(childMs.value_or(0));
  } else {
    if (childMs) StartChild(program);
    if (const auto sleep = Setting(basename, L"SLEEP_MS")) ::Sleep(*sleep);
    if (const auto summary = TextSetting(basename, L"SUMMARY")) WriteSummary(*summary, basename);
  }

  if (const auto logPath = Environment(L"KELVO_STUB_LOG")) {
    const wchar_t* commandLine = ::GetCommandLineW();
    std::string record = Line("program", program) + Line("directory", CurrentDirectory()) +
                         Line("commandLine", commandLine);
    int count = 0;
    if (wchar_t** args = ::CommandLineToArgvW(commandLine, &count)) {
      for (int i = 0; i < count; ++i) record += Line("arg", args[i]);
      ::LocalFree(args);
    }
    record += Line("start", start) + Line("end", Now()) + Line("exitCode", exitCode) + '\n';
    Append(*logPath, record);
  }
  ::ExitProcess(exitCode);
}

#include "support/StubLog.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/ProgramFolder.h"

namespace kelvo::test {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  throw std::runtime_error("stub log: bad escape");
}

Text Unescape(std::string_view value) {
  std::string bytes;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%') {
      bytes += value[i];
      continue;
    }
    if (i + 2 >= value.size()) throw std::runtime_error("stub log: cut escape");
    bytes += static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
    i += 2;
  }
  bool valid = true;
  Text text = Utf8ToText(bytes, &valid);
  if (!valid) throw std::runtime_error("stub log: invalid UTF-8");
  return text;
}

std::uint64_t Number(std::string_view value) {
  if (value.empty()) throw std::runtime_error("stub log: empty number");
  std::uint64_t number = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') throw std::runtime_error("stub log: bad number");
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return number;
}

void Check(const StubRecord& record) {
  if (record.program.empty() || record.start == 0 || record.end == 0) {
    throw std::runtime_error("stub log: incomplete record");
  }
}

void Take(StubRecord& record, std::string_view key, std::string_view value) {
  if (key == "program") {
    record.program = Unescape(value);
  } else if (key == "directory") {
    record.directory = Unescape(value);
  } else if (key == "commandLine") {
    record.commandLine = Unescape(value);
  } else if (key == "arg") {
    record.args.push_back(Unescape(value));
  } else if (key == "start") {
    record.start = Number(value);
  } else if (key == "end") {
    record.end = Number(value);
  } else if (key == "exitCode") {
    record.exitCode = static_cast<std::uint32_t>(Number(value));
  } else {
    throw std::runtime_error("stub log: unknown key " + std::string(key));
  }
}

}  // namespace

Text StubRecord::ProgramName() const {
  const auto slash = program.find_last_of(u"\\/");
  return slash == Text::npos ? program : program.substr(slash + 1);
}

std::vector<Text> StubRecord::Parameters() const {
  return args.empty() ? std::vector<Text>() : std::vector<Text>(args.begin() + 1, args.end());
}

std::vector<StubRecord> ParseStubLog(std::string_view utf8) {
  std::vector<StubRecord> records;
  std::optional<StubRecord> open;
  while (!utf8.empty()) {
    const auto newline = utf8.find('\n');
    if (newline == std::string_view::npos) throw std::runtime_error("stub log: cut line");
    const std::string_view line = utf8.substr(0, newline);
    utf8.remove_prefix(newline + 1);
    if (line.empty()) {
      if (!open) throw std::runtime_error("stub log: empty record");
      Check(*open);
      records.push_back(std::move(*open));
      open.reset();
      continue;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) throw std::runtime_error("stub log: line without =");
    if (!open) open.emplace();
    Take(*open, line.substr(0, equals), line.substr(equals + 1));
  }
  if (open) throw std::runtime_error("stub log: unfinished record");
  return records;
}

std::vector<StubRecord> ReadStubLog(const Text& path) {
  const win32::UniqueKernelHandle file(
      ::CreateFileW(win32::Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    if (::GetLastError() == ERROR_FILE_NOT_FOUND) return {};
    throw std::runtime_error("stub log: cannot open");
  }
  std::string content;
  char chunk[4096];
  DWORD read = 0;
  while (::ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0) {
    content.append(chunk, read);
  }
  return ParseStubLog(content);
}

Text StubFolder() {
  const Text tests = win32::ProgramFolder();
  return tests.substr(0, tests.find_last_of(u'\\')) + u"\\bin\\stubs";
}

std::uint64_t FileTimeNow() {
  FILETIME time;
  ::GetSystemTimeAsFileTime(&time);
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

}  // namespace kelvo::test

#pragma once
// Reading what the stub programs (tests/stubs) recorded about each of their runs.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace kelvo::test {

struct StubRecord {
  Text program;             // the stub's own full path
  Text directory;           // its working directory
  Text commandLine;         // the raw command line (GetCommandLineW)
  std::vector<Text> args;   // CommandLineToArgvW of it, argv[0] first
  std::uint64_t start = 0;  // FILETIME ticks (100 ns, UTC) when it started ...
  std::uint64_t end = 0;    // ... and just before it ended
  std::uint32_t exitCode = 0;

  // The program's file name, e.g. u"Setup.exe".
  Text ProgramName() const;
  // The arguments after argv[0].
  std::vector<Text> Parameters() const;
};

// Parses a whole log; throws std::runtime_error on a line it does not understand or a record
// that lacks its program or times.
std::vector<StubRecord> ParseStubLog(std::string_view utf8);

// Reads and parses the log file; a missing file is an empty log.
std::vector<StubRecord> ReadStubLog(const Text& path);

// The folder the build puts the stub programs in (bin\stubs beside the tests folder).
Text StubFolder();

// The current time in FILETIME ticks, to compare with a record's times.
std::uint64_t FileTimeNow();

}  // namespace kelvo::test

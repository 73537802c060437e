#pragma once
// The run log's file and clock on Windows, and what its header says about the machine.
#include <vector>

#include "platform/RunLogFile.h"
#include "win32/Handles.h"

namespace kelvo::win32 {

class Win32LogFile final : public LogFile {
 public:
  SystemError Create(const Text& path, Existing existing) override;
  void Append(std::string_view bytes) override;

 private:
  UniqueKernelHandle file_;
};

class Win32Clock final : public Clock {
 public:
  LocalTime Now() const override;
};

// The folder for temporary files (%TEMP%), without a trailing backslash.
Text TempFolder();
// "Windows <major>.<minor>.<build>, 64-bit" (or 32-bit): the real version, not the one
// compatibility shims report.
Text WindowsDescription();
// The program file's version from its version resource.
Text ProgramVersion();
Text CurrentDirectory();
// The program's arguments after its own name, split by the usual argument rules.
std::vector<Text> CommandLineArguments();

}  // namespace kelvo::win32

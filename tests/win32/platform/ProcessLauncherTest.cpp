// Starting the stub programs through the shell: what arrives in the child, exit codes, waiting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>
// windows.h first
#include <shellapi.h>

#include <filesystem>
#include <iostream>

#include "PlatformFixtures.h"
#include "support/StubLog.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/Win32ProcessLauncher.h"

namespace kelvo::win32 {
namespace {

using test::StubRecord;

// FILETIME counts 100-nanosecond ticks, so a millisecond is 10,000 of them; FileTimeNow and the
// stub record's times are compared in this unit.
constexpr std::uint64_t kTicksPerMillisecond = 10'000;

class ProcessLauncherTest : public ::testing::Test {
 protected:
  // The record of the one run so far; fails the test when there is none or more.
  StubRecord OnlyRecord() const {
    // Reads every record the stubs appended to this test's log.
    const auto records = test::ReadStubLog(log);
    if (records.size() != 1) {
      ADD_FAILURE() << "stub records: " << records.size();
      return {};
    }
    return records.front();
  }

  // The stub runs on after a start without waiting: wait for its record, without a test verdict
  // depending on how long that takes.
  StubRecord AwaitRecord() const {
    // 6000 tries of 10 ms give about a minute before the test fails.
    for (int i = 0; i < 6000; ++i) {
      const auto records = test::ReadStubLog(log);
      if (!records.empty()) return records.front();
      ::Sleep(10);
    }
    ADD_FAILURE() << "the stub never wrote its record";
    return {};
  }

  // Each run starts Setup.exe from the stub folder, waiting unless told not to.
  LaunchResult Start(const Text& parameters, bool wait = true) {
    return launcher.Launch({u"Setup.exe", parameters, test::StubFolder(), wait});
  }

  test::TempFolder temp;
  Text log = temp / u"stub.log";
  // Every stub writes to this test's log, and the empty values remove outside sleep and exit
  // settings so none delays a stub or changes its exit code.
  test::ScopedEnvironment logVariable{u"KELVO_STUB_LOG", log};
  test::ScopedEnvironment noSleep{u"KELVO_STUB_SLEEP_MS", u""};
  test::ScopedEnvironment noExit{u"KELVO_STUB_EXIT", u""};
  Win32ProcessLauncher launcher;
};

TEST_F(ProcessLauncherTest, ParametersArriveInTheChildsArgvExactly) {
  struct Case {
    Text parameters;
    std::vector<Text> argv;
  };
  // Each case is one command line and the argv the child splits it into: quotes group spaces, a
  // doubled backslash before a closing quote gives one backslash, an unquoted trailing backslash
  // stays, and "" is an empty argument.
  const Case cases[] = {
      {u"", {}},
      {u"/U=Admin /P=vonka", {u"/U=Admin", u"/P=vonka"}},
      {u"\"C:\\Data Base\" /X", {u"C:\\Data Base", u"/X"}},
      {u"\"C:\\Data Base\\\\\" next", {u"C:\\Data Base\\", u"next"}},
      {u"C:\\Data Base\\", {u"C:\\Data", u"Base\\"}},
      {u"\"D:\\Datenbänke Grüße\\ÄÖÜß€\"", {u"D:\\Datenbänke Grüße\\ÄÖÜß€"}},
      {u"\"say \\\"hi\\\"\" \"\"", {u"say \"hi\"", u""}},
      {u"/SQLSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" /TCPENABLED=1",
       {u"/SQLSVCACCOUNT=NT AUTHORITY\\SYSTEM", u"/TCPENABLED=1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.parameters));
    ::DeleteFileW(Wide(log));
    const LaunchResult result = Start(c.parameters);
    EXPECT_FALSE(result.error) << TextToUtf8(result.error.Describe());
    const StubRecord record = OnlyRecord();
    EXPECT_EQ(record.ProgramName(), u"Setup.exe");
    EXPECT_EQ(record.directory, test::StubFolder());
    EXPECT_THAT(record.Parameters(), ::testing::ElementsAreArray(c.argv));
  }
}

TEST_F(ProcessLauncherTest, BareProgramIsFoundInARelativeWorkingDirectory) {
  const Text stubs = test::StubFolder();
  const auto slash = stubs.find_last_of(u'\\');
  // The current folder becomes the stub folder's parent and the working directory is given
  // relative to it, so the bare name must be found in that relative folder, as the full path in
  // the record shows.
  test::ScopedCurrentDirectory medium(stubs.substr(0, slash));
  const LaunchResult result =
      launcher.Launch({u"KelvoConfig.exe", u"/U=Admin", stubs.substr(slash + 1), true});
  EXPECT_FALSE(result.error) << TextToUtf8(result.error.Describe());
  const StubRecord record = OnlyRecord();
  EXPECT_EQ(record.program, stubs + u"\\KelvoConfig.exe");
  EXPECT_EQ(record.directory, stubs);
}

TEST_F(ProcessLauncherTest, ReadsTheExitCodeAfterTheWait) {
  struct Case {
    Text setting;
    std::uint32_t code;
  };
  const Case cases[] = {
      {u"0", 0}, {u"1", 1}, {u"1603", 1603}, {u"3010", 3010}, {u"0xC0000005", 0xC0000005u}};
  // The program's own variable must win over this general one set to 77.
  test::ScopedEnvironment otherPrograms(u"KELVO_STUB_EXIT", u"77");  // the program's own wins
  for (const auto& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.setting));
    test::ScopedEnvironment exit(u"KELVO_STUB_SETUP_EXIT", c.setting);
    const LaunchResult result = Start(u"");
    EXPECT_FALSE(result.error) << TextToUtf8(result.error.Describe());
    EXPECT_EQ(result.exitCode, c.code);
  }
}

TEST_F(ProcessLauncherTest, WaitReturnsOnlyAfterTheProgramEnded) {
  test::ScopedEnvironment sleep(u"KELVO_STUB_SETUP_SLEEP_MS", u"1500");
  const LaunchResult result = Start(u"", true);
  const std::uint64_t returned = test::FileTimeNow();
  EXPECT_EQ(result.exitCode, 0u);
  const StubRecord record = OnlyRecord();
  // The stub ran at least 1500 ms and ended no later than Launch returned.
  EXPECT_GE(record.end - record.start, 1500 * kTicksPerMillisecond);
  EXPECT_LE(record.end, returned);
}

TEST_F(ProcessLauncherTest, WithoutWaitReturnsWhileTheProgramRuns) {
  test::ScopedEnvironment sleep(u"KELVO_STUB_SETUP_SLEEP_MS", u"1500");
  const LaunchResult result = Start(u"", false);
  const std::uint64_t returned = test::FileTimeNow();
  EXPECT_FALSE(result.error) << TextToUtf8(result.error.Describe());
  EXPECT_FALSE(result.exitCode.has_value());
  const StubRecord record = AwaitRecord();
  // The stub ended after Launch returned, so Launch did not wait.
  EXPECT_GT(record.end, returned);
}

// The system's own error number and message, never the shell's older codes mixed with them.
TEST_F(ProcessLauncherTest, AProgramThatCannotStartGivesTheSystemsErrorAndMessage) {
  // Two files that exist but cannot be started: one empty, one of plain text.
  for (const auto& [name, content] :
       {std::pair{Text(u"Empty.exe"), std::string()},
        std::pair{Text(u"Junk.exe"), std::string("not a program\r\n")}}) {
    const UniqueKernelHandle file(::CreateFileW(Wide(temp / name), GENERIC_WRITE, 0, nullptr,
                                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    ::WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  }
  // Each program fails whether or not Launch waits: an error with a message and no exit code, and
  // for the missing file error 2, ERROR_FILE_NOT_FOUND.
  for (const Text& program : {temp / u"Missing.exe", temp / u"Empty.exe", temp / u"Junk.exe"}) {
    for (const bool wait : {true, false}) {
      const LaunchResult result = launcher.Launch({program, u"", temp.path(), wait});
      EXPECT_TRUE(result.error) << TextToUtf8(program);
      EXPECT_FALSE(result.error.message.empty()) << result.error.code;
      EXPECT_FALSE(result.exitCode.has_value());
      if (program.ends_with(u"Missing.exe")) {
        EXPECT_EQ(result.error.code, 2u);
      }
    }
  }
  // No stub ran in any of these cases.
  EXPECT_TRUE(test::ReadStubLog(log).empty());
}

// Past the shell's limits a program starts by its short-name form; where there is none, or the
// system cannot start by it (Wine 8 cannot), the result says the path is too long.
TEST_F(ProcessLauncherTest, DeepProgramsStartByTheirShortNamesOrReportThePathTooLong) {
  // Names of 60 'd' characters get shortened forms; names of 8 are their own short names, so that
  // path has no shorter form.
  const struct {
    std::size_t folderNames;  // 8: each name is its own short name
    bool mayStart;
  } cases[] = {{60, true}, {8, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folderNames);
    Text folder = temp / (c.mayStart ? u"long" : u"short");
    ASSERT_TRUE(::CreateDirectoryW(Wide(folder), nullptr));
    // Adds folders until the path passes 250, created through the long form; the program name then
    // takes the full path past MAX_PATH.
    while (folder.size() < 250) {
      folder += u"\\" + Text(c.folderNames, u'd');
      ASSERT_TRUE(::CreateDirectoryW(Wide(u"\\\\?\\" + folder), nullptr));
    }
    const Text program = folder + u"\\SQLEXPR_x64_DEU.exe";
    ASSERT_TRUE(
        ::CopyFileW(Wide(test::StubFolder() + u"\\Setup.exe"), Wide(u"\\\\?\\" + program), FALSE));
    ASSERT_GT(program.size(), std::size_t{MAX_PATH});

    const LaunchResult result = launcher.Launch({program, u"/A=1", folder, true});

    std::cout << "program path of " << program.size() << " characters, names of " << c.folderNames
              << ": " << (result.pathTooLong ? "too long" : "started") << "\n";
    // Where short names exist either outcome is allowed, but a path too long must come with an
    // error and no stub run; the 8-character case must never start.
    if (result.pathTooLong || !c.mayStart) {
      EXPECT_TRUE(result.pathTooLong);
      EXPECT_TRUE(result.error);
      EXPECT_TRUE(test::ReadStubLog(log).empty());
      continue;
    }
    EXPECT_FALSE(result.error) << TextToUtf8(result.error.Describe());
    const StubRecord record = OnlyRecord();
    EXPECT_EQ(record.Parameters(), std::vector<Text>{u"/A=1"});
    // The log is removed so the next case finds it empty.
    std::filesystem::remove(std::filesystem::path(Wide(log)));
  }
}

// A nonzero last error is kept as it is; otherwise the shell's SE_ERR_ codes map to system errors,
// and with neither the result is ERROR_INVALID_FUNCTION, never success.
TEST(StartErrorTest, TheShellsCodesBecomeTheSystemsAndFailuresNeverReadAsSuccess) {
  struct Case {
    DWORD lastError;
    INT_PTR instance;
    DWORD error;
  };
  const Case cases[] = {
      {ERROR_BAD_EXE_FORMAT, 0, ERROR_BAD_EXE_FORMAT},
      {ERROR_SUCCESS, SE_ERR_FNF, ERROR_FILE_NOT_FOUND},
      {ERROR_SUCCESS, SE_ERR_SHARE, ERROR_SHARING_VIOLATION},
      {ERROR_SUCCESS, SE_ERR_NOASSOC, ERROR_NO_ASSOCIATION},
      {ERROR_SUCCESS, SE_ERR_DLLNOTFOUND, ERROR_DLL_NOT_FOUND},
      {ERROR_SUCCESS, 0, ERROR_INVALID_FUNCTION},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartError(c.lastError, c.instance), c.error) << c.lastError << " " << c.instance;
  }
}

}  // namespace
}  // namespace kelvo::win32

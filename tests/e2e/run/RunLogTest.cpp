// The run log as support reads it after a good and a failing run.
#include <windows.h>

#include <gtest/gtest.h>

#include "e2e/run/RunFixture.h"
#include "support/SqlSetupLogs.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

void ExpectHolds(const std::string& log, std::initializer_list<std::string> entries) {
  for (const std::string& entry : entries) {
    EXPECT_NE(log.find(entry), std::string::npos) << "missing: " << entry << "\nin:\n" << log;
  }
}

std::string Utf8(const Text& text) {
  return TextToUtf8(text);
}

TEST(RunLogFile, AGoodRunFromStartToExitCodeWithoutPasswords) {
  Medium medium;
  AddInstallers(medium);
  medium.WriteFile(
      u"KelvoInstall.ini",
      "[SqlServer]\r\nSaPassword=Geh eim\"1\r\n[Configuration]\r\nPassword=vonka2\r\n");
  SwitchedRun run(medium, u"/quiet /datadir=%M%\\Daten /log=%M%\\run.log");
  ASSERT_EQ(run.WaitForEnd(), 0u);

  const std::string log = ReadBytes(medium / u"run.log");
  EXPECT_EQ(log.substr(0, 3), "\xEF\xBB\xBF");
  const std::string m = Utf8(medium.Path());
  ExpectHolds(
      log,
      {"  Kelvo-Installation 1.2.15.112\r\n", "  System: Windows ", "-bit\r\n",
       "  Medium: " + m + "\r\n", "  Arguments: \"/quiet\" \"/datadir=" + m,
       "  SA password: from KelvoInstall.ini\r\n",
       "  Configuration password: from KelvoInstall.ini\r\n", "  Language: DEU\r\n",
       "  Run: program files=yes, database server=64-bit, database folder=" + m + "\\Daten\r\n",
       "  Start: " + m + "\\Setup\\Setup.exe\r\n\tWorking directory: " + m + "\\Setup\r\n",
       "  End: " + m + "\\Setup\\Setup.exe, exit code 0 (success)\r\n",
       "  Start: " + m + "\\SqlExpressX64\\SQLEXPR_x64_DEU.exe\r\n",
       "/SAPWD=******** /TCPENABLED=1", "/INSTANCEDIR=" + m + "\\Daten ",
       "  End: " + m + "\\SqlExpressX64\\SQLEXPR_x64_DEU.exe, exit code 0 (success)\r\n",
       "  Configuration program: not started\r\n", "  Exit code: 0\r\n"});
  EXPECT_EQ(log.find("eim"), std::string::npos);
  EXPECT_EQ(log.find("vonka2"), std::string::npos);
  // Every line starts with its time or continues the one before.
  for (std::size_t at = 3; at < log.size(); at = log.find("\r\n", at) + 2) {
    if (log[at] == '\t') continue;
    EXPECT_EQ(log.substr(at + 4, 1) + log.substr(at + 13, 1) + log.substr(at + 19, 2), "-:  ")
        << log.substr(at, 40);
  }
}

TEST(RunLogFile, AFailingRunHoldsTheMessageTheOperatorWouldHaveSeen) {
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, u"/quiet /datadir=%M% /log=%M%\\run.log",
                  {{u"KELVO_STUB_SQLEXPR_X64_DEU_EXIT", u"1603"}});
  ASSERT_EQ(run.WaitForEnd(), 1603u);
  const std::string log = ReadBytes(medium / u"run.log");
  const std::string m = Utf8(medium.Path());
  ExpectHolds(log,
              {"  End: " + m + "\\SqlExpressX64\\SQLEXPR_x64_DEU.exe, exit code 1603 (failure)\r\n",
               "  Message [Kelvo-Installation]: Das Programm "
               "\"SqlExpressX64\\SQLEXPR_x64_DEU.exe\" wurde mit dem Fehlercode 1603 "
               "beendet!\r\n",
               "  Exit code: 1603\r\n"});
}

// The SQL installer's summary of its run, as it leaves it, gives its reason to the log.
TEST(RunLogFile, TheSqlInstallersOwnReasonFromItsSummary) {
  const SqlSetupLogs logs;
  Medium medium;
  AddInstallers(medium);
  medium.WriteFile(u"summary.txt",
                   "\xEF\xBB\xBFOverall summary:\r\n"
                   "  Final result:                  Failed: see details below\r\n"
                   "  Exit message:                  The setting 'SAPWD' is not valid.\r\n");
  SwitchedRun run(medium, u"/quiet /datadir=%M% /log=%M%\\run.log",
                  {{u"KELVO_STUB_SQLEXPR_X64_DEU_EXIT", u"0x84B40000"},
                   {u"KELVO_STUB_SQLEXPR_X64_DEU_SUMMARY", medium / u"summary.txt"}});
  ASSERT_EQ(run.WaitForEnd(), 1603u);
  ExpectHolds(ReadBytes(medium / u"run.log"),
              {"exit code 0x84B40000 (failure)\r\n",
               "  SQL Server setup summary: " + Utf8(SqlSetupLogs::SummaryPath(true, u"160")) +
                   "\r\n\tThe setting 'SAPWD' is not valid.\r\n"});
}

TEST(RunLogFile, ABadSwitchIsExplainedInTheLog) {
  Medium medium;
  SwitchedRun run(medium, u"/quiet /log=%M%\\run.log /reboot");
  ASSERT_EQ(run.WaitForEnd(), 87u);
  ExpectHolds(ReadBytes(medium / u"run.log"),
              {"Unbekannter Schalter oder ungültiger Wert: /reboot", "  Exit code: 87\r\n"});
}

TEST(RunLogFile, TheSettingsFileNamesItWhenNoSwitchDoes) {
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  medium.WriteFile(u"KelvoInstall.ini", "[Log]\r\nFile=" + Utf8(medium / u"ini.log") + "\r\n");
  SwitchedRun run(medium, u"/quiet /sql=no");
  ASSERT_EQ(run.WaitForEnd(), 0u);
  EXPECT_NE(ReadBytes(medium / u"ini.log").find("  Exit code: 0\r\n"), std::string::npos);
}

TEST(RunLogFile, ByDefaultInTheTemporaryFolderAlsoForAnInteractiveRun) {
  Medium medium;
  medium.AddFolder(u"tmp");
  const Text temp = medium / u"tmp";
  SwitchedRun run(medium, u"", {{u"TEMP", temp}, {u"TMP", temp}});
  ASSERT_NE(run.Wizard().Window(), nullptr);
  ::PostMessageW(run.Wizard().Window(), WM_CLOSE, 0, 0);
  ASSERT_EQ(run.WaitForEnd(), 1602u);

  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(win32::Wide(temp + u"\\KelvoInstall_*.log"), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  ::FindClose(search);
  const std::wstring name = found.cFileName;
  EXPECT_EQ(name.size(), std::wstring(L"KelvoInstall_20260101_000000.log").size());
  const std::string log = ReadBytes(temp + u"\\" + win32::FromWide(found.cFileName));
  ExpectHolds(log, {"  Arguments:\r\n", "  Exit code: 1602\r\n"});
}

// A log asked for where it cannot be written (a missing folder, a device, a file of the medium)
// is written to the temporary folder, and says why; the run goes on.
TEST(RunLogFile, ALogThatCannotBeWrittenWhereAskedGoesToTheTemporaryFolder) {
  for (const Text& asked : {Text(u"%M%\\no\\such\\folder\\run.log"), Text(u"NUL"),
                            Text(u"%M%\\KelvoInstall.ENG.lng")}) {
    SCOPED_TRACE(TextToUtf8(asked));
    Medium medium;
    medium.AddStub(u"Setup\\Setup.exe");
    medium.AddFolder(u"tmp");
    const Text temp = medium / u"tmp";
    const std::string language = ReadBytes(medium / u"KelvoInstall.ENG.lng");
    SwitchedRun run(medium, u"/quiet /sql=no \"/log=" + asked + u"\"",
                    {{u"TEMP", temp}, {u"TMP", temp}});
    EXPECT_EQ(run.WaitForEnd(), 0u);
    EXPECT_EQ(run.Log().size(), 1u);
    EXPECT_EQ(ReadBytes(medium / u"KelvoInstall.ENG.lng"), language);

    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(win32::Wide(temp + u"\\KelvoInstall_*.log"), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    ::FindClose(search);
    const std::string log = ReadBytes(temp + u"\\" + win32::FromWide(found.cFileName));
    ExpectHolds(log, {"this log is written here instead\r\n", "  Exit code: 0\r\n"});
  }
}

// Variables in the settings' log path are expanded, as the path field's are.
TEST(RunLogFile, TheSettingsPathTakesVariables) {
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  medium.WriteFile(u"KelvoInstall.ini", "[Log]\r\nFile=%KELVO_LOGS%\\ini.log\r\n");
  medium.AddFolder(u"logs");
  SwitchedRun run(medium, u"/quiet /sql=no", {{u"KELVO_LOGS", medium / u"logs"}});
  ASSERT_EQ(run.WaitForEnd(), 0u);
  EXPECT_NE(ReadBytes(medium / u"logs\\ini.log").find("  Exit code: 0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kelvo::test

// /plan tells an administrator what the run would do, before anything is done: it starts
// nothing, creates nothing and shows nothing.
#include <gtest/gtest.h>

#include "e2e/run/RunFixture.h"
#include "support/WindowFinder.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

// A medium with both installers and an empty temporary folder that would catch a log.
struct PlanMedium {
  Medium medium;
  Text temp = medium / u"tmp";
  PlanMedium() {
    AddInstallers(medium);
    medium.AddFolder(u"tmp");
  }
  Environment TempHere() const { return {{u"TEMP", temp}, {u"TMP", temp}}; }
  static bool IsEmptyFolder(const Text& folder) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(win32::Wide(folder + u"\\*.log"), &found);
    if (search == INVALID_HANDLE_VALUE) return true;
    ::FindClose(search);
    return false;
  }
};

TEST(Plan, IntoAFileNamesEveryStepAndStartsCreatesAndShowsNothing) {
  PlanMedium m;
  m.medium.WriteFile(u"KelvoInstall.ini", "[SqlServer]\r\nSaPassword=Geheim!7\r\n");
  SwitchedRun run(m.medium, u"/quiet /plan=%M%\\tmp\\plan.txt /datadir=%M%\\Daten /lang=ENG",
                  m.TempHere());
  std::vector<std::wstring> shown;
  ASSERT_EQ(run.WaitForEnd(&shown), 0u);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(run.Log().empty());
  const std::string plan = ReadBytes(m.temp + u"\\plan.txt");
  const std::string md = TextToUtf8(m.medium.Path());
  for (const std::string& expected :
       {std::string(
            "\xEF\xBB\xBFKelvo-Installation – what the installation would run (/quiet)\r\n"),
        "1. Program files\r\n   Program: " + md + "\\Setup\\Setup.exe\r\n",
        "   Working folder: " + md + "\\SqlExpressX64\r\n",
        std::string("/Q /INSTANCENAME=SQLEXPRESS /SAPWD=******** "),
        "Folders that would be created:\r\n   " + md + "\\Daten\r\n",
        std::string("Checks of the computer before the database server:\r\n   pending-restart: "
                    "no restart is pending\r\n"),
        std::string("If a program asks for a restart and others follow: ends with 3010")}) {
    EXPECT_NE(plan.find(expected), std::string::npos) << expected << "\nin:\n" << plan;
  }
  EXPECT_EQ(plan.find("Geheim"), std::string::npos);
  EXPECT_FALSE(Exists(m.medium / u"Daten"));
  EXPECT_TRUE(PlanMedium::IsEmptyFolder(m.temp)) << "a log was written";
}

// Plain /plan writes to the standard output its caller passed on.
TEST(Plan, ToTheStandardOutputItIsGiven) {
  PlanMedium m;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  ASSERT_TRUE(::CreatePipe(&readEnd, &writeEnd, &inherit, 0));
  const win32::UniqueKernelHandle reader(readEnd);
  win32::UniqueKernelHandle writer(writeEnd);
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  std::wstring line =
      L"\"" + std::wstring(win32::Wide(m.medium / u"KelvoInstall.exe")) + L"\" /plan /sql=no";
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               win32::Wide(m.medium.Path()), &startup, &process));
  const win32::UniqueKernelHandle processHandle(process.hProcess);
  const win32::UniqueKernelHandle threadHandle(process.hThread);
  writer.reset();
  std::string output;
  char buffer[4096];
  DWORD read = 0;
  while (::ReadFile(reader.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    output.append(buffer, read);
  }
  ASSERT_EQ(::WaitForSingleObject(processHandle.get(), 60000), WAIT_OBJECT_0);
  DWORD exitCode = 1;
  ::GetExitCodeProcess(processHandle.get(), &exitCode);
  EXPECT_EQ(exitCode, 0u);
  EXPECT_EQ(output.rfind("Kelvo-Installation – Ablauf der Installation (mit Fenster)\r\n", 0), 0u)
      << output;
  EXPECT_NE(output.find("1. Programmdateien\r\n"), std::string::npos) << output;
  EXPECT_EQ(output.find("2. "), std::string::npos) << output;
}

TEST(Plan, ABadSwitchEndsWith87AndShowsNothing) {
  PlanMedium m;
  SwitchedRun run(m.medium, u"/plan=%M%\\tmp\\plan.txt /reboot", m.TempHere());
  std::vector<std::wstring> shown;
  EXPECT_EQ(run.WaitForEnd(&shown), 87u);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(Exists(m.temp + u"\\plan.txt"));
}

}  // namespace
}  // namespace kelvo::test

// /plan tells an administrator what the run would do, before anything is done: it starts
// nothing, creates nothing and shows nothing.
#include <gtest/gtest.h>

#include "e2e/run/RunFixture.h"
#include "support/WindowFinder.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

// A medium with both installers and, beside it, an empty temporary folder that would catch a
// log.
struct PlanMedium {
  // medium is declared before temp, so it is built first and temp's initializer can read its path.
  // The temp folder lies beside the medium, not inside it.
  Medium medium;
  Text temp = medium.Path() + u"-tmp";
  PlanMedium() {
    AddInstallers(medium);
    CreateFolders(temp);
  }
  // Removes only the temporary folder; the medium is left to its own destructor, which runs after
  // this body.
  ~PlanMedium() { RemoveTree(temp); }
  // A copy would give two destructors removing the same folder.
  PlanMedium(const PlanMedium&) = delete;
  PlanMedium& operator=(const PlanMedium&) = delete;
  // Points TEMP and TMP at the empty folder, so a log written to the temporary folder lands where
  // IsEmptyFolder looks.
  Environment TempHere() const { return {{u"TEMP", temp}, {u"TMP", temp}}; }
  // Looks only for *.log files, so other files such as plan.txt do not count. A missing folder
  // also yields true, because FindFirstFileW then returns INVALID_HANDLE_VALUE.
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
  // A password in the settings, so the test can check that the plan masks it and never prints it.
  m.medium.WriteFile(u"KelvoInstall.ini", "[SqlServer]\r\nSaPassword=Geheim!7\r\n");
  SwitchedRun run(m.medium,
                  u"/quiet /plan=%M%-tmp\\plan.txt /datadir=%M%\\Daten /lang=ENG /config=yes",
                  m.TempHere());
  std::vector<std::wstring> shown;
  ASSERT_EQ(run.WaitForEnd(&shown), 0u);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(run.Log().empty());
  const std::string plan = ReadBytes(m.temp + u"\\plan.txt");
  const std::string md = TextToUtf8(m.medium.Path());
  // Each fragment must appear somewhere in the plan; their order is not checked.
  for (const std::string& expected :
       {std::string(
            "\xEF\xBB\xBFKelvo-Installation – what the installation would run (/quiet)\r\n"),
        "1. Program files\r\n   Program: " + md + "\\Setup\\Setup.exe\r\n",
        "   Working folder: " + md + "\\SqlExpressX64\r\n",
        std::string("/Q /INSTANCENAME=SQLEXPRESS /SAPWD=******** "),
        "Folders that would be created:\r\n   " + md + "\\Daten\r\n",
        std::string("Checked on the computer before the database server:\r\n   pending-restart: "
                    "whether a restart is pending\r\n"),
        std::string("\r\nInterface language: ENG\r\n"),
        std::string("Then the configuration program is started (/config=yes):\r\n   Program: "),
        std::string("\\Brenholt\\Kelvo\\KelvoConfig.exe or "),
        std::string("   Command line: /U=Admin /P=********\r\n"),
        std::string("If a program asks for a restart and others follow: ends with 3010")}) {
    EXPECT_NE(plan.find(expected), std::string::npos) << expected << "\nin:\n" << plan;
  }
  // The password's text must not appear anywhere; the fragments above expect asterisks in its
  // place.
  EXPECT_EQ(plan.find("Geheim"), std::string::npos);
  EXPECT_FALSE(Exists(m.medium / u"Daten"));
  EXPECT_TRUE(PlanMedium::IsEmptyFolder(m.temp)) << "a log was written";
}

// The wizard started with a pipe for its standard output and error, as a script starts it.
struct PipedRun {
  // Starts at 1, so a run that never started cannot pass a check for exit code 0.
  DWORD exitCode = 1;
  std::string output;
};
PipedRun RunPiped(const Medium& medium, const std::wstring& arguments) {
  PipedRun run;
  // Makes the pipe's handles inheritable, so the child can get the write end.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  EXPECT_TRUE(::CreatePipe(&readEnd, &writeEnd, &inherit, 0));
  // Only the write end is handed on; the read end is marked not inheritable on the next line.
  const win32::UniqueKernelHandle reader(readEnd);
  win32::UniqueKernelHandle writer(writeEnd);
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  std::wstring line =
      L"\"" + std::wstring(win32::Wide(medium / u"KelvoInstall.exe")) + L"\" " + arguments;
  PROCESS_INFORMATION process{};
  // Passes bInheritHandles as TRUE and uses the medium as the working folder. line.data() is used
  // because CreateProcessW may write into the command-line buffer.
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        win32::Wide(medium.Path()), &startup, &process)) {
    ADD_FAILURE() << "not started: " << ::GetLastError();
    return run;
  }
  const win32::UniqueKernelHandle processHandle(process.hProcess);
  const win32::UniqueKernelHandle threadHandle(process.hThread);
  // Closes this process's copy of the write end. Without it ReadFile would never see the pipe end
  // and the loop below would not finish.
  writer.reset();
  char buffer[4096];
  DWORD read = 0;
  // Ends when ReadFile fails, once every write end is closed, or reads nothing.
  while (::ReadFile(reader.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    run.output.append(buffer, read);
  }
  // Waits only after draining the pipe. A child blocked on a full pipe would otherwise never exit.
  EXPECT_EQ(::WaitForSingleObject(processHandle.get(), 60000), WAIT_OBJECT_0);
  ::GetExitCodeProcess(processHandle.get(), &run.exitCode);
  return run;
}

// Plain /plan writes to the standard output its caller passed on.
TEST(Plan, ToTheStandardOutputItIsGiven) {
  PlanMedium m;
  const PipedRun run = RunPiped(m.medium, L"/plan /sql=no");
  EXPECT_EQ(run.exitCode, 0u);
  // rfind with position 0 is true only when the output begins with the German heading of the
  // windowed run.
  EXPECT_EQ(run.output.rfind("Kelvo-Installation – Ablauf der Installation (mit Fenster)\r\n", 0),
            0u)
      << run.output;
  EXPECT_NE(run.output.find("1. Programmdateien\r\n"), std::string::npos) << run.output;
  // With /sql=no the plan lists only the first step.
  EXPECT_EQ(run.output.find("2. "), std::string::npos) << run.output;
}

// A plan never replaces a file of the medium: the next run would start plan text.
TEST(Plan, NeverWrittenOntoTheMediumAndSaysWhy) {
  PlanMedium m;
  const std::string setup = ReadBytes(m.medium / u"Setup\\Setup.exe");
  const std::string settings = "[Log]\r\nFile=x.log\r\n";
  m.medium.WriteFile(u"KelvoInstall.ini", settings);
  // An absolute path to an existing medium file, a relative name of an existing medium file and a
  // new relative name. RunPiped sets the medium as the working folder, so the relative names also
  // point onto the medium.
  for (const std::wstring& target : {std::wstring(win32::Wide(m.medium / u"Setup\\Setup.exe")),
                                     std::wstring(L"KelvoInstall.ini"), std::wstring(L"new.txt")}) {
    const PipedRun run =
        RunPiped(m.medium, L"/plan=\"" + target + L"\" /sql=no /log=\"" +
                               std::wstring(win32::Wide(m.temp)) + L"\\plan.log\"");
    EXPECT_EQ(run.exitCode, 87u);
    EXPECT_NE(run.output.find("lies on the installation medium; nothing written"),
              std::string::npos)
        << run.output;
    // The reason must reach the log in the temporary folder as well as the standard output.
    EXPECT_NE(ReadBytes(m.temp + u"\\plan.log").find("lies on the installation medium"),
              std::string::npos);
  }
  // The targets are compared with their earlier contents, and the new name must not exist.
  EXPECT_EQ(ReadBytes(m.medium / u"Setup\\Setup.exe"), setup);
  EXPECT_EQ(ReadBytes(m.medium / u"KelvoInstall.ini"), settings);
  EXPECT_FALSE(Exists(m.medium / u"new.txt"));
}

// A folder that is not there: the plan is not written, and the caller is told why.
TEST(Plan, ThatCannotBeWrittenEndsWith1603AndSaysWhy) {
  PlanMedium m;
  const PipedRun run = RunPiped(
      m.medium, L"/plan=\"" + std::wstring(win32::Wide(m.temp)) + L"\\no\\plan.txt\" /sql=no");
  // The plan's folder under the temporary folder does not exist.
  EXPECT_EQ(run.exitCode, 1603u);
  EXPECT_NE(run.output.find("plan.txt cannot be written (error 3"), std::string::npos)
      << run.output;
}

TEST(Plan, ABadSwitchEndsWith87AndShowsNothing) {
  PlanMedium m;
  // /reboot is refused even together with /plan. The run ends with 87, shows no window and writes
  // no plan.
  SwitchedRun run(m.medium, u"/plan=%M%-tmp\\plan.txt /reboot", m.TempHere());
  std::vector<std::wstring> shown;
  EXPECT_EQ(run.WaitForEnd(&shown), 87u);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(Exists(m.temp + u"\\plan.txt"));
}

}  // namespace
}  // namespace kelvo::test

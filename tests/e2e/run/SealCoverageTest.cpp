// A sealed medium runs only what its seal covers, and what was checked is what starts: a seal
// that checks nothing stops a quiet run, and a program swapped during the run never starts.
#include <gtest/gtest.h>

#include <string>

#include "e2e/run/RunFixture.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

const Text kSql64 = u"SqlExpressX64\\SQLEXPR_x64_DEU.exe";

std::string Sha256Line(const Medium& medium, const Text& relative, const std::string& written) {
  WizardProcess sealer(medium, {}, u"/seal");
  EXPECT_TRUE(sealer.WaitForExit(60000));
  const std::string seal = ReadBytes(medium / u"KelvoInstall.sha256");
  std::string name = TextToUtf8(relative);
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  const auto at = seal.find("  " + name + "\r\n");
  EXPECT_NE(at, std::string::npos) << name;
  return seal.substr(at - 64, 64) + "  " + written + "\r\n";
}

TEST(SealCoverage, ASealThatChecksNothingStopsAQuietRunBeforeAnythingStarts) {
  const struct {
    const char* name;
    std::string (*seal)(const Medium&);
    std::string logged;
  } cases[] = {
      {"written one folder up, as sha256sum writes it from there",
       [](const Medium& m) {
         return Sha256Line(m, u"Setup\\Setup.exe", "m1/Setup/Setup.exe") +
                Sha256Line(m, kSql64, "m1/SqlExpressX64/SQLEXPR_x64_DEU.exe");
       },
       "KelvoInstall.sha256 cannot be used (none of its lines names a file of the medium)"},
      {"without the installers",
       [](const Medium& m) { return Sha256Line(m, u"KelvoInstall.exe", "KelvoInstall.exe"); },
       "Medium check: Setup\\Setup.exe is not in KelvoInstall.sha256; seal the medium again"},
      {"with CR alone at the line ends, a replaced installer",
       [](const Medium& m) {
         std::string seal = Sha256Line(m, u"Setup\\Setup.exe", "Setup/Setup.exe") +
                            std::string(64, '0') + "  SqlExpressX64/SQLEXPR_x64_DEU.exe\r\n";
         for (std::size_t at = seal.find("\r\n"); at != std::string::npos;
              at = seal.find("\r\n", at)) {
           seal.erase(at + 1, 1);
         }
         return seal;
       },
       "Medium check: SqlExpressX64\\SQLEXPR_x64_DEU.exe changed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    AddInstallers(medium);
    medium.AddFolder(u"Daten");
    const std::string seal = c.seal(medium);
    medium.WriteFile(u"KelvoInstall.sha256", seal);
    SwitchedRun run(medium, u"/quiet /datadir=%M%\\Daten /log=%M%\\run.log");
    EXPECT_EQ(run.WaitForEnd(), 1603u);
    EXPECT_TRUE(run.Log().empty()) << "an installer started";
    const std::string log = ReadBytes(medium / u"run.log");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
}

// While the setup program runs, another Windows process copies another program over the sealed
// SQL installer: the copy fails, and the sealed installer is what starts.
TEST(SealCoverage, AProgramCannotBeReplacedBetweenItsCheckAndItsStart) {
  Medium medium;
  AddInstallers(medium);
  medium.AddFolder(u"Daten");
  WizardProcess sealer(medium, {}, u"/seal");
  ASSERT_TRUE(sealer.WaitForExit(60000));
  const std::string sealed = ReadBytes(medium / kSql64);
  SwitchedRun run(medium, u"/quiet /datadir=%M%\\Daten /log=%M%\\run.log",
                  {{u"KELVO_STUB_SETUP_SLEEP_MS", u"4000"}});
  ASSERT_TRUE(WaitUntil(
      [&] { return ReadBytes(medium / u"run.log").find("Start: ") != std::string::npos; }, 30000));

  wchar_t system[MAX_PATH] = {};
  ::GetSystemDirectoryW(system, MAX_PATH);
  std::wstring line = L"cmd.exe /c copy /y \"" + std::wstring(system) + L"\\hostname.exe\" \"" +
                      std::wstring(win32::Wide(medium / kSql64)) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                               nullptr, nullptr, &startup, &process));
  const win32::UniqueKernelHandle copier(process.hProcess);
  const win32::UniqueKernelHandle thread(process.hThread);
  ASSERT_EQ(::WaitForSingleObject(copier.get(), 30000), WAIT_OBJECT_0);
  DWORD copied = 0;
  ::GetExitCodeProcess(copier.get(), &copied);
  EXPECT_NE(copied, 0u) << "the copy went through";

  EXPECT_EQ(run.WaitForEnd(), 0u);
  const auto started = run.Log();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1].ProgramName(), u"SQLEXPR_x64_DEU.exe");
  EXPECT_EQ(ReadBytes(medium / kSql64), sealed);
}

}  // namespace
}  // namespace kelvo::test

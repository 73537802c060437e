// An unattended run never waits for a person: whatever fails, it ends by itself with the exit
// code that says so and a log line that says why, and no window of its own waits for input;
// what only changes its texts does not stop it.
#include <gtest/gtest.h>

#include "e2e/run/RunFixture.h"
#include "support/WindowFinder.h"
#include "unit/wizard/CaseName.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

void ExpectHolds(const std::string& log, std::initializer_list<std::string> entries) {
  for (const std::string& entry : entries) {
    EXPECT_NE(log.find(entry), std::string::npos) << "missing: " << entry << "\nin:\n" << log;
  }
}

// No dialog of ours was ever up, whatever else was shown (the passive run's progress).
void ExpectNoDialog(const std::vector<std::wstring>& shown) {
  for (const std::wstring& windowClass : shown) EXPECT_NE(windowClass, L"#32770");
}

struct LanguageCase {
  const char* name;
  Text arguments;
  bool nativeFile;  // false: the medium lacks KelvoInstall.ntv.lng
  std::string why;  // the run time's message, as logged
};

class UnattendedLanguage : public testing::TestWithParam<LanguageCase> {};

// Language data that cannot be used stops no unattended run: it goes on in German, and the log
// says why, as the interactive wizard goes on after its message.
TEST_P(UnattendedLanguage, GoesOnInGermanAndTheLogSaysWhy) {
  const LanguageCase& c = GetParam();
  Medium medium;
  AddInstallers(medium);
  medium.WriteFile(u"KelvoInstall.ENG.lng", "msgctxt \"64960\"\nmsgid \"unclosed\n");
  if (!c.nativeFile) medium.Remove(u"KelvoInstall.ntv.lng");
  SwitchedRun run(medium, c.arguments + u" /sql=no /log=%M%\\run.log");
  std::vector<std::wstring> shown;
  EXPECT_EQ(run.WaitForEnd(&shown), 0u);
  ExpectNoDialog(shown);
  ASSERT_EQ(run.Log().size(), 1u);
  EXPECT_EQ(run.Log()[0].ProgramName(), u"Setup.exe");
  ExpectHolds(ReadBytes(medium / u"run.log"),
              {"  Message [Localizer Error]: " + c.why,
               "  Language: the language data could not be used (the message above says why); "
               "the run goes on in German\r\n",
               "  Exit code: 0\r\n"});
}

// A window that cannot be made is proven by run-without-a-display.sh beside this file: Wine
// takes the display from the loader's environment, which a Windows parent cannot change.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Run, UnattendedLanguage, testing::Values(
  LanguageCase{"PassiveWithABrokenLanguageFile", u"/passive /lang=ENG", true, "Language file \""},
  LanguageCase{"QuietWithABrokenLanguageFile", u"/quiet /lang=ENG", true, "Language file \""},
  LanguageCase{"PassiveWithoutTheNativeFile", u"/passive", false, "Language file \""}),
  CaseName<LanguageCase>);
// clang-format on

// A settings file that is there but cannot be read must not let the built-in logins stand in.
TEST(UnattendedSettings, AnUnreadableFileStopsTheRunBeforeAnythingStarts) {
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "a folder");
    Medium medium;
    AddInstallers(medium);
    win32::UniqueKernelHandle holder;
    if (locked) {
      medium.WriteFile(u"KelvoInstall.ini", "[SqlServer]\r\nSaPassword=Eigenes\r\n");
      holder.reset(::CreateFileW(win32::Wide(medium / u"KelvoInstall.ini"), GENERIC_READ, 0,
                                 nullptr, OPEN_EXISTING, 0, nullptr));
      ASSERT_TRUE(holder);
    } else {
      medium.AddFolder(u"KelvoInstall.ini");
    }
    SwitchedRun run(medium, u"/quiet /datadir=%M%\\Daten /log=%M%\\run.log");
    std::vector<std::wstring> shown;
    EXPECT_EQ(run.WaitForEnd(&shown), 1603u);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(run.Log().empty());
    EXPECT_FALSE(Exists(medium / u"Daten"));
    ExpectHolds(
        ReadBytes(medium / u"run.log"),
        {"  Settings file: " + TextToUtf8(medium / u"KelvoInstall.ini") + " cannot be read (error ",
         "); nothing is run\r\n", "  Exit code: 1603\r\n"});
  }
}

// Each installer in the form that asks nobody anything: the SQL installer with /Q or /QS in
// place of its page mode, the setup program with the settings' arguments for the mode.
TEST(UnattendedStarts, EachInstallerGetsItsUnattendedCommandLine) {
  const struct {
    Text mode;
    std::vector<Text> setupArguments;
    Text sqlDisplay;
  } cases[] = {{u"/quiet", {u"/S", u"/v/qn"}, u"/Q"}, {u"/passive", {u"/v/qb"}, u"/QS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.mode));
    Medium medium;
    AddInstallers(medium);
    medium.WriteFile(u"KelvoInstall.ini",
                     "[Setup]\r\nQuietArguments=/S /v/qn\r\nPassiveArguments=/v/qb\r\n");
    SwitchedRun run(medium, c.mode + u" /datadir=%M%\\Daten");
    ASSERT_EQ(run.WaitForEnd(), 0u);
    const auto log = run.Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Parameters(), c.setupArguments);
    const auto sql = log[1].Parameters();
    EXPECT_NE(std::find(sql.begin(), sql.end(), c.sqlDisplay), sql.end());
    EXPECT_EQ(std::find(sql.begin(), sql.end(), u"/UIMODE=AutoAdvance"), sql.end());
  }
}

}  // namespace
}  // namespace kelvo::test

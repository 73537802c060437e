// A quiet run whose setup program asks for a restart: with an administrator's rights it saves
// itself for the machine, keeps its copy where only administrators may write, enters that copy
// in the machine's RunOnce key and ends with 3010; started again as the entry says, or with the
// same command as a deployment tool does, it runs only the step that is left.
#include <gtest/gtest.h>

#include "e2e/run/RunFixture.h"
#include "support/JsonReader.h"
#include "support/SavedRun.h"

namespace kelvo::test {
namespace {

std::vector<Text> ProgramsRun(const std::vector<StubRecord>& records) {
  std::vector<Text> names;
  for (const StubRecord& record : records) names.push_back(record.ProgramName());
  return names;
}

TEST(ResumeAfterRestart, AQuietRunGoesOnWithTheStepLeftAndNeverRunsADoneOneAgain) {
  for (const bool asTheEntrySays : {true, false}) {
    SCOPED_TRACE(asTheEntrySays ? "started as the RunOnce entry says" : "the same command again");
    // Whatever a test leaves in the registry and the copy's folder is put back.
    const SavedRunRestored savedRun;
    Medium medium(ProgramBuild::WithTestSeams);
    AddInstallers(medium);
    const Text arguments = u"/quiet \"/datadir=%M%\\Daten\" /log=%M%\\first.log";
    {
      SwitchedRun first(medium, arguments,
                        {{u"KELVO_STUB_SETUP_EXIT", u"3010"},
                         {u"KELVO_TEST_CACHE_OWNER", Text(kTrustedCacheOwner)}});
      EXPECT_EQ(first.WaitForEnd(), 3010u);
      EXPECT_EQ(ProgramsRun(first.Log()), std::vector<Text>{u"Setup.exe"});
    }
    const auto command = SavedRunEntry();
    ASSERT_TRUE(command);
    EXPECT_EQ(*command, u"\"" + CachedWizardPath() + u"\" /resume /quiet");
    EXPECT_EQ(ReadBytes(CachedWizardPath()), ReadBytes(medium / u"KelvoInstall.exe"));
    const auto saved = SavedRunState();
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find(u"\ndone=program-files\n"), Text::npos);
    EXPECT_EQ(saved->find(u"QelBurow"), Text::npos);
    EndWindowsSession();

    if (asTheEntrySays) {
      // Windows starts the entry at an administrator's logon in the user's own folder: the copy
      // goes on with the medium its run was saved on.
      WizardProcess after(CachedWizardPath(), u"C:\\windows",
                          WithStubLog(medium / u"stubs.log", {}), u"/resume /quiet");
      ASSERT_TRUE(after.WaitForExit(60000));
      EXPECT_EQ(after.ExitCode(), 0u);
    } else {
      SwitchedRun again(medium, u"/quiet \"/datadir=%M%\\Daten\" /log=%M%\\again.log");
      EXPECT_EQ(again.WaitForEnd(), 0u);
      EXPECT_FALSE(Exists(CachedWizardPath())) << "the medium's run removes the copy";
    }
    const std::vector<Text> all = ProgramsRun(ReadStubLog(medium / u"stubs.log"));
    EXPECT_EQ(all, (std::vector<Text>{u"Setup.exe", u"SQLEXPR_x64_DEU.exe"}));
    EXPECT_FALSE(SavedRunState());
    EXPECT_FALSE(SavedRunEntry());
  }
}

// The copy trusts nothing of the medium it goes on with: a sealed medium whose installer was
// changed while the machine restarted is refused before anything starts.
TEST(ResumeAfterRestart, TheCopyChecksTheSealedMediumBeforeItGoesOn) {
  const SavedRunRestored savedRun;
  Medium medium(ProgramBuild::WithTestSeams);
  AddInstallers(medium);
  {
    WizardProcess sealer(medium, {}, u"/seal");
    ASSERT_TRUE(sealer.WaitForExit(60000));
    ASSERT_EQ(sealer.ExitCode(), 0u);
  }
  {
    SwitchedRun first(medium, u"/quiet \"/datadir=%M%\\Daten\"",
                      {{u"KELVO_STUB_SETUP_EXIT", u"3010"},
                       {u"KELVO_TEST_CACHE_OWNER", Text(kTrustedCacheOwner)}});
    EXPECT_EQ(first.WaitForEnd(), 3010u);
  }
  ASSERT_EQ(SavedRunEntry(), u"\"" + CachedWizardPath() + u"\" /resume /quiet");
  EndWindowsSession();
  const Text installer = medium / u"SqlExpressX64\\SQLEXPR_x64_DEU.exe";
  std::string changed = ReadBytes(installer);
  changed.back() = static_cast<char>(changed.back() ^ 0x20);
  medium.WriteFile(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe", changed);

  const OutFolder out(medium);
  WizardProcess after(CachedWizardPath(), u"C:\\windows", WithStubLog(medium / u"stubs.log", {}),
                      u"/resume /quiet \"/result=" + (out / u"after.json") + u"\"");
  ASSERT_TRUE(after.WaitForExit(60000));
  EXPECT_EQ(after.ExitCode(), 1603u);
  EXPECT_EQ(ProgramsRun(ReadStubLog(medium / u"stubs.log")), std::vector<Text>{u"Setup.exe"});
  // The saved run's own log place goes on; the result file names it.
  const JsonValue result = JsonReader::Parse(ReadBytes(out / u"after.json"));
  const std::string log = ReadBytes(Utf8ToText(result["log"].String()));
  EXPECT_NE(log.find("Resume: the wizard's copy goes on with the saved run's medium " +
                     TextToUtf8(medium.Path())),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Medium check: SqlExpressX64\\SQLEXPR_x64_DEU.exe"), std::string::npos) << log;
}

TEST(ResumeAfterRestart, AStateFromAnotherMediumIsLoggedLeftAloneAndNotTaken) {
  SavedRunRestored savedRun;
  savedRun.PlantState(
      u"Kelvo-Installation resume state 1\nmedium=X:\\Anderes Medium\nsaved=1\n"
      u"mode=quiet\nlanguage=\nprogram=1\nsql=x64\ndatadir=D:\\Daten\nconfig=0\n"
      u"log=\nforcerestart=0\nskip=\ndone=program-files\n");
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, u"/resume /quiet /log=%M%\\run.log");
  EXPECT_EQ(run.WaitForEnd(), 1603u);
  EXPECT_TRUE(run.Log().empty());
  EXPECT_NE(ReadBytes(medium / u"run.log")
                .find("Resume: the saved run is left for the wizard of its own medium "
                      "(X:\\Anderes Medium); this start is on another one"),
            std::string::npos);
  EXPECT_TRUE(SavedRunState()) << "it waits for the start of its own medium";
}

// A USB stick under another drive letter: a medium of the same program and layout at another
// path goes on with the saved run; a medium with other files leaves it alone.
TEST(ResumeAfterRestart, TheSameMediumAtAnotherPathGoesOnAndAnotherLeavesTheRunAlone) {
  const SavedRunRestored savedRun;
  Medium first;
  AddInstallers(first);
  {
    SwitchedRun run(first, u"/quiet \"/datadir=%M%\\Daten\"",
                    {{u"KELVO_STUB_SETUP_EXIT", u"3010"}});
    EXPECT_EQ(run.WaitForEnd(), 3010u);
  }
  EndWindowsSession();
  Medium other;
  AddInstallers(other);
  other.WriteFile(u"Setup\\data2.cab", "more");
  {
    SwitchedRun run(other, u"/resume /quiet /log=%M%\\other.log");
    EXPECT_EQ(run.WaitForEnd(), 1603u);
    EXPECT_TRUE(run.Log().empty());
  }
  EXPECT_NE(ReadBytes(other / u"other.log")
                .find("Resume: the saved run is left for the wizard of its own medium (" +
                      TextToUtf8(first.Path()) + "); this start is on another one"),
            std::string::npos);
  ASSERT_TRUE(SavedRunState());

  Medium moved;
  AddInstallers(moved);
  WizardProcess after(moved / u"KelvoInstall.exe", u"C:\\windows",
                      WithStubLog(moved / u"stubs.log", {}), u"/resume /quiet");
  ASSERT_TRUE(after.WaitForExit(60000));
  EXPECT_EQ(after.ExitCode(), 0u);
  EXPECT_EQ(ProgramsRun(ReadStubLog(moved / u"stubs.log")),
            std::vector<Text>{u"SQLEXPR_x64_DEU.exe"});
  EXPECT_FALSE(SavedRunState());
}

}  // namespace
}  // namespace kelvo::test

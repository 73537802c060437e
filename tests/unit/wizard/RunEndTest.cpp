// The end of a run tells what happened: on the finished page, in the restart notice, in the
// exit code and in the log.
#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"
#include "unit/wizard/WizardFixture.h"
#include "wizard/ResourceStrings.h"

namespace kelvo::test {
namespace {

ScriptedLaunch Ended(std::uint32_t code) {
  return {{{}, code}};
}

struct EndCase {
  const char* name;
  bool setupPresent;
  std::vector<ScriptedLaunch> script;  // setup program, then SQL installer
  Text note;                           // the finished page's extra line
  int exitCode;
  bool finished = true;
};

const Text kLog = u"C:\\Temp\\k.log";
Text Failed(const Text& steps) {
  return u"Achtung: Nicht alle Schritte waren erfolgreich. Fehlgeschlagen: " + steps +
         u". Einzelheiten stehen im Protokoll " + kLog + u".";
}

class RunEnd : public testing::TestWithParam<EndCase> {};

TEST_P(RunEnd, TellsTheTruth) {
  const EndCase& c = GetParam();
  WizardRig rig;
  ASSERT_TRUE(rig.runLog.Open({kLog, u"C:\\Temp", rig.medium}, rig.files));
  if (c.setupPresent) rig.files.files.insert(rig.OnMedium(u"Setup\\Setup.exe"));
  rig.files.files.insert(rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe"));
  rig.view.page = Page::tsStart;
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
  rig.launcher.script.assign(c.script.begin(), c.script.end());
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  EXPECT_EQ(rig.view.page == Page::tsFertig, c.finished);
  EXPECT_EQ(TextToUtf8(rig.view.finishedNote), TextToUtf8(c.note));
  EXPECT_EQ(wizard.ExitCode(), c.exitCode);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wizard, RunEnd, testing::Values(
  EndCase{"AllGood", true, {Ended(0), Ended(0)}, u"", 0},
  EndCase{"Restart", true, {Ended(3010), Ended(0)}, u"", 3010},
  EndCase{"SqlFailed", true, {Ended(0), Ended(1603)}, Failed(u"Microsoft SQL-Server"), 1603},
  EndCase{"RestartThenFailure", true, {Ended(3010), Ended(1603)},
          Failed(u"Microsoft SQL-Server"), 1603},
  EndCase{"BothFailed", true, {Ended(1), Ended(0xC0000005)},
          Failed(u"Programmdateien, Microsoft SQL-Server"), 1603},
  EndCase{"SetupNotStartable", true, {{{{2, u"not found"}, std::nullopt}}}, u"", 1603, false},
  // Codes that deployment tools act on are passed on when they end the run.
  EndCase{"AnotherInstallation", true, {Ended(1618)}, u"", 1618, false},
  EndCase{"Cancelled", true, {Ended(1602)}, u"", 1602, false},
  EndCase{"RestartStarted", true, {Ended(1641)}, u"", 1641, false},
  EndCase{"AnotherInstallationAfterAFailure", true, {Ended(1), Ended(1618)}, u"", 1603, false},
  EndCase{"SetupMissing", false, {}, u"", 1603, false}),
  CaseName<EndCase>);
// clang-format on

TEST(RunEndNote, FollowsTheLanguageAndNamesNoLogWhenThereIsNone) {
  WizardRig rig;
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe")};
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}};
  rig.launcher.script = {Ended(1)};
  rig.strings.replaced[res::kRunFailedNoteNoLog] = u"Failed: [s].";
  rig.strings.replaced[res::kStepProgramFiles] = u"Program files";
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  EXPECT_EQ(rig.view.finishedNote, u"Failed: Program files.");
}

TEST(RunEndNote, ASecondRunStartsWithoutTheFirstRunsFailures) {
  WizardRig rig;
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}};
  Wizard wizard = rig.Make();
  wizard.btnStartClick();  // the setup program is missing
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe")};
  wizard.btnStartClick();
  EXPECT_EQ(rig.view.page, Page::tsFertig);
  EXPECT_EQ(rig.view.finishedNote, u"");
  EXPECT_EQ(wizard.ExitCode(), 0);
}

TEST(RunEndExitCode, CancelledBeforeTheEnd) {
  WizardRig rig;
  Wizard wizard = rig.Make();
  EXPECT_EQ(wizard.ExitCode(), 1602);
}

TEST(RunEndProgress, TheWaitPanelNamesEachStepAsItRuns) {
  WizardRig rig;
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe"),
                     rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
  std::vector<Text> stepDuringLaunch;
  rig.launcher.duringLaunch = [&] { stepDuringLaunch.push_back(rig.view.steps.back()); };
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  EXPECT_EQ(stepDuringLaunch, (std::vector<Text>{u"Die Programmdateien werden installiert …",
                                                 u"Der Microsoft SQL-Server wird installiert …"}));
}

TEST(RunEndLog, HoldsChoicesStartsCodesAndMessagesButNoPassword) {
  WizardRig rig;
  ASSERT_TRUE(rig.runLog.Open({kLog, u"C:\\Temp", rig.medium}, rig.files));
  rig.settings.saPassword = u"Pässwört";
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe"),
                     rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
  rig.view.databasePath = u"D:\\Daten";
  rig.files.dirs = {u"D:"};  // the folder is made before the installer starts
  rig.launcher.script = {Ended(0), Ended(1603)};
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  const std::string& log = rig.logFile.bytes;
  for (const char* expected :
       {"Run: program files=yes, database server=64-bit, database folder=D:\\Daten",
        "Start: D:\\Kelvo\\Setup\\Setup.exe\r\n\tWorking directory: D:\\Kelvo\\Setup\r\n"
        "\tParameters: \r\n",
        "End: D:\\Kelvo\\Setup\\Setup.exe, exit code 0 (success)", "Folder created: D:\\Daten",
        "Start: D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe", "/SAPWD=******** /TCPENABLED=1",
        "/INSTANCEDIR=D:\\Daten /SECURITYMODE=SQL",
        "End: D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe, exit code 1603 (failure)",
        "Run ended"}) {
    EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
  }
  EXPECT_EQ(log.find(TextToUtf8(u"Pässwört")), std::string::npos);
}

}  // namespace
}  // namespace kelvo::test

// The end of a run tells what happened: on the finished page, in the restart notice, in the
// exit code and in the log.
#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"
#include "unit/wizard/WizardFixture.h"
#include "wizard/handlers/TaskButtonIds.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::test {
namespace {

ScriptedLaunch Ended(std::uint32_t code) {
  return {{{}, code}};
}

struct EndCase {
  const char* name;
  bool setupPresent;
  std::vector<ScriptedLaunch> script;  // setup program, then SQL installer
  Text page;                           // the finished page's report; empty: its own text
  int exitCode;
  bool finished = true;
};

const Text kLog = u"C:\\Temp\\k.log";
const Text kSql = u"- <b>Microsoft SQL-Server</b>: ";
const Text kSetup = u"- <b>Programmdateien</b>: ";
// The SQL installer's own failures send the operator to its summary.
const Text kSqlFailed = u" beendet (Fehler, siehe die Zusammenfassung des Installationsprogramms)";

// Where the SQL installer keeps its summaries, when none of this step was found.
const Text kSummaryPlace =
    u"<BR>Die Zusammenfassung des SQL-Server-Setups (Summary.txt) liegt im Ordner "
    u"%ProgramFiles%\\Microsoft SQL Server\\&lt;Version&gt;\\Setup Bootstrap\\Log.";
// What to do next: the failed step alone, or, when both failed, the whole wizard again.
const Text kSqlAlone =
    u"<BR>Was zu tun ist: Beheben Sie die Ursache, starten Sie den Assistenten erneut und wählen "
    u"Sie „Programmdateien <b>nicht</b> installieren!“: Dann wird nur der SQL-Server installiert.";
const Text kAgain =
    u"<BR>Was zu tun ist: Beheben Sie die Ursache und starten Sie den Assistenten erneut.";
const Text kRestartOwed =
    u"<BR><BR><b>Der Computer muss neu gestartet werden</b>, damit die Änderungen der "
    u"ausgeführten Installationsprogramme wirksam werden.";

// The page after a failed run: the headline, each failed step with what to do next, a restart
// still owed, what "Beenden" does now.
Text Report(const std::vector<Text>& failed, const Text& restart = {}) {
  Text html =
      u"<b>Die Installation ist nicht vollständig</b><BR><BR>Diese Schritte sind "
      u"fehlgeschlagen:";
  for (const Text& line : failed) html += u"<BR>" + line;
  return html + restart +
         u"<BR><BR>Wenn Sie den Assistenten beenden, werden Sie gefragt, ob das "
         u"Kelvo-Konfigurationsprogramm trotzdem gestartet werden soll.";
}

// A good run that owes a restart says so in place of the page's own text.
const Text kRestartPage =
    u"<b>Installation wurde durchgeführt</b><BR><BR><b>Der Computer muss noch neu gestartet "
    u"werden</b>, damit alle Änderungen wirksam werden. Starten Sie ihn neu, bevor Sie mit Kelvo "
    u"arbeiten.<BR><BR>Sie können den Assistenten nun beenden. Danach wird das "
    u"Kelvo-Konfigurationsprogramm gestartet.";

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
  // Asked about a restart between the steps, the operator goes on without one.
  rig.presenter.taskAnswers = {task_button::kGoOnWithoutRestart};
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  EXPECT_EQ(rig.view.page == Page::tsFertig, c.finished);
  if (c.finished) {
    const FinishedReport& report = rig.view.finishedReport;
    // A good run's page keeps its own text: no report, no link.
    EXPECT_EQ(TextToUtf8(report.html), TextToUtf8(c.page));
    EXPECT_EQ(
        TextToUtf8(report.logLink),
        c.page.empty() ? "" : TextToUtf8(u"Einzelheiten stehen im Protokoll <u>" + kLog + u"</u>"));
  }
  EXPECT_EQ(wizard.ExitCode(), c.exitCode);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wizard, RunEnd, testing::Values(
  EndCase{"AllGood", true, {Ended(0), Ended(0)}, {}, 0},
  EndCase{"Restart", true, {Ended(3010), Ended(0)}, kRestartPage, 3010},
  EndCase{"RestartAtTheEnd", true, {Ended(0), Ended(3010)}, kRestartPage, 3010},
  EndCase{"SqlFailed", true, {Ended(0), Ended(1603)},
          Report({kSql + u"mit dem Exit-Code 1603" + kSqlFailed + kSummaryPlace + kSqlAlone}),
          1603},
  EndCase{"RestartThenFailure", true, {Ended(3010), Ended(0x84B40000)},
          Report({kSql + u"mit dem Exit-Code 0x84B40000" + kSqlFailed + kSummaryPlace + kSqlAlone},
                 kRestartOwed), 1603},
  EndCase{"BothFailed", true, {Ended(1603), Ended(0xC0000005)},
          Report({kSetup + u"mit dem Exit-Code 1603 beendet (Fehler)" + kAgain,
                  kSql + u"mit dem Exit-Code 0xC0000005" + kSqlFailed + kSummaryPlace + kAgain}),
          1603},
  EndCase{"SetupNotStartable", true, {{{{2, u"not found"}, std::nullopt}}}, {}, 1603, false},
  // Codes that deployment tools act on are passed on when they end the run.
  EndCase{"AnotherInstallation", true, {Ended(1618)}, {}, 1618, false},
  EndCase{"Cancelled", true, {Ended(1602)}, {}, 1602, false},
  EndCase{"RestartStarted", true, {Ended(1641)}, {}, 1641, false},
  EndCase{"AnotherInstallationAfterAFailure", true, {Ended(1), Ended(1618)}, {}, 1603, false},
  EndCase{"SetupMissing", false, {}, {}, 1603, false}),
  CaseName<EndCase>);
// clang-format on

TEST(RunEndReport, FollowsTheLanguageAndLinksNoLogWhenThereIsNone) {
  WizardRig rig;
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe")};
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}};
  rig.launcher.script = {Ended(1)};
  rig.strings.replaced = {{res::kFinishedIncomplete, u"<b>Incomplete</b>"},
                          {res::kStepProgramFiles, u"Program files"},
                          {res::kReasonExitCode, u"ended with exit code [s] ([s])"},
                          {res::kMeaningFailure, u"failure"},
                          {res::kAskAtEnd, u"Ask."},
                          {res::kNextStepProgramFilesOnly, u"Run it again for the program files."}};
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  EXPECT_EQ(rig.view.finishedReport.html,
            u"<b>Incomplete</b><BR>- <b>Program files</b>: ended with exit code 1 (failure)"
            u"<BR>Run it again for the program files.<BR><BR>Ask.");
  EXPECT_EQ(rig.view.finishedReport.logLink, u"");
}

TEST(RunEndReport, ASecondRunStartsWithoutTheFirstRunsFailures) {
  WizardRig rig;
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}};
  Wizard wizard = rig.Make();
  wizard.btnStartClick();  // the setup program is missing
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe")};
  wizard.btnStartClick();
  EXPECT_EQ(rig.view.page, Page::tsFertig);
  EXPECT_EQ(rig.view.finishedReport.html, u"");
  EXPECT_EQ(wizard.ExitCode(), 0);
}

TEST(RunEndExitCode, CancelledBeforeTheEnd) {
  WizardRig rig;
  Wizard wizard = rig.Make();
  EXPECT_EQ(wizard.ExitCode(), 1602);
}

// Each step is named with its place in the plan; the time shows the step's and the run's.
TEST(RunEndProgress, TheWaitPanelNamesEachStepAsItRunsWithTheControlsDisabled) {
  const struct {
    const char* name;
    bool setup;
    std::vector<Text> lines;
  } cases[] = {
      {"two steps",
       true,
       {u"Schritt 1 von 2: Die Programmdateien werden installiert …",
        u"Schritt 2 von 2: Der Microsoft SQL-Server wird installiert …"}},
      {"the server alone",
       false,
       {u"Schritt 1 von 1: Der Microsoft SQL-Server wird installiert …"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRig rig;
    rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe"),
                       rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
    rig.view.boxes = {{CheckBox::chkProgrammdateien, c.setup}, {CheckBox::chkSQLServer, true}};
    std::vector<Text> stepDuringLaunch;
    bool enabledDuringLaunch = false;
    rig.launcher.duringLaunch = [&] {
      stepDuringLaunch.push_back(rig.view.steps.back());
      enabledDuringLaunch = enabledDuringLaunch || rig.view.runControlsEnabled;
    };
    Wizard wizard = rig.Make();

    wizard.btnStartClick();

    EXPECT_EQ(stepDuringLaunch, c.lines);
    EXPECT_EQ(rig.view.elapsedPattern, u"Verstrichene Zeit: [s] (insgesamt [s])");
    EXPECT_FALSE(enabledDuringLaunch);
    EXPECT_TRUE(rig.view.runControlsEnabled);
  }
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

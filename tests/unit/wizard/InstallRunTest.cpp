#include <algorithm>
#include <deque>

#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"

#include "unit/wizard/WizardFixture.h"
#include "wizard/handlers/EventBindings.h"
#include "wizard/handlers/TaskButtonIds.h"
#include "wizard/run/CommandLine.h"

namespace kelvo::test {
namespace {

constexpr std::uint32_t kAccessViolation = 0xC0000005;
constexpr int kYesAnswer = 6;
constexpr int kNoAnswer = 7;

const std::string kSetup = "start:D:\\Kelvo\\Setup\\Setup.exe";
const std::string kSql64 = "start:D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe";
const std::string kSql32 = "start:D:\\Kelvo\\SqlExpress\\SQLEXPR_x86_DEU.exe";
const std::string kPump = "pump";
const std::string kFinished = "page:tsFertig";
const std::string kBeep = "beep:32";

std::string Plain(const std::string& text) {
  return "box[Kelvo-Installation]:" + text;
}
std::string Error(const std::string& text) {
  return "box[Fehler]:" + text;
}

const std::string kSetupMissing = Error(
    "Das Setup-Programm \"Setup\\Setup\" wurde nicht gefunden!\r\nDiese Datei muss sich im "
    "angegebenen Verzeichnis befinden.");
std::string SqlMissing(const std::string& path) {
  return Error("Das Setup-Programm \"" + path +
               "\" wurde nicht gefunden!\r\nDiese Datei muss sich im angegebenen Verzeichnis "
               "befinden.");
}
const std::string kSql64Path = "SqlExpressX64\\SQLEXPR_x64_DEU.exe";
// The setup program is named without quotes, the SQL installer in quotes, as in their other
// failure messages.
std::string ProgramFailed(const std::string& name, const std::string& code) {
  return Plain("Das Programm " + name + " wurde mit dem Fehlercode " + code + " beendet!");
}
const std::string kSql64Name = "\"" + kSql64Path + "\"";
const std::string kRestart = Plain(
    "Die Installation ist abgeschlossen. Der Computer muss neu gestartet werden, damit alle "
    "Änderungen wirksam werden.");
const std::string kRestartIncomplete = Plain(
    "Der Computer muss neu gestartet werden, damit die Änderungen der ausgeführten "
    "Installationsprogramme wirksam werden. Die Installation ist nicht vollständig.");

using task_button::kGoOnWithoutRestart;
const std::string kContinueLater =
    "box[Informationen]:Die Installation wird nach dem nächsten Neustart fortgesetzt, sobald Sie "
    "sich mit diesem Benutzerkonto anmelden.";

ScriptedLaunch Ended(std::uint32_t code) {
  return {{{}, code}};
}
ScriptedLaunch NotStarted(std::uint32_t error) {
  return {{{error, u"Systemmeldung"}, std::nullopt}};
}
ScriptedLaunch Throws() {
  return {{}, true};
}

using Events = std::vector<std::string>;
// Hourglass, the controls that do nothing during the run disabled and the wait panel on the way
// in, and the closing actions on every way out.
const Events kBusy = {"cursor:hourglass", "controls:off", "panel:on"};
const Events kIdle = {"controls:on", "cursor:default", "panel:off"};
// A step asked for a restart while steps remain: the operator is asked.
const Events kRestartOffer = {"pump", "task:Der Computer muss neu gestartet werden"};

Events Join(std::initializer_list<Events> parts) {
  Events all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct RunCase {
  const char* name;
  bool setup;
  bool sql;
  int version = 1;
  bool setupPresent = true;
  bool sql32Present = true;
  bool sql64Present = true;
  std::vector<ScriptedLaunch> script;
  Events events;  // everything the run does, in order
  std::deque<int> taskAnswers{};
};

class InstallRun : public testing::TestWithParam<RunCase> {};

TEST_P(InstallRun, StartsReportsAndEndsAsDecided) {
  const RunCase& c = GetParam();
  WizardRig rig;
  if (c.setupPresent) rig.files.files.insert(rig.OnMedium(u"Setup\\Setup.exe"));
  if (c.sql32Present) rig.files.files.insert(rig.OnMedium(u"SqlExpress\\SQLEXPR_x86_DEU.exe"));
  if (c.sql64Present) rig.files.files.insert(rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe"));
  rig.view.page = Page::tsStart;
  rig.view.cursor = ScreenCursor::HourGlass;  // whatever was in force, default comes back
  rig.view.boxes = {{CheckBox::chkProgrammdateien, c.setup}, {CheckBox::chkSQLServer, c.sql}};
  rig.view.version = c.version;
  rig.launcher.script.assign(c.script.begin(), c.script.end());
  rig.presenter.taskAnswers = c.taskAnswers;
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  EXPECT_EQ(rig.log.events, c.events);
  EXPECT_EQ(rig.view.cursor, ScreenCursor::Default);
  EXPECT_FALSE(rig.view.waitPanel);
  EXPECT_FALSE(wizard.Busy());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wizard, InstallRun, testing::Values(
  RunCase{"NothingChosen", false, false, 1, true, true, true, {},
          Join({kBusy, kIdle, {kFinished}})},
  RunCase{"BothInOrder", true, true, 1, true, true, true, {},
          Join({kBusy, {kPump, kSetup, kPump, kPump, kSql64, kPump}, kIdle, {kFinished}})},
  RunCase{"OnlySetup", true, false, 1, true, false, false, {},
          Join({kBusy, {kPump, kSetup, kPump}, kIdle, {kFinished}})},
  RunCase{"Sql32Bit", false, true, 0, false, true, false, {},
          Join({kBusy, {kPump, kSql32, kPump}, kIdle, {kFinished}})},
  RunCase{"NoVersionMeans64Bit", false, true, -1, false, true, true, {},
          Join({kBusy, {kPump, kSql64, kPump}, kIdle, {kFinished}})},
  RunCase{"SetupMissingEndsEarly", true, true, 1, false, true, true, {},
          Join({kBusy, {kBeep, kPump, kSetupMissing}, kIdle})},
  RunCase{"SqlMissingAfterSetup", true, true, 1, true, true, false, {},
          Join({kBusy, {kPump, kSetup, kPump, kBeep, kPump, SqlMissing(kSql64Path)}, kIdle})},
  RunCase{"Sql32MissingNamesItsPath", false, true, 0, true, false, true, {},
          Join({kBusy, {kBeep, kPump, SqlMissing("SqlExpress\\SQLEXPR_x86_DEU.exe")},
                  kIdle})},
  // A program that cannot be started stops the run as a missing one does, with the system's
  // error number and message.
  RunCase{"SetupStartFailsStopsTheRun", true, true, 1, true, true, true, {NotStarted(193)},
          Join({kBusy, {kPump, kSetup, kPump,
                           Plain("Fehler 193 beim Aufruf des Programms Setup\\Setup.exe!\r\n"
                                 "Systemmeldung")}, kIdle})},
  RunCase{"SqlStartFails", false, true, 1, true, true, true, {NotStarted(5)},
          Join({kBusy, {kPump, kSql64, kPump,
                           Plain("Fehler 5 beim Aufruf des Programms \"" + kSql64Path +
                                 "\"!\r\nSystemmeldung")}, kIdle})},
  RunCase{"SetupStartThrows", true, true, 1, true, true, true, {Throws()},
          Join({kBusy, {kPump, kSetup, kPump,
                           Plain("Fehler beim Aufruf des Programms Setup\\Setup.exe!")},
                  kIdle})},
  RunCase{"SqlStartThrows", true, true, 1, true, true, true, {Ended(0), Throws()},
          Join({kBusy, {kPump, kSetup, kPump, kPump, kSql64, kPump,
                           Plain("Fehler beim Aufruf des Programms \"" + kSql64Path + "\"!")},
                  kIdle})},
  // Codes a deployment tool acts on stop the run: nothing more is started.
  RunCase{"AnotherInstallationStopsTheRun", true, true, 1, true, true, true, {Ended(1618)},
          Join({kBusy, {kPump, kSetup, kPump, ProgramFailed("Setup\\Setup.exe", "1618"), kPump},
                  kIdle})},
  RunCase{"CancelledStopsTheRun", true, true, 1, true, true, true, {Ended(1602)},
          Join({kBusy, {kPump, kSetup, kPump, ProgramFailed("Setup\\Setup.exe", "1602"), kPump},
                  kIdle})},
  // The rest of the run goes on after the restart the program has started.
  RunCase{"RestartStartedStartsNothingMore", true, true, 1, true, true, true, {Ended(1641)},
          Join({kBusy, {kPump, kSetup, kPump, kPump, kContinueLater}, kIdle, {"close"}})},
  RunCase{"SqlRestartCodeIsARestart", false, true, 1, true, true, true, {Ended(0x84BE0BC2)},
          Join({kBusy, {kPump, kSql64, kPump}, kIdle, {kRestart, kFinished}})},
  RunCase{"SetupHasNoSqlRestartCodes", true, false, 1, true, true, true, {Ended(0x84BE0BC2)},
          Join({kBusy, {kPump, kSetup, kPump, ProgramFailed("Setup\\Setup.exe", "0x84BE0BC2"),
                           kPump}, kIdle, {kFinished}})},
  RunCase{"SetupExitCode1", true, true, 1, true, true, true, {Ended(1)},
          Join({kBusy, {kPump, kSetup, kPump, ProgramFailed("Setup\\Setup.exe", "1"), kPump,
                           kPump, kSql64, kPump}, kIdle, {kFinished}})},
  RunCase{"SqlExitCode1603", true, true, 1, true, true, true, {Ended(0), Ended(1603)},
          Join({kBusy, {kPump, kSetup, kPump, kPump, kSql64, kPump,
                           ProgramFailed(kSql64Name, "1603"), kPump}, kIdle, {kFinished}})},
  RunCase{"SqlExitCode3010", false, true, 1, true, true, true, {Ended(3010)},
          Join({kBusy, {kPump, kSql64, kPump}, kIdle, {kRestart, kFinished}})},
  RunCase{"RestartAskedOnceForTwo3010", true, true, 1, true, true, true,
          {Ended(3010), Ended(3010)},
          Join({kBusy, {kPump, kSetup, kPump}, kRestartOffer, {kPump, kSql64, kPump}, kIdle,
                  {kRestart, kFinished}}),
          {kGoOnWithoutRestart}},
  RunCase{"RestartToldWhenTheRunEndsEarly", true, true, 1, true, true, false, {Ended(3010)},
          Join({kBusy, {kPump, kSetup, kPump}, kRestartOffer,
                {kBeep, kPump, SqlMissing(kSql64Path)}, kIdle, {kRestartIncomplete}}),
          {kGoOnWithoutRestart}},
  RunCase{"RestartAfterAFailureIsNotCalledComplete", true, true, 1, true, true, true,
          {Ended(3010), Ended(1603)},
          Join({kBusy, {kPump, kSetup, kPump}, kRestartOffer,
                {kPump, kSql64, kPump, ProgramFailed(kSql64Name, "1603"), kPump}, kIdle,
                {kRestartIncomplete, kFinished}}),
          {kGoOnWithoutRestart}},
  RunCase{"CrashCodeInHex", false, true, 1, true, true, true, {Ended(kAccessViolation)},
          Join({kBusy, {kPump, kSql64, kPump, ProgramFailed(kSql64Name, "0xC0000005"), kPump},
                  kIdle, {kFinished}})},
  RunCase{"LargestDecimalCode", false, true, 1, true, true, true, {Ended(65535)},
          Join({kBusy, {kPump, kSql64, kPump, ProgramFailed(kSql64Name, "65535"), kPump},
                  kIdle, {kFinished}})},
  RunCase{"SmallestHexCode", false, true, 1, true, true, true, {Ended(65536)},
          Join({kBusy, {kPump, kSql64, kPump, ProgramFailed(kSql64Name, "0x00010000"), kPump},
                  kIdle, {kFinished}})}),
  CaseName<RunCase>);
// clang-format on

TEST(InstallRunStarts, EachInstallerByItsFullPathFromItsFolderWithItsParameters) {
  WizardRig rig;
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe"),
                     rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
  rig.view.databasePath = u"D:\\SQL Daten\\";
  rig.files.dirs = {u"D:", u"D:\\SQL Daten"};
  rig.settings.saPassword = u"Geheim 1";
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  ASSERT_EQ(rig.launcher.requests.size(), 2u);
  const LaunchRequest& setup = rig.launcher.requests[0];
  EXPECT_EQ(setup.file, u"D:\\Kelvo\\Setup\\Setup.exe");
  EXPECT_EQ(setup.directory, u"D:\\Kelvo\\Setup");
  EXPECT_EQ(setup.parameters, u"");
  EXPECT_TRUE(setup.wait);
  const LaunchRequest& sql = rig.launcher.requests[1];
  EXPECT_EQ(sql.file, u"D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  EXPECT_EQ(sql.directory, u"D:\\Kelvo\\SqlExpressX64");
  EXPECT_EQ(sql.parameters,
            SqlServerCommandLine(u"D:\\SQL Daten\\", u"Geheim 1", RunMode::Interactive));
  EXPECT_NE(sql.parameters.find(u"/SAPWD=\"Geheim 1\""), Text::npos);
  EXPECT_TRUE(sql.wait);
}

TEST(InstallRunStarts, DefaultPasswordAndPlainPathGiveTheFixedLine) {
  WizardRig rig;
  rig.files.files = {rig.OnMedium(u"SqlExpress\\SQLEXPR_x86_DEU.exe")};
  rig.view.boxes = {{CheckBox::chkSQLServer, true}};
  rig.view.version = 0;
  rig.view.databasePath = u"C:\\SQLDaten";
  rig.files.dirs = {u"C:", u"C:\\SQLDaten"};  // made when the database page was left
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  ASSERT_EQ(rig.launcher.requests.size(), 1u);
  EXPECT_EQ(rig.launcher.requests[0].parameters,
            SqlServerCommandLine(u"C:\\SQLDaten", u"QelBurow", RunMode::Interactive));
}

// Clicks that reach the handlers while an installer runs or the window pumps change nothing.
TEST(InstallRunReentry, ClicksDuringTheRunAreIgnored) {
  WizardRig rig;
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe"),
                     rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
  rig.view.page = Page::tsStart;
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
  rig.presenter.taskAnswers = {6, 6, 6, 6};
  Wizard wizard = rig.Make();
  const auto operatorClicks = [&] {
    wizard.btnStartClick();
    wizard.btnCloseClick();
    wizard.btnZurueckStartClick();
  };
  rig.launcher.duringLaunch = operatorClicks;
  rig.view.onPump = operatorClicks;

  wizard.btnStartClick();

  EXPECT_EQ(rig.launcher.requests.size(), 2u);
  EXPECT_TRUE(rig.presenter.taskDialogs.empty());
  EXPECT_FALSE(rig.view.closed);
  EXPECT_EQ(rig.view.page, Page::tsFertig);
}

// Every press of the operator's, the download link and the language box included, goes through
// one rule: none runs while the run works, each runs again afterwards.
TEST(InstallRunReentry, PressesOfEveryBoundControlAreDroppedDuringTheRun) {
  WizardRig rig;
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe")};
  rig.view.page = Page::tsStart;
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}};
  Wizard wizard = rig.Make();
  bool acceptedDuringRun = true;
  rig.launcher.duringLaunch = [&] {
    acceptedDuringRun = wizard.AcceptsOperatorInput();
    for (const std::string_view control :
         {"hlabHinweisDownloadManagementStudio", "cboLanguages", "btnStart", "AdvMetroButton1",
          "btnZurueckStart", "btnFertigBeenden", "runLogLink"}) {
      Press(wizard, ClickHandlerFor(control));
    }
  };

  wizard.btnStartClick();

  EXPECT_FALSE(acceptedDuringRun);
  EXPECT_EQ(rig.launcher.requests.size(), 1u);
  EXPECT_TRUE(rig.shell.opened.empty());
  EXPECT_TRUE(rig.presenter.taskDialogs.empty());
  EXPECT_EQ(rig.view.page, Page::tsFertig);
  EXPECT_TRUE(wizard.AcceptsOperatorInput());
  Press(wizard, ClickHandlerFor("hlabHinweisDownloadManagementStudio"));
  EXPECT_EQ(rig.shell.opened.size(), 1u);
}

TEST(InstallRunReentry, ExceptionOutsideTheGuardsStillEndsTheBusyState) {
  WizardRig rig;
  rig.view.page = Page::tsStart;
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}};
  rig.presenter.boxThrows = true;  // the not-found box
  Wizard wizard = rig.Make();

  EXPECT_THROW(wizard.btnStartClick(), std::runtime_error);

  EXPECT_EQ(rig.view.cursor, ScreenCursor::Default);
  EXPECT_TRUE(rig.view.runControlsEnabled);
  EXPECT_FALSE(rig.view.waitPanel);
  EXPECT_EQ(rig.view.page, Page::tsStart);
  EXPECT_FALSE(wizard.Busy());
}

TEST(InstallRunReentry, RunCanBeRepeatedAfterAnEarlyEnd) {
  WizardRig rig;
  rig.view.page = Page::tsStart;
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}};
  Wizard wizard = rig.Make();

  wizard.btnStartClick();
  EXPECT_EQ(rig.view.page, Page::tsStart);
  rig.files.files.insert(rig.OnMedium(u"Setup\\Setup.exe"));
  wizard.btnStartClick();

  EXPECT_EQ(rig.launcher.requests.size(), 1u);
  EXPECT_EQ(rig.view.page, Page::tsFertig);
}

// An installer that cannot be started from this medium stops the run as a missing one does.
TEST(InstallRunStops, CommandLineOrPathTooLongStopsTheRunWithItsReason) {
  const Text program = u"D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe";
  const Text fixedPart = SqlServerCommandLine(u"C:\\DB", u"", RunMode::Interactive);
  // "<program>" and a blank, then the parameters; the password fills the line up to the limit.
  const std::size_t room = kMaxCommandLineLength - (program.size() + 3) - (fixedPart.size() - 2);
  const struct {
    const char* name;
    std::size_t passwordLength;
    bool pathTooLong;
    std::string box;  // empty: started, no box
  } cases[] = {
      {"a line at the limit starts", room, false, ""},
      {"one character more does not", room + 1, false,
       "box[Fehler]:Das Programm \"SqlExpressX64\\SQLEXPR_x64_DEU.exe\" kann nicht gestartet "
       "werden: Seine Befehlszeile ist mit 32767 Zeichen länger als die erlaubten 32766 "
       "Zeichen.\r\nBitte kürzen Sie die Werte in KelvoInstall.ini."},
      {"a medium path too long to start from", 8, true,
       "box[Fehler]:Das Programm \"SqlExpressX64\\SQLEXPR_x64_DEU.exe\" kann nicht gestartet "
       "werden: Der Pfad des Installationsmediums ist zu lang.\r\nKopieren Sie das Medium in "
       "einen Ordner mit kürzerem Pfad, z. B. C:\\Kelvo, und starten Sie die Installation dort."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRig rig;
    rig.files.files = {program};
    rig.view.page = Page::tsStart;
    rig.view.boxes = {{CheckBox::chkSQLServer, true}};
    rig.view.databasePath = u"C:\\DB";
    rig.files.dirs = {u"C:", u"C:\\DB"};
    rig.settings.saPassword = Text(c.passwordLength, u'p');
    if (c.pathTooLong)
      rig.launcher.script = {{{.error = {206, {}}, .exitCode = {}, .pathTooLong = true}}};
    Wizard wizard = rig.Make();

    wizard.btnStartClick();

    if (c.box.empty()) {
      ASSERT_EQ(rig.launcher.requests.size(), 1u);
      EXPECT_EQ(CommandLineLength(program, rig.launcher.requests[0].parameters),
                kMaxCommandLineLength);
      EXPECT_EQ(rig.view.page, Page::tsFertig);
      continue;
    }
    EXPECT_EQ(rig.launcher.requests.size(), c.pathTooLong ? 1u : 0u);
    EXPECT_FALSE(rig.view.waitPanel);
    EXPECT_NE(std::find(rig.log.events.begin(), rig.log.events.end(), c.box), rig.log.events.end())
        << testing::PrintToString(rig.log.events);
    EXPECT_EQ(rig.view.page, Page::tsStart);
  }
}

// A registered SQLEXPRESS instance: the operator may skip the server; Enter does not skip it.
TEST(InstallRunInstance, ExistingInstanceAsksBeforeAnythingRunsAndEnterDoesNotSkip) {
  const struct {
    const char* name;
    bool registered;
    int answer;
    bool serverStarted;
  } cases[] = {
      {"no instance: no question", false, kYesAnswer, true},
      {"skipped", true, kYesAnswer, false},
      {"installed all the same", true, kNoAnswer, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRig rig;
    rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe"),
                       rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
    if (c.registered) rig.system.instances = {u"SQLEXPRESS"};
    rig.view.page = Page::tsStart;
    rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
    rig.presenter.taskAnswers = {c.answer};
    Wizard wizard = rig.Make();

    wizard.btnStartClick();

    ASSERT_EQ(rig.presenter.taskDialogs.size(), c.registered ? 1u : 0u);
    if (c.registered) {
      const TaskDialogSpec& asked = rig.presenter.taskDialogs[0];
      EXPECT_EQ(asked.title, u"Auswahl");
      EXPECT_EQ(asked.instruction, u"Der SQL-Server \"SQLEXPRESS\" ist bereits installiert!");
      EXPECT_EQ(asked.defaultId, kNoAnswer);
      // Asked before anything runs, so the checks know whether the server is installed.
      const auto& events = rig.log.events;
      const auto question =
          std::find(events.begin(), events.end(),
                    "task:Der SQL-Server \"SQLEXPRESS\" ist bereits installiert!");
      EXPECT_EQ(std::find(events.begin(), question, kSetup), question);
    }
    EXPECT_EQ(rig.launcher.requests.size(), c.serverStarted ? 2u : 1u);
    EXPECT_EQ(rig.view.page, Page::tsFertig);
  }
}

// A step whose programs outlive it, or cannot be watched, says so in the log before its end.
TEST(InstallRunChildren, ProgramsThatOutliveTheStepAreLogged) {
  const std::string ranOn =
      "Programs started by D:\\Kelvo\\Setup\\Setup.exe ran on for 4200 ms after it ended";
  const std::string unwatched =
      "Programs started by D:\\Kelvo\\Setup\\Setup.exe are not waited for (error 5: Zugriff "
      "verweigert)";
  LaunchResult outlived{{}, 0};
  outlived.childrenOutlivedMs = 4200;
  LaunchResult notWatched{{}, 0};
  notWatched.childrenUnwatched = {5, u"Zugriff verweigert"};
  const struct {
    const char* name;
    LaunchResult result;
    bool ranOn;
    bool unwatched;
  } cases[] = {{"alone", {{}, 0}, false, false},
               {"children ran on", outlived, true, false},
               {"no job", notWatched, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UnattendedRig rig;
    rig.launcher.script = {{c.result}};
    Wizard wizard = rig.Make();
    UnattendedRig::Run(wizard, {u"/quiet", u"/sql=no"});
    EXPECT_EQ(rig.Logged(ranOn), c.ranOn);
    EXPECT_EQ(rig.Logged(unwatched), c.unwatched);
    EXPECT_EQ(wizard.ExitCode(), 0);
  }
}

}  // namespace
}  // namespace kelvo::test

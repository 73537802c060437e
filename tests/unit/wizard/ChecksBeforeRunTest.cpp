// The checks before the database server's step: what they stop, what the operator is asked,
// what an unattended run logs and ends with.
#include <gtest/gtest.h>

#include <functional>

#include "unit/wizard/WizardFixture.h"
#include "wizard/handlers/TaskButtonIds.h"

namespace kelvo::test {
namespace {

const Text kRename =
    u"HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\PendingFileRenameOperations";
// The two programs a full run starts, Setup before the database server; Started() is compared
// against them in that order.
const Text kSetup = u"D:\\Kelvo\\Setup\\Setup.exe";
const Text kSql = u"D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe";

using CheckedRig = UnattendedRig;

// logged holds texts that are each looked for in the log; the skipped case gives only part of a
// line.
struct UnattendedCase {
  const char* name;
  std::vector<Text> arguments;
  std::function<void(CheckedRig&)> machine;
  std::vector<Text> started;
  int exitCode;
  std::vector<std::string> logged;
};

TEST(ChecksBeforeRun, AnUnattendedRunLogsEachFindingAndStartsNothingWhenOneBlocks) {
  // A machine whose only finding is one pending restart.
  const auto pending = [](CheckedRig& rig) { rig.machine.pendingRestart = {kRename}; };
  // The base arguments for each unattended case; the data folder is D:\\SQL.
  const std::vector<Text> quiet = {u"/quiet", u"/datadir=D:\\SQL"};
  // Appends extra switches after the base ones.
  const auto with = [&quiet](std::initializer_list<Text> more) {
    std::vector<Text> arguments = quiet;
    arguments.insert(arguments.end(), more);
    return arguments;
  };
  const UnattendedCase cases[] = {
      {"nothing found",
       quiet,
       [](CheckedRig&) {},
       {kSetup, kSql},
       0,
       {"Checks: nothing stands in the database server's way"}},
      {"only a pending restart: 350",
       quiet,
       pending,
       {},
       350,
       {"Check: pending-restart: HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session "
        "Manager\\PendingFileRenameOperations (blocking)",
        "Checks: a blocking finding stops the run; nothing was run"}},
      {"a pending restart skipped",
       with({u"/skip=pending-restart"}),
       pending,
       {kSetup, kSql},
       0,
       {"PendingFileRenameOperations (skipped: /skip)"}},
      {"another blocking finding: 1603",
       with({u"/skip=sa-password"}),
       [](CheckedRig& rig) {
         rig.machine.pendingRestart = {kRename};
         // 1024 bytes show as 0 MB. With the restart also pending, two blocking findings remain;
         // the expected exit code is 1603, not the 350 of a restart alone.
         rig.machine.volume.freeBytes = 1024;
       },
       {},
       1603,
       {"Check: free-space: C:\\: 0 MB free, 6144 MB required"}},
      {"a pending restart with /forcerestart restarts",
       with({u"/forcerestart"}),
       pending,
       {},
       1641,
       {"Run saved for after the restart; done: nothing; RunOnce entry: "
        "\"D:\\Kelvo\\KelvoInstall.exe\" /resume /quiet",
        "Restart started"}},
      {"a warning does not stop the run",
       quiet,
       [](CheckedRig& rig) { rig.machine.folder.databaseFiles = {u"alt.mdf"}; },
       {kSetup, kSql},
       0,
       {"Check: instance-leftover: D:\\SQL holds alt.mdf (warning)"}},
      {"no database server, no checks", with({u"/sql=no"}), pending, {kSetup}, 0, {}},
      {"a registered instance is skipped before the checks, so they are not made",
       quiet,
       [](CheckedRig& rig) {
         rig.machine.pendingRestart = {kRename};
         // A registered instance leads to a question before any check; its default answer skips
         // the database server, so the pending restart is never looked at and only Setup starts.
         rig.system.instances = {u"SQLEXPRESS"};
         // Unattended, the question takes its default answer.
         rig.presenter.onTask = [&rig] {
           // Answers the question just shown with that dialog's own default button.
           rig.presenter.taskAnswers = {rig.presenter.taskDialogs.back().defaultId};
         };
       },
       {kSetup},
       0,
       {"SQL Server instance SQLEXPRESS already registered: database server skipped"}},
      {"the data drive needs its own figure, not the system drive's",
       quiet,
       [](CheckedRig& rig) {
         rig.machine.volumes[u"D:\\SQL"] = {.known = true,
                                            .root = u"D:\\",
                                            .freeBytes = 5000ull << 20,
                                            .physicalSectorBytes = 512};
       },
       {kSetup, kSql},
       0,
       {"Checks: nothing stands in the database server's way"}},
  };
  for (const UnattendedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh rig per case; the machine is changed before Make so the wizard starts from that
    // state.
    CheckedRig rig;
    c.machine(rig);
    Wizard wizard = rig.Make();
    UnattendedRig::Run(wizard, c.arguments);
    EXPECT_EQ(rig.Started(), c.started);
    EXPECT_EQ(wizard.ExitCode(), c.exitCode);
    for (const std::string& line : c.logged) EXPECT_TRUE(rig.Logged(line)) << line;
    // Every unattended run ends with the window closed, whatever its exit code.
    EXPECT_TRUE(rig.view.closed);
  }
}

// Where the system cannot answer about its policy, nothing is known to stop the setup: no
// dialog, the run goes on, and the log notes what the usual rule says.
TEST(ChecksBeforeRun, AnUnansweredPolicyShowsNoDialogOnlyALogLine) {
  CheckedRig rig;
  // NoAnswer makes the weak built-in password a log note, not a finding, so no dialog is shown.
  rig.machine.policy = {PasswordPolicyAnswer::NoAnswer, u"not implemented"};
  rig.view.page = Page::tsStart;
  // Only the database server box is checked, so only the SQL package is expected to start.
  rig.view.boxes = {{CheckBox::chkSQLServer, true}};
  rig.view.databasePath = u"D:\\SQL";
  Wizard wizard = rig.Make();
  wizard.btnStartClick();
  EXPECT_TRUE(rig.presenter.taskDialogs.empty());
  EXPECT_EQ(rig.Started(), std::vector<Text>{kSql});
  EXPECT_TRUE(
      rig.Logged("Check: sa-password: no answer from the password policy (not "
                 "implemented); the SA password (built-in) fails the usual complexity "
                 "rule: characters of 2 of the 4 classes, not 3 (noted only)"));
  EXPECT_TRUE(rig.Logged("Checks: nothing stands in the database server's way"));
}

// The advice to change the password in KelvoInstall.ini: on a sealed medium the seal must follow.
TEST(ChecksBeforeRun, OnASealedMediumTheAdviceToEditTheSettingsSaysToSealAgain) {
  // Runs once without and once with the seal file on the medium.
  for (const bool sealed : {false, true}) {
    SCOPED_TRACE(sealed ? "sealed" : "not sealed");
    CheckedRig rig;
    rig.machine.policy = {PasswordPolicyAnswer::Refused, u"NERR_PasswordTooShort (2245)"};
    // Only the seal file's presence differs between the two runs; the digest line and the package
    // are written both times, so the medium's files match in either run.
    if (sealed) rig.files.files.insert(rig.OnMedium(u"KelvoInstall.sha256"));
    rig.mediumFiles.contents[rig.OnMedium(u"KelvoInstall.sha256")] =
        TextToUtf8(FakeMediumFiles::DigestOf("x")) + "  SqlExpressX64/SQLEXPR_x64_DEU.exe\r\n";
    rig.mediumFiles.contents[rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")] = "x";
    rig.view.page = Page::tsStart;
    rig.view.boxes = {{CheckBox::chkSQLServer, true}};
    rig.view.databasePath = u"D:\\SQL";
    Wizard wizard = rig.Make();
    wizard.btnStartClick();
    ASSERT_EQ(rig.presenter.taskDialogs.size(), 1u);
    const Text& content = rig.presenter.taskDialogs[0].content;
    // The German advice to set the password in the settings file is always present; the advice to
    // seal again appears only when sealed.
    EXPECT_NE(content.find(u"SaPassword ein"), Text::npos);
    EXPECT_EQ(
        content.find(u"Versiegeln Sie es danach neu mit \"KelvoInstall.exe /seal\"") != Text::npos,
        sealed);
  }
}

TEST(ChecksBeforeRun, ThePasswordIsAskedOfThePolicyAndNeverLogged) {
  CheckedRig rig;
  // A distinctive password, so that the log can be searched for it afterwards.
  rig.settings.saPassword = u"Geheim-99";
  rig.machine.policy = {PasswordPolicyAnswer::Refused, u"NERR_PasswordTooShort (2245)"};
  Wizard wizard = rig.Make();
  UnattendedRig::Run(wizard, {u"/passive", u"/datadir=D:\\SQL"});
  // The policy is asked with "account:password" exactly once.
  EXPECT_EQ(rig.machine.passwordsAsked, std::vector<Text>{u"sa:Geheim-99"});
  EXPECT_EQ(wizard.ExitCode(), 1603);
  EXPECT_TRUE(
      rig.Logged("Check: sa-password: the machine's password policy refuses the SA "
                 "password (built-in): NERR_PasswordTooShort (2245) (blocking)"));
  // The password reaches neither the finding nor any other log line.
  EXPECT_EQ(rig.logFile.bytes.find("Geheim-99"), std::string::npos);
}

struct DialogCase {
  const char* name;
  std::function<void(CheckedRig&)> machine;
  // Compared in the order the dialog lists them; the blocking case offers only back.
  std::vector<Text> buttons;  // captions, left to right
  int answer;
  std::vector<Text> started;
  int exitCode;
};

TEST(ChecksBeforeRun, TheOperatorSeesTheFindingsInOneDialogAndChooses) {
  constexpr int kBack = task_button::kFindingsBack, kGoOn = task_button::kFindingsGoOn,
                kRestart = task_button::kFindingsRestart;
  const auto weak = [](CheckedRig& rig) { rig.machine.folder.databaseFiles = {u"alt.mdf"}; };
  // An answer that is none of the dialog's button ids, as in "closed is back", ends like back,
  // with 1602.
  const DialogCase cases[] = {
      {"a warning: go on", weak, {u"&Trotzdem fortfahren", u"&Zurück"}, kGoOn, {kSetup, kSql}, 0},
      {"a warning: back", weak, {u"&Trotzdem fortfahren", u"&Zurück"}, kBack, {}, 1602},
      {"closed is back", weak, {u"&Trotzdem fortfahren", u"&Zurück"}, 2, {}, 1602},
      {"blocking: only back",
       [](CheckedRig& rig) { rig.machine.volume.readOnly = true; },
       {u"&Zurück"},
       kBack,
       {},
       1602},
      {"a pending restart: restart",
       [](CheckedRig& rig) { rig.machine.pendingRestart = {kRename}; },
       {u"&Neu starten und danach fortfahren", u"&Zurück"},
       kRestart,
       {},
       1641},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    CheckedRig rig;
    c.machine(rig);
    rig.view.page = Page::tsStart;
    // Both boxes are checked, so going on starts Setup and then the SQL package.
    rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
    rig.view.databasePath = u"D:\\SQL";
    // The presenter hands back this answer for the one task dialog expected.
    rig.presenter.taskAnswers = {c.answer};
    Wizard wizard = rig.Make();
    wizard.btnStartClick();
    ASSERT_EQ(rig.presenter.taskDialogs.size(), 1u);
    std::vector<Text> captions;
    for (const DialogButton& button : rig.presenter.taskDialogs[0].buttons) {
      captions.push_back(button.caption);
    }
    EXPECT_EQ(captions, c.buttons);
    EXPECT_EQ(rig.Started(), c.started);
    EXPECT_EQ(wizard.ExitCode(), c.exitCode);
    // Back keeps the start page; a restart closes the window.
    EXPECT_EQ(rig.view.closed, c.answer == kRestart);
    if (c.answer == kBack) {
      EXPECT_EQ(rig.view.page, Page::tsStart);
    }
  }
}

TEST(ChecksBeforeRun, TheDialogPutsBlockingFindingsFirstWithTheirDetails) {
  CheckedRig rig;
  rig.machine.folder.databaseFiles = {u"alt.mdf"};
  // 5 << 20 bytes are 5 MB, under the data drive's 1480 MB, so the blocking finding stands beside
  // the warning.
  rig.machine.volumes[u"D:\\SQL"] = {
      .known = true, .root = u"D:\\", .freeBytes = 5 << 20, .physicalSectorBytes = 512};
  rig.view.page = Page::tsStart;
  rig.view.boxes = {{CheckBox::chkSQLServer, true}};
  rig.view.databasePath = u"D:\\SQL";
  Wizard wizard = rig.Make();
  wizard.btnStartClick();
  ASSERT_EQ(rig.presenter.taskDialogs.size(), 1u);
  const TaskDialogSpec& shown = rig.presenter.taskDialogs[0];
  // Any blocking finding makes the dialog an error.
  EXPECT_EQ(shown.icon, DialogIcon::Error);
  EXPECT_EQ(TextToUtf8(shown.content),
            "Verhindert die Installation:\n"
            "\u2022 Auf dem Laufwerk D:\\ sind nur 5 MB frei; SQL Server Express braucht "
            "mindestens 1480 MB. Schaffen Sie dort Platz oder wählen Sie einen Datenbankordner "
            "auf einem anderen Laufwerk.\n\n"
            "Warnung:\n"
            "\u2022 Im Datenbankordner D:\\SQL liegen bereits Datenbankdateien (alt.mdf). Wählen "
            "Sie einen leeren Ordner, oder sichern und entfernen Sie diese Dateien.\n\n"
            "Es wurde nichts installiert. Beheben Sie die Ursache und wählen Sie dann erneut "
            "\"Installieren\".");
  // The expanded text holds the untranslated details, one per line, blocking first.
  EXPECT_EQ(TextToUtf8(shown.expandedText),
            "free-space: D:\\: 5 MB free, 1480 MB required ([Checks] MinimumDataSpaceMB)\n"
            "instance-leftover: D:\\SQL holds alt.mdf");
  // The built-in password appears in neither the content nor the details.
  EXPECT_EQ(shown.expandedText.find(u"QelBurow"), Text::npos);
}

}  // namespace
}  // namespace kelvo::test

// What the operator is told when an installer is missing, cannot start or fails, and where the
// wizard is left afterwards.
#include <gtest/gtest.h>

#include "support/InstallRoute.h"
#include "support/SavedRun.h"

namespace kelvo::test {
namespace {

const Text kSetupPath = u"Setup\\Setup.exe";
const Text kSql64Path = u"SqlExpressX64\\SQLEXPR_x64_DEU.exe";
const Text kSql32Path = u"SqlExpress\\SQLEXPR_x86_DEU.exe";

SeenBox SetupMissing() {
  return ErrorBox(
      u"Das Setup-Programm \"Setup\\Setup\" wurde nicht gefunden!\r\nDiese Datei muss sich im "
      u"angegebenen Verzeichnis befinden.");
}

SeenBox SqlMissing(const Text& path) {
  return ErrorBox(u"Das Setup-Programm \"" + path +
                  u"\" wurde nicht gefunden!\r\nDiese Datei muss sich im angegebenen "
                  u"Verzeichnis befinden.");
}

// The setup program is named without quotes, the SQL installer in quotes, as in their other
// failure messages.
SeenBox ProgramFailed(const Text& name, const Text& code) {
  return PlainBox(u"Das Programm " + name + u" wurde mit dem Fehlercode " + code + u" beendet!");
}

SeenBox RestartNeeded() {
  return PlainBox(
      u"Die Installation ist abgeschlossen. Der Computer muss neu gestartet werden, damit alle "
      u"Änderungen wirksam werden.");
}

// After a failure the restart is told without calling the installation complete.
SeenBox RestartAfterFailure() {
  return PlainBox(
      u"Der Computer muss neu gestartet werden, damit die Änderungen der ausgeführten "
      u"Installationsprogramme wirksam werden. Die Installation ist nicht vollständig.");
}

std::vector<Text> StartedNames(const std::vector<StubRecord>& log) {
  std::vector<Text> names;
  for (const auto& record : log) names.push_back(record.ProgramName());
  return names;
}

TEST(InstallFailure, AMissingInstallerEndsTheRunOnTheStartPageUntilItIsThere) {
  const struct {
    const char* name;
    std::vector<Text> present;  // stubs on the medium
    Text folderInstead;         // a folder where an installer should be (may be empty)
    bool programFiles;
    bool x86;
    SeenBox box;
    std::vector<Text> startedBefore;  // what ran before the run ended
    Text missing;                     // put in place for the second try
  } cases[] = {
      {"setup program missing: the server is not installed either",
       {kSql64Path},
       u"Setup",
       true,
       false,
       SetupMissing(),
       {},
       kSetupPath},
      {"a folder named Setup.exe is no setup program",
       {kSql64Path},
       kSetupPath,
       true,
       false,
       SetupMissing(),
       {},
       kSetupPath},
      {"64-bit installer missing after the setup program ran",
       {kSetupPath},
       u"SqlExpressX64",
       true,
       false,
       SqlMissing(kSql64Path),
       {u"Setup.exe"},
       kSql64Path},
      {"32-bit installer missing: the 64-bit one is not taken instead",
       {kSql64Path},
       u"SqlExpress",
       false,
       true,
       SqlMissing(kSql32Path),
       {},
       kSql32Path},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    for (const auto& stub : c.present) medium.AddStub(stub);
    medium.AddFolder(c.folderInstead);
    medium.AddFolder(u"Daten");
    InstallRun run(medium);
    run.ToStartPage({.programFiles = c.programFiles,
                     .sql = SqlChoice{.x86 = c.x86, .databasePath = medium / u"Daten"}});

    EXPECT_EQ(run.Install(), std::vector<SeenBox>{c.box});
    EXPECT_EQ(run.Wizard().Page(), WizardPage::Start);
    EXPECT_FALSE(run.Wizard().Visible(id::kWaitPanel));
    EXPECT_EQ(StartedNames(run.Log()), c.startedBefore);

    // The operator puts the file in place and presses "Installieren" again: all runs anew.
    medium.Remove(c.missing);
    medium.AddStub(c.missing);
    EXPECT_TRUE(run.Install().empty());
    EXPECT_EQ(run.Wizard().Page(), WizardPage::Finished);
    const auto log = run.Log();
    EXPECT_EQ(log.size(), c.startedBefore.size() + (c.programFiles ? 2U : 1U));
  }
}

TEST(InstallFailure, ExitCodesAreReportedAndTheRunGoesOn) {
  const struct {
    const char* name;
    const char16_t* setupExit;
    const char16_t* sqlExit;
    std::vector<SeenBox> boxes;
  } cases[] = {
      {"setup program fails with 1", u"1", u"0", {ProgramFailed(kSetupPath, u"1")}},
      {"installer fails with 1603",
       u"0",
       u"1603",
       {ProgramFailed(u"\"" + kSql64Path + u"\"", u"1603")}},
      {"both fail",
       u"1",
       u"1603",
       {ProgramFailed(kSetupPath, u"1"), ProgramFailed(u"\"" + kSql64Path + u"\"", u"1603")}},
      {"a crash code shows in hex",
       u"0",
       u"0xC0000005",
       {ProgramFailed(u"\"" + kSql64Path + u"\"", u"0xC0000005")}},
      {"restart needed after the installer", u"0", u"3010", {RestartNeeded()}},
      {"restart needed twice: told once, at the end", u"3010", u"3010", {RestartNeeded()}},
      {"restart after a failure",
       u"3010",
       u"1603",
       {ProgramFailed(u"\"" + kSql64Path + u"\"", u"1603"), RestartAfterFailure()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    medium.AddStub(kSetupPath);
    medium.AddStub(kSql64Path);
    medium.AddFolder(u"Daten");
    InstallRun run(medium, {{u"KELVO_STUB_SETUP_EXIT", c.setupExit},
                            {u"KELVO_STUB_SQLEXPR_X64_DEU_EXIT", c.sqlExit}});
    run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});

    // Asked about a restart before the server, the operator goes on without one.
    std::vector<SeenBox> seen = run.Install(L"&Ohne Neustart fortfahren (auf eigenes Risiko)");
    const bool offered = !seen.empty() && seen.front().caption == u"Auswahl";
    EXPECT_EQ(offered, Text(c.setupExit) == u"3010");
    if (offered) seen.erase(seen.begin());
    EXPECT_EQ(seen, c.boxes);
    EXPECT_EQ(run.Wizard().Page(), WizardPage::Finished);
    EXPECT_EQ(StartedNames(run.Log()), (std::vector<Text>{u"Setup.exe", u"SQLEXPR_x64_DEU.exe"}));
    // After a failure, or with a restart still owed, the finished page says so in place of its
    // own text, which a good run shows as always.
    const bool failed = c.boxes.front().text.starts_with(u"Das Programm");
    const bool restart = Text(c.setupExit) == u"3010" || Text(c.sqlExit) == u"3010";
    EXPECT_EQ(run.Wizard().Visible(id::kFinishedNote), failed || restart);
    EXPECT_EQ(run.Wizard().Visible(id::kLabel6), !failed && !restart);
    EXPECT_TRUE(run.Wizard().TextOf(id::kLabel6).starts_with(u"Installation wurde durchgeführt"));
    const Text note = run.Wizard().TextOf(id::kFinishedNote);
    if (failed) {
      EXPECT_TRUE(
          note.starts_with(u"Die Installation ist nicht vollständig\r\n\r\nDiese Schritte "
                           u"sind fehlgeschlagen:\r\n"));
    } else if (restart) {
      EXPECT_TRUE(
          note.starts_with(u"Installation wurde durchgeführt\r\n\r\nDer Computer muss noch "
                           u"neu gestartet werden"))
          << TextToUtf8(note);
    }
    EXPECT_EQ(note.find(u"Der Computer muss neu gestartet werden") != Text::npos,
              failed && restart);
  }
}

TEST(InstallFailure, ARestartIsToldAlsoWhenTheRunStopsEarly) {
  Medium medium;
  medium.AddStub(kSetupPath);
  medium.AddFolder(u"SqlExpressX64");
  medium.AddFolder(u"Daten");
  InstallRun run(medium, {{u"KELVO_STUB_SETUP_EXIT", u"3010"}});
  run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});

  // Asked about the restart, the operator goes on without one and meets the missing server.
  const std::vector<SeenBox> seen = run.Install(L"&Ohne Neustart fortfahren (auf eigenes Risiko)");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].caption, u"Auswahl");
  EXPECT_EQ(seen[1], SqlMissing(kSql64Path));
  EXPECT_EQ(seen[2], RestartAfterFailure());
  EXPECT_EQ(run.Wizard().Page(), WizardPage::Start);
}

// A program that cannot be started stops the run as a missing one does; the message names the
// system's error number and its text.
TEST(InstallFailure, AFileThatIsNoProgramStopsTheRunWithTheSystemsReason) {
  const struct {
    const char* name;
    Text broken;
    Text working;
    Text message;
    std::size_t startedBefore;
  } cases[] = {
      {"setup program", kSetupPath, kSql64Path, u" beim Aufruf des Programms Setup\\Setup.exe!", 0},
      {"64-bit installer", kSql64Path, kSetupPath,
       u" beim Aufruf des Programms \"SqlExpressX64\\SQLEXPR_x64_DEU.exe\"!", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    medium.WriteFile(c.broken, "This is a text, not a program.\r\n");
    medium.AddStub(c.working);
    medium.AddFolder(u"Daten");
    InstallRun run(medium);
    run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});

    const auto boxes = run.Install();
    ASSERT_EQ(boxes.size(), 1U);
    const Text& text = boxes[0].text;
    // ERROR_BAD_EXE_FORMAT, and the system's text for it naming the program.
    const Text first = u"Fehler 193" + c.message + u"\r\n";
    EXPECT_TRUE(text.starts_with(first)) << TextToUtf8(text);
    EXPECT_NE(text.find(c.broken, first.size()), Text::npos) << TextToUtf8(text);
    EXPECT_EQ(run.Wizard().Page(), WizardPage::Start);
    EXPECT_EQ(run.Log().size(), c.startedBefore) << "nothing after it ran";
  }
}

// Codes that a deployment tool acts on stop the run: nothing more is started while the machine
// goes down or another installation runs.
// A program that starts the restart itself: the rest of the run goes on after it, and the
// window closes. Another installation running: the run stops on the start page.
TEST(InstallFailure, RestartStartedOrAnotherInstallationStartsNothingMore) {
  const SeenBox goesOnAfterTheRestart{u"Informationen",
                                      u"Die Installation wird nach dem nächsten Neustart "
                                      u"fortgesetzt, sobald Sie sich mit diesem Benutzerkonto "
                                      u"anmelden.",
                                      {L"OK"},
                                      true};
  const struct {
    const char16_t* setupExit;
    std::vector<SeenBox> boxes;
    WizardPage page;
  } cases[] = {
      {u"1641", {goesOnAfterTheRestart}, WizardPage::None},
      {u"1618", {ProgramFailed(kSetupPath, u"1618")}, WizardPage::Start},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.setupExit));
    const SavedRunRestored savedRun;
    Medium medium;
    medium.AddStub(kSetupPath);
    medium.AddStub(kSql64Path);
    medium.AddFolder(u"Daten");
    InstallRun run(medium, {{u"KELVO_STUB_SETUP_EXIT", c.setupExit}});
    run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
    EXPECT_EQ(run.Install(), c.boxes);
    if (c.page == WizardPage::None) {
      ASSERT_TRUE(run.Wizard().WaitForExit());
      EXPECT_EQ(run.Wizard().ExitCode(), 1641u);
    } else {
      EXPECT_EQ(run.Wizard().Page(), c.page);
    }
    EXPECT_EQ(StartedNames(run.Log()), std::vector<Text>{u"Setup.exe"});
  }
}

}  // namespace
}  // namespace kelvo::test

// A careless or hostile medium: started twice, from another folder, from a deep folder, with
// typed folders that are not what they seem and settings that overflow the command line.
#include <gtest/gtest.h>

#include <iostream>
#include <thread>

#include "support/InstallRoute.h"
#include "support/WindowFinder.h"
#include "support/WizardDialogs.h"
#include "win32/WideText.h"
#include "wizard/run/CommandLine.h"

namespace kelvo::test {
namespace {

// What a second start returns: another installation is already in progress.
constexpr DWORD kAnotherWizardRunning = 1618;

const Text kSetupPath = u"Setup\\Setup.exe";
const Text kSql64Path = u"SqlExpressX64\\SQLEXPR_x64_DEU.exe";

Text FolderOf(const Text& path) {
  return path.substr(0, path.find_last_of(u'\\'));
}

Text LongForm(const Text& path) {
  std::wstring buffer(32768, L'\0');
  const DWORD length = ::GetLongPathNameW(win32::Wide(u"\\\\?\\" + path), buffer.data(),
                                          static_cast<DWORD>(buffer.size()));
  const Text full = win32::FromWide(buffer.c_str(), length);
  return full.starts_with(u"\\\\?\\") ? full.substr(4) : full;
}

TEST(Medium, FromAnotherWorkingDirectoryEachInstallerStartsByItsFullPath) {
  Medium medium;
  medium.AddStub(kSetupPath);
  medium.AddStub(kSql64Path);
  medium.AddFolder(u"Daten");
  medium.WriteFile(u"KelvoInstall.ini", "[SqlServer]\r\nSaPassword=Fern7Glas\r\n");
  wchar_t windows[MAX_PATH] = {};
  ::GetWindowsDirectoryW(windows, MAX_PATH);
  InstallRun run(medium, {}, win32::FromWide(windows));
  run.Wizard().Click(id::kWelcomeNext);
  run.Wizard().Click(id::kNext2);
  ASSERT_EQ(run.Wizard().Page(), WizardPage::SqlServer) << "the installer folders are found";
  run.Wizard().Click(id::kBack3);
  run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
  EXPECT_TRUE(run.Install().empty()) << "no box";

  const auto log = run.Log();
  ASSERT_EQ(log.size(), 2U);
  for (const auto& record : log) {
    SCOPED_TRACE(TextToUtf8(record.program));
    EXPECT_EQ(record.args[0], record.program) << "argv[0] is the full path";
    EXPECT_EQ(record.directory, FolderOf(record.program));
  }
  EXPECT_EQ(log[0].program, medium / kSetupPath);
  EXPECT_EQ(log[1].program, medium / kSql64Path);
  EXPECT_EQ(log[1].Parameters()[4], u"/SAPWD=Fern7Glas") << "the settings beside the program";
}

TEST(Medium, ASecondStartShowsTheRunningWizardAndRunsNothing) {
  Medium medium;
  medium.AddStub(kSetupPath);
  InstallRun run(medium, {{u"KELVO_STUB_SETUP_SLEEP_MS", u"4000"}});
  run.ToStartPage({.programFiles = true, .sql = {}});

  // Minimised, then started again: the running one comes back, the new one ends at once.
  ::ShowWindow(run.Wizard().Window(), SW_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(run.Wizard().Window()) != FALSE; }));
  {
    WizardProcess second(medium);
    ASSERT_TRUE(second.WaitForExit());
    EXPECT_EQ(second.ExitCode(), kAnotherWizardRunning);
  }
  EXPECT_TRUE(WaitUntil([&] { return !::IsIconic(run.Wizard().Window()); }, 5000));
  EXPECT_EQ(::GetForegroundWindow(), run.Wizard().Window());

  // And while the first one waits for its setup program.
  std::vector<SeenBox> boxes;
  std::thread install([&] { boxes = run.Install(); });
  EXPECT_TRUE(WaitUntil([&] { return run.Wizard().Visible(id::kWaitPanel); }));
  ::Sleep(500);  // the setup program is running by now
  {
    WizardProcess third(medium);
    EXPECT_TRUE(third.WaitForExit());
    EXPECT_EQ(third.ExitCode(), kAnotherWizardRunning);
  }
  install.join();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(run.Log().size(), 1U) << "the setup program ran once";
  EXPECT_EQ(run.Wizard().Page(), WizardPage::Finished);
}

// What was typed is trimmed and expanded; what is not absolute is refused. The full path is the
// one created, shown and handed to the installer.
TEST(Medium, TheFolderTypedIsTheFolderCreatedShownAndPassed) {
  const struct {
    const char* name;
    Text typed;        // "<m>" stands for the medium's path
    Text full;         // below the medium; empty: refused
    Text absentAfter;  // what a relative reading would have created in the medium
  } cases[] = {
      {"relative", u"daten\\db", u"", u"daten"},
      {"drive-relative", u"C:db2", u"", u"db2"},
      {"a bare drive", u"C:", u"", u""},
      {"blanks around it", u"  <m>\\Daten Bank  ", u"Daten Bank", u""},
      {"a variable", u"%KELVO_TEST_MEDIUM%\\Var", u"Var", u""},
      {"a literal percent name stays", u"<m>\\%NIRGENDS%", u"%NIRGENDS%", u""},
      {"slashes and dots", u"<m>/x/../Punkt", u"Punkt", u"x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    medium.AddStub(kSql64Path);
    InstallRun run(medium, {{u"KELVO_TEST_MEDIUM", medium.Path()}});
    Text typed = c.typed;
    if (const auto at = typed.find(u"<m>"); at != Text::npos) typed.replace(at, 3, medium.Path());
    run.Wizard().Click(id::kWelcomeNext);
    run.Wizard().Click(id::kNoProgramFiles);
    run.Wizard().Click(id::kNext2);
    run.Wizard().SetText(id::kDatabasePath, typed);
    Press(run.Wizard(), id::kNext3);

    if (c.full.empty()) {
      const HWND dialog = run.Wizard().WaitForDialog(u"Fehler");
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(LookAt(dialog).Shows(
          L"Das Verzeichnis für die Datenbank-Dateien muss vollständig angegeben werden, mit "
          L"Laufwerk (z. B. C:\\Datenbank) oder als Netzwerkpfad "
          L"(\\\\Server\\Freigabe\\Datenbank)!"));
      ASSERT_TRUE(Answer(dialog, L"OK"));
      Settle(run.Wizard());
      EXPECT_EQ(run.Wizard().Page(), WizardPage::SqlServer);
      EXPECT_TRUE(c.absentAfter.empty() || !Exists(medium / c.absentAfter));
      continue;
    }
    const Text full = medium / c.full;
    const HWND question = run.Wizard().WaitForDialog(u"Auswahl");
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(Answer(question, L"&Ja"));
    Settle(run.Wizard());
    ASSERT_EQ(run.Wizard().Page(), WizardPage::Start);
    EXPECT_EQ(run.Wizard().TextOf(id::kDatabasePath), full);
    EXPECT_TRUE(IsFolder(full));
    EXPECT_TRUE(c.absentAfter.empty() || !Exists(medium / c.absentAfter));
    EXPECT_TRUE(run.Install().empty());
    const auto log = run.Log();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0].Parameters()[11], u"/INSTANCEDIR=" + full);
  }
}

// Deep media start their installers, or the operator is told that the medium's path is too long
// to start from; never "not found" for a file that is there. Past 259 characters a program can
// only start by its short-name form, which Windows resolves and Wine 8 does not.
TEST(Medium, DeepMediaStartTheirInstallersOrSayThePathIsTooLong) {
  enum class Outcome { Started, TooLong, Either };
  const struct {
    std::size_t length;       // of the medium's path; the SQL installer's is 34 more
    std::size_t folderNames;  // 8: each name is its own short name, no shorter form exists
    Outcome outcome;
  } cases[] = {{200, 60, Outcome::Started},
               {225, 60, Outcome::Started},  // the installer's path is 259 characters
               {226, 60, Outcome::Either},   // 260: only its short-name form can start
               {242, 60, Outcome::Either},
               {242, 8, Outcome::TooLong}};
  const Text tooLong =
      u"Das Programm \"SqlExpressX64\\SQLEXPR_x64_DEU.exe\" kann nicht gestartet werden: Der "
      u"Pfad des Installationsmediums ist zu lang.\r\nKopieren Sie das Medium in einen Ordner "
      u"mit kürzerem Pfad, z. B. C:\\Kelvo, und starten Sie die Installation dort.";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " characters, names of " << c.folderNames);
    Medium medium(c.length, c.folderNames);
    ASSERT_EQ(medium.Path().size(), c.length);
    medium.AddStub(kSetupPath);
    medium.AddStub(kSql64Path);
    medium.AddFolder(u"Daten");
    InstallRun run(medium);
    run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
    const auto boxes = run.Install();
    const auto log = run.Log();
    const bool started = log.size() == 2;
    std::cout << "medium of " << c.length << " characters (names of " << c.folderNames
              << "): the SQL installer " << (started ? "started" : "was not started") << "\n";
    EXPECT_TRUE(c.outcome == Outcome::Either || started == (c.outcome == Outcome::Started));
    ASSERT_GE(log.size(), 1U);
    EXPECT_EQ(LongForm(log[0].program), medium / kSetupPath);
    if (!started) {
      EXPECT_EQ(boxes, std::vector<SeenBox>{ErrorBox(tooLong)});
      EXPECT_EQ(log.size(), 1U);
      EXPECT_EQ(run.Wizard().Page(), WizardPage::Start);
      continue;
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(LongForm(log[1].program), medium / kSql64Path);
    EXPECT_EQ(LongForm(log[1].directory), medium / u"SqlExpressX64");
    EXPECT_EQ(log[1].Parameters()[11], u"/INSTANCEDIR=" + medium / u"Daten");
    EXPECT_EQ(run.Wizard().Page(), WizardPage::Finished);
  }
}

// A command line the system would cut is not started; one at the limit arrives whole.
TEST(Medium, CommandLinesUpToTheLimitArriveWholeLongerOnesAreNotStarted) {
  for (const std::size_t over : {0U, 1U, 7000U}) {
    SCOPED_TRACE(over);
    Medium medium;
    medium.AddStub(kSql64Path);
    medium.AddFolder(u"Daten");
    const Text program = medium / kSql64Path;
    const std::size_t fixed = CommandLineLength(
        program, SqlServerCommandLine(medium / u"Daten", u"p", RunMode::Interactive));
    const std::string password(kMaxCommandLineLength - fixed + 1 + over, 'p');
    medium.WriteFile(u"KelvoInstall.ini", "[SqlServer]\r\nSaPassword=" + password);
    InstallRun run(medium);
    run.ToStartPage({.programFiles = false, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
    const auto boxes = run.Install();
    const auto log = run.Log();

    if (over == 0) {
      EXPECT_TRUE(boxes.empty());
      ASSERT_EQ(log.size(), 1U);
      EXPECT_EQ(log[0].Parameters()[4], u"/SAPWD=" + Utf8ToText(password));
      EXPECT_EQ(log[0].Parameters().back(), u"/FEATURES=SQL,SQLEngine,Tools,SSMS");
      continue;
    }
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, u"Fehler");
    EXPECT_EQ(boxes[0].text,
              u"Das Programm \"SqlExpressX64\\SQLEXPR_x64_DEU.exe\" kann nicht gestartet "
              u"werden: Seine Befehlszeile ist mit " +
                  DecimalText(static_cast<std::int64_t>(kMaxCommandLineLength + over)) +
                  u" Zeichen länger als die erlaubten 32766 Zeichen.\r\nBitte kürzen Sie die "
                  u"Werte in KelvoInstall.ini.");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(run.Wizard().Page(), WizardPage::Start);
  }
}

}  // namespace
}  // namespace kelvo::test

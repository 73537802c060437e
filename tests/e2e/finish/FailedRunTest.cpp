// The finished page after a failed run, in each interface language: what failed and why, the
// SQL installer's own reason from the summary it left, the link that opens the run log, and
// "Beenden", which asks before it starts the configuration program. Clicked and typed as a
// person does; the log is opened through the shell, by whatever program is registered for it.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <optional>

#include "e2e/finish/FinishRoute.h"
#include "support/AccessibleReading.h"
#include "support/DialogView.h"
#include "support/InstallRoute.h"
#include "support/RealInput.h"
#include "support/RegisteredLogViewer.h"
#include "support/RegistryFixtures.h"
#include "support/SqlSetupLogs.h"
#include "support/WindowFinder.h"

namespace kelvo::test {
namespace {

// The start of a summary as the SQL installer writes it.
constexpr std::string_view kSummary =
    "Overall summary:\r\n"
    "  Final result:                  Failed: see details below\r\n"
    "  Exit code (Decimal):           -2068578304\r\n"
    "  Exit message:                  The instance name SQLEXPRESS is already in use.\r\n"
    "  Requested action:              Install\r\n";

const Text kViewer = u"Viewer\\LogViewer.exe";
const Text kCrLf = u"\r\n";

// What the report says, as its window text (the text without markup).
struct Language {
  const char16_t* box;
  Text heading;
  Text setupFailed;
  Text sqlFailed;
  Text reported;  // the installer's own reason, quoted
  Text summary;   // before the summary's path
  Text again;     // what to do about a failed step when both failed
  Text askAtEnd;
  Text logLine;  // before the log's path
};

const Language kGerman{
    u"DEU",
    u"Die Installation ist nicht vollständig\r\n\r\nDiese Schritte sind fehlgeschlagen:",
    u"- Programmdateien: mit dem Exit-Code 1603 beendet (Fehler)",
    u"- Microsoft SQL-Server: mit dem Exit-Code 0x84B40000 beendet (Fehler, siehe die "
    u"Zusammenfassung des Installationsprogramms)",
    u"Das Installationsprogramm meldet: „The instance name SQLEXPRESS is already in use.“",
    u"Zusammenfassung: ",
    u"Was zu tun ist: Beheben Sie die Ursache und starten Sie den Assistenten erneut.",
    u"Wenn Sie den Assistenten beenden, werden Sie gefragt, ob das Kelvo-Konfigurationsprogramm "
    u"trotzdem gestartet werden soll.",
    u"Einzelheiten stehen im Protokoll "};

const Language kLanguages[] = {
    kGerman,
    {u"ENG", u"The installation is not complete\r\n\r\nThese steps failed:",
     u"- Program files: ended with exit code 1603 (failure)",
     u"- Microsoft SQL Server: ended with exit code 0x84B40000 (failure, see the installer's "
     u"summary)",
     u"The installer reports: “The instance name SQLEXPRESS is already in use.”", u"Summary: ",
     u"What to do: remove the cause and start the wizard again.",
     u"When you close the wizard, you are asked whether the Kelvo configuration program should "
     u"be started all the same.",
     u"The details are in the log "},
    {u"IT", u"L'installazione non è completa\r\n\r\nQuesti passaggi non sono riusciti:",
     u"- File di programma: terminato con il codice di uscita 1603 (errore)",
     u"- Microsoft SQL Server: terminato con il codice di uscita 0x84B40000 (errore, vedere il "
     u"riepilogo del programma di installazione)",
     u"Il programma di installazione segnala: «The instance name SQLEXPRESS is already in use.»",
     u"Riepilogo: ", u"Cosa fare: eliminare la causa e avviare di nuovo la procedura guidata.",
     u"Alla chiusura della procedura guidata verrà chiesto se avviare comunque il programma di "
     u"configurazione di Kelvo.",
     u"I dettagli si trovano nel file di registro "},
};

// A medium whose installers both fail, the SQL installer leaving its summary, and a program
// registered for .log files that records what it is asked to open.
struct FailingMedium {
  FailingMedium() {
    medium.AddStub(u"Setup\\Setup.exe");
    medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
    medium.AddStub(kViewer);
    medium.AddFolder(u"Daten");
    medium.WriteFile(u"summary.txt", kSummary);
  }
  Environment Failing() const {
    return {{u"KELVO_STUB_SETUP_EXIT", u"1603"},
            {u"KELVO_STUB_SQLEXPR_X64_DEU_EXIT", u"0x84B40000"},
            {u"KELVO_STUB_SQLEXPR_X64_DEU_SUMMARY", medium / u"summary.txt"}};
  }

  Medium medium;
  SqlSetupLogs logs;
  RegisteredLogViewer viewer{medium / kViewer};
};

// Runs both installers in the language picked on the welcome page; the wizard ends on its
// finished page.
void RunToTheEnd(InstallRun& run, const Medium& medium, const Text& language) {
  if (language != u"DEU") run.Wizard().PickLanguage(language);
  run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
  run.Install();
  ASSERT_EQ(run.Wizard().Page(), WizardPage::Finished);
}

std::vector<StubRecord> Opened(const InstallRun& run) {
  std::vector<StubRecord> opened = run.Log();
  std::erase_if(opened,
                [](const StubRecord& record) { return record.ProgramName() != u"LogViewer.exe"; });
  return opened;
}

// The log opened `times` times in all, as an input's outcome.
Awaited LogOpened(const InstallRun& run, std::size_t times) {
  return Until(
      "the log opened", [&run, times] { return Opened(run).size() == times; }, 15000);
}

// The log's path as the link names it.
Text LogPath(WizardProcess& wizard, const Language& language) {
  const Text link = wizard.TextOf(id::kRunLogLink);
  if (!link.starts_with(language.logLine)) return {};
  return link.substr(language.logLine.size());
}

TEST(FailedRun, TheFinishedPageTellsWhatFailedAndWhyInEachLanguage) {
  ASSERT_TRUE(RealInputAvailable());
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(TextToUtf8(language.box));
    FailingMedium failing;
    InstallRun run(failing.medium, failing.Failing());
    RunToTheEnd(run, failing.medium, language.box);
    WizardProcess& wizard = run.Wizard();

    // The report stands in place of the page's own text, which promised success.
    EXPECT_FALSE(wizard.Visible(id::kLabel6));
    EXPECT_TRUE(wizard.Visible(id::kFinishedNote));
    EXPECT_EQ(TextToUtf8(wizard.TextOf(id::kFinishedNote)),
              TextToUtf8(language.heading + kCrLf + language.setupFailed + kCrLf + language.again +
                         kCrLf + language.sqlFailed + kCrLf + language.reported + kCrLf +
                         language.summary + SqlSetupLogs::SummaryPath(true, u"160") + kCrLf +
                         language.again + kCrLf + kCrLf + language.askAtEnd));

    // The link names the run log, and a real click on it opens that file through the shell.
    ASSERT_TRUE(wizard.Visible(id::kRunLogLink));
    const Text log = LogPath(wizard, language);
    ASSERT_FALSE(log.empty()) << TextToUtf8(wizard.TextOf(id::kRunLogLink));
    EXPECT_TRUE(Exists(log));
    ::SetWindowPos(wizard.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(ClickAt(CentreOf(wizard.Control(id::kRunLogLink)), LogOpened(run, 1)));
    EXPECT_EQ(Opened(run)[0].Parameters(), std::vector<Text>{log});
    EXPECT_EQ(wizard.Page(), WizardPage::Finished);
    EXPECT_TRUE(wizard.NoDialog());
  }
}

struct NotepadSearch {
  std::wstring name;
  HWND found = nullptr;
};

BOOL CALLBACK MatchNotepad(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<NotepadSearch*>(param);
  if (::IsWindowVisible(window) && ClassName(window) == L"Notepad" &&
      WindowText(window).find(search->name) != std::wstring::npos) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// A shown top-level window of Notepad whose title names the file; nullptr when there is none.
HWND NotepadShowing(const Text& fileName) {
  NotepadSearch search{win32::Wide(fileName), nullptr};
  ::EnumWindows(MatchNotepad, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Where no program is registered for .log files, the link still opens the log: with Notepad.
TEST(FailedRun, WithoutAProgramForLogFilesTheLinkOpensTheLogWithNotepad) {
  ASSERT_TRUE(RealInputAvailable());
  FailingMedium failing;
  // .log names a file type that has no program.
  ScopedRegistryValue unregistered(HKEY_LOCAL_MACHINE, u"Software\\Classes\\.log", u"", 0);
  unregistered.SetText(REG_SZ, Text(u"KelvoTest.NoProgram") + Text(1, u'\0'));
  InstallRun run(failing.medium, failing.Failing());
  RunToTheEnd(run, failing.medium, u"DEU");
  WizardProcess& wizard = run.Wizard();
  const Text log = LogPath(wizard, kGerman);
  ASSERT_FALSE(log.empty());

  ::SetWindowPos(wizard.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const Text fileName = log.substr(log.rfind(u'\\') + 1);
  HWND notepad = nullptr;
  ASSERT_TRUE(ClickAt(CentreOf(wizard.Control(id::kRunLogLink)),
                      Until(
                          "Notepad showing " + TextToUtf8(fileName),
                          [&] { return (notepad = NotepadShowing(fileName)) != nullptr; }, 15000)))
      << ReadBytes(log);
  EXPECT_TRUE(Opened(run).empty());
  EXPECT_TRUE(wizard.NoDialog()) << "nothing to tell: the log is open";
  ::PostMessageW(notepad, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitForWindowGone(notepad));
  EXPECT_NE(ReadBytes(log).find("; it is opened with Notepad\r\n"), std::string::npos);
}

// The link is the page's input: it has the keyboard when the page comes, Enter and Space open
// the log, and a screen reader hears a link named by its text.
TEST(FailedRun, TheLogLinkIsReachedByKeyboardAndNamedForScreenReaders) {
  ASSERT_TRUE(RealInputAvailable());
  ComScope com;
  FailingMedium failing;
  InstallRun run(failing.medium, failing.Failing());
  RunToTheEnd(run, failing.medium, u"DEU");
  WizardProcess& wizard = run.Wizard();
  const HWND link = wizard.Control(id::kRunLogLink);
  const Text log = LogPath(wizard, kGerman);

  Read read;
  ASSERT_TRUE(ReadControl(link, read));
  EXPECT_EQ(read.role, ROLE_SYSTEM_LINK);
  EXPECT_EQ(read.name, win32::Wide(kGerman.logLine + log));
  EXPECT_NE(read.state & STATE_SYSTEM_FOCUSABLE, 0);
  EXPECT_EQ(read.action, L"Öffnen");

  ::SetForegroundWindow(wizard.Window());
  ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(wizard.Window()) == link; }, 5000));
  ASSERT_TRUE(PressKeys("Return", LogOpened(run, 1)));
  ASSERT_TRUE(PressKeys("space", LogOpened(run, 2)));
  for (const StubRecord& opened : Opened(run))
    EXPECT_EQ(opened.Parameters(), std::vector<Text>{log});
  // Enter opened the log; it did not press "Beenden".
  EXPECT_EQ(wizard.Page(), WizardPage::Finished);
  EXPECT_FALSE(wizard.WaitForExit(0));
}

// After a failure "Beenden" asks whether the configuration program is still wanted; "No" is the
// default. A good run's page is as it always was, and "Beenden" asks nothing.
TEST(FailedRun, BeendenAsksAfterAFailureAndEachAnswerDoesWhatItSays) {
  ASSERT_TRUE(RealInputAvailable());
  const struct {
    const char* name;
    bool failing;
    std::optional<std::wstring> answer;  // none: no question
    bool started;
  } cases[] = {
      {"a good run asks nothing", false, std::nullopt, true},
      {"yes starts it", true, L"&Ja", true},
      {"no ends without it", true, L"&Nein", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BrenholtFolder brenholt;
    brenholt.AddProgram(u"Kelvo");
    FailingMedium failing;
    InstallRun run(failing.medium, c.failing ? failing.Failing() : Environment{});
    RunToTheEnd(run, failing.medium, u"DEU");
    WizardProcess& wizard = run.Wizard();
    EXPECT_EQ(wizard.Visible(id::kLabel6), !c.failing);
    EXPECT_EQ(wizard.Visible(id::kFinishedNote), c.failing);
    EXPECT_EQ(wizard.Visible(id::kRunLogLink), c.failing);
    EXPECT_TRUE(wizard.TextOf(id::kLabel6).starts_with(u"Installation wurde durchgeführt"));

    ::SetWindowPos(wizard.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const auto ended = Until(
        "the wizard ended", [&wizard] { return wizard.WaitForExit(0); }, 15000);
    const auto asked = Until("the question shown",
                             [&wizard] { return wizard.WaitForDialog(u"Warnung", 0) != nullptr; });
    ASSERT_TRUE(ClickAt(CentreOf(wizard.ScreenRect(id::kFinish)), c.answer ? asked : ended));
    if (c.answer) {
      const HWND question = wizard.WaitForDialog(u"Warnung", 0);
      const DialogView seen = LookAt(question);
      EXPECT_TRUE(seen.Shows(L"Die Installation ist nicht vollständig!"));
      EXPECT_TRUE(seen.Shows(L"Soll das Kelvo-Konfigurationsprogramm trotzdem gestartet werden?"));
      EXPECT_EQ(seen.buttons, (std::vector<std::wstring>{L"&Ja", L"&Nein"}));
      EXPECT_EQ(seen.defaultButton, L"&Nein");
      const HWND button = FindChild(question, L"Button", *c.answer);
      ASSERT_NE(button, nullptr);
      ::SetWindowPos(question, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      EXPECT_TRUE(ClickAt(CentreOf(button), ended)) << "the wizard ends with either answer";
    }
    const auto started = [&run] {
      const auto log = run.Log();
      return std::any_of(log.begin(), log.end(), [](const StubRecord& record) {
        return record.ProgramName() == u"KelvoConfig.exe";
      });
    };
    // Started before the wizard ended, it may take a moment to say so.
    EXPECT_EQ(c.started ? WaitUntil(started) : started(), c.started);
    EXPECT_EQ(wizard.ExitCode(), c.failing ? 1603u : 0u);
  }
}

}  // namespace
}  // namespace kelvo::test

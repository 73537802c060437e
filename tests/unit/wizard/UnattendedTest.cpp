#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"
#include "unit/wizard/WizardFixture.h"
#include "wizard/run/LoggedPresenter.h"

namespace kelvo::test {
namespace {

const LanguageFiles kLanguages{u"C:\\Medium\\", u"KelvoInstall"};

struct UsableCase {
  const char* name;
  std::vector<Text> arguments;
  bool sqlFolder;
  bool windows64;
  std::string message;  // the box's text; empty: usable
};

class SwitchCheck : public testing::TestWithParam<UsableCase> {};

TEST_P(SwitchCheck, RefusesWhatCannotBeFollowedAndSaysWhy) {
  const UsableCase& c = GetParam();
  WizardRig rig;
  rig.files.files = {u"C:\\Medium\\KelvoInstall.ENG.lng"};
  if (c.sqlFolder) rig.files.dirs = {rig.OnMedium(u"SqlExpressX64")};
  Wizard wizard = rig.Make();

  const ParsedSwitches parsed = ParseSwitches(c.arguments);
  const bool taken = wizard.TakeLanguage(parsed.switches, kLanguages);
  const bool usable = wizard.SwitchesUsable(parsed, taken, c.windows64);

  EXPECT_EQ(usable, c.message.empty());
  if (taken && !parsed.switches.language.empty()) {
    EXPECT_EQ(rig.view.language, parsed.switches.language);
  }
  if (c.message.empty()) {
    EXPECT_TRUE(rig.presenter.boxes.empty());
  } else {
    ASSERT_EQ(rig.presenter.boxes.size(), 1u);
    EXPECT_EQ(TextToUtf8(rig.presenter.boxes[0].text), c.message);
  }
}

const std::string kMissingData =
    "Der Schalter /datadir=<Pfad> fehlt: Er ist nötig, wenn der Datenbank-Server installiert "
    "wird.";
std::string Bad(const std::string& argument) {
  return "Unbekannter Schalter oder ungültiger Wert: " + argument + "\r\n/? zeigt die Schalter.";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wizard, SwitchCheck, testing::Values(
  UsableCase{"NoSwitches", {}, true, true, ""},
  UsableCase{"InteractiveNeedsNoDataFolder", {u"/sql=x86"}, true, true, ""},
  UsableCase{"UnknownSwitch", {u"/passive", u"/reboot"}, true, true, Bad("/reboot")},
  UsableCase{"LanguageFileThere", {u"/lang=eng"}, true, true, ""},
  UsableCase{"NativeLanguage", {u"/lang=DEU"}, true, true, ""},
  UsableCase{"LanguageFileMissing", {u"/lang=FRA"}, true, true, Bad("/lang=FRA")},
  UsableCase{"X64On32BitWindows", {u"/sql=x64"}, true, false, Bad("/sql=x64")},
  UsableCase{"DefaultOn32BitWindowsIsNoRefusal", {}, true, false, ""},
  UsableCase{"QuietServerWithoutDataFolder", {u"/quiet"}, true, true, kMissingData},
  UsableCase{"QuietWithoutServerNeedsNone", {u"/quiet", u"/sql=no"}, true, true, ""},
  UsableCase{"NoServerOnTheMedium", {u"/passive"}, false, true, ""},
  UsableCase{"QuietWithDataFolder", {u"/quiet", u"/datadir=D:\\Daten"}, true, true, ""},
  UsableCase{"InteractiveServerWithoutItsPage", {u"/sql=x86"}, false, true, Bad("/sql=x86")},
  UsableCase{"InteractiveNoServerWithoutItsPage", {u"/sql=no"}, false, true, ""}),
  CaseName<UsableCase>);
// clang-format on

// An interactive start's switches are the pages' first choices; the operator starts on the
// welcome page and can still change them.
TEST(InteractiveSwitches, FillThePagesAsTheOperatorWould) {
  const struct {
    const char* name;
    std::vector<Text> arguments;
    bool programFilesLeftOut;
    bool serverLeftOut;
    int version;
    Text folder;
    std::string logged;  // empty: nothing
  } cases[] = {
      {"all three",
       {u"/sql=x86", u"/datadir=C:\\X\\.\\Daten", u"/program=no"},
       true,
       false,
       0,
       u"C:\\X\\Daten",
       "Pages from the switches: program files=no, database server=32-bit, database "
       "folder=C:\\X\\Daten"},
      {"no server", {u"/sql=no"}, false, true, 1, u"", "database server=no"},
      {"nothing given", {u"/lang=ENG"}, false, false, 1, u"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UnattendedRig rig;
    Wizard wizard = rig.Make();
    wizard.TakeSwitchesIntoPages(ParseSwitches(c.arguments).switches);
    EXPECT_EQ(rig.view.Checked(CheckBox::chkProgrammdateienNicht), c.programFilesLeftOut);
    EXPECT_EQ(rig.view.Checked(CheckBox::chkSQLServerNicht), c.serverLeftOut);
    EXPECT_EQ(rig.view.version, c.version);
    EXPECT_EQ(rig.view.databasePath, c.folder);
    EXPECT_EQ(rig.view.page, Page::tsWelcome);
    EXPECT_EQ(rig.Logged("Pages from the switches"), !c.logged.empty());
    if (!c.logged.empty()) {
      EXPECT_TRUE(rig.Logged(c.logged)) << rig.logFile.bytes;
    }
  }
}

TEST(UnattendedRun, DefaultsInstallBothWith64BitAndCreateTheDataFolder) {
  UnattendedRig rig;
  Wizard wizard = rig.Make();
  UnattendedRig::Run(wizard, {u"/quiet", u"/datadir=D:\\SQL\\Daten"});

  ASSERT_EQ(rig.launcher.requests.size(), 2u);
  EXPECT_EQ(rig.launcher.requests[0].file, rig.OnMedium(u"Setup\\Setup.exe"));
  EXPECT_EQ(rig.launcher.requests[1].file, rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe"));
  EXPECT_NE(rig.launcher.requests[1].parameters.find(u"/INSTANCEDIR=D:\\SQL\\Daten "), Text::npos);
  EXPECT_TRUE(rig.files.DirectoryExists(u"D:\\SQL\\Daten"));
  EXPECT_TRUE(rig.view.closed);
  EXPECT_EQ(wizard.ExitCode(), 0);
}

TEST(UnattendedRun, StartsTheInstallersTheSwitchesChoose) {
  const struct {
    std::vector<Text> arguments;
    std::vector<Text> started;
  } cases[] = {
      {{u"/passive", u"/program=no", u"/sql=x86", u"/datadir=D:\\SQL"},
       {u"D:\\Kelvo\\SqlExpress\\SQLEXPR_x86_DEU.exe"}},
      {{u"/quiet", u"/sql=no"}, {u"D:\\Kelvo\\Setup\\Setup.exe"}},
      {{u"/quiet", u"/program=no", u"/sql=no"}, {}},
  };
  for (const auto& c : cases) {
    UnattendedRig rig;
    Wizard wizard = rig.Make();
    UnattendedRig::Run(wizard, c.arguments);
    std::vector<Text> started;
    for (const LaunchRequest& request : rig.launcher.requests) started.push_back(request.file);
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(wizard.ExitCode(), 0);
  }
}

TEST(UnattendedRun, ConfigurationOnlyWhenAskedFor) {
  for (const bool asked : {false, true}) {
    UnattendedRig rig;
    rig.files.files.insert(u"C:\\Program Files (x86)\\Brenholt\\Kelvo\\KelvoConfig.exe");
    Wizard wizard = rig.Make();
    std::vector<Text> arguments = {u"/quiet", u"/sql=no"};
    if (asked) arguments.push_back(u"/config=yes");
    UnattendedRig::Run(wizard, arguments);
    const bool started = rig.launcher.requests.back().file ==
                         u"C:\\Program Files (x86)\\Brenholt\\Kelvo\\KelvoConfig.exe";
    EXPECT_EQ(started, asked);
    if (started) {
      EXPECT_FALSE(rig.launcher.requests.back().wait);
    }
  }
}

TEST(UnattendedRun, DataFolderThatCannotBeCreatedStartsNothing) {
  UnattendedRig rig;
  rig.files.refused = {u"D:\\Daten"};
  ASSERT_TRUE(rig.runLog.Open({u"k.log", u"C:\\Temp", rig.medium}, rig.files));
  Wizard wizard = rig.Make();
  UnattendedRig::Run(wizard, {u"/quiet", u"/program=no", u"/datadir=D:\\Daten"});
  EXPECT_TRUE(rig.launcher.requests.empty());
  EXPECT_NE(rig.logFile.bytes.find("Folder not created: D:\\Daten (error 5: Access is denied.)"),
            std::string::npos)
      << rig.logFile.bytes;
  EXPECT_EQ(rig.presenter.taskDialogs.size(), 1u);
  EXPECT_TRUE(rig.view.closed);
  EXPECT_EQ(wizard.ExitCode(), 1603);
}

TEST(UnattendedRun, AFailingInstallerEndsWith1603) {
  UnattendedRig rig;
  rig.launcher.script = {{{{}, 1603u}}};
  Wizard wizard = rig.Make();
  UnattendedRig::Run(wizard, {u"/quiet", u"/sql=no"});
  EXPECT_EQ(wizard.ExitCode(), 1603);
}

// Each program gets the form of its command line that asks nobody anything.
TEST(UnattendedRun, EachModeStartsTheInstallersInTheirOwnUnattendedForm) {
  const struct {
    Text mode;
    Text setupArguments;
    Text sqlDisplay;
  } cases[] = {{u"/quiet", u"/S /v/qn", u" /Q "}, {u"/passive", u"/v/qb", u" /QS "}};
  for (const auto& c : cases) {
    UnattendedRig rig;
    rig.settings.setupQuietArguments = u"/S /v/qn";
    rig.settings.setupPassiveArguments = u"/v/qb";
    Wizard wizard = rig.Make();
    UnattendedRig::Run(wizard, {c.mode, u"/datadir=D:\\Daten"});
    ASSERT_EQ(rig.launcher.requests.size(), 2u);
    EXPECT_EQ(rig.launcher.requests[0].parameters, c.setupArguments);
    EXPECT_NE(rig.launcher.requests[1].parameters.find(c.sqlDisplay), Text::npos);
    EXPECT_EQ(rig.launcher.requests[1].parameters.find(u"/UIMODE"), Text::npos);
    EXPECT_TRUE(rig.launcher.requests[0].unattended && rig.launcher.requests[1].unattended);
  }
}

// Language data that cannot be used changes texts, not the run: it goes on in German and the
// log says why, in every mode.
TEST(UnattendedRun, ALanguageFailureGoesOnInGermanAndIsLogged) {
  for (const Text mode : {u"/passive", u"/quiet"}) {
    SCOPED_TRACE(TextToUtf8(mode));
    UnattendedRig rig;
    rig.language.failed = true;
    Wizard wizard = rig.Make();
    UnattendedRig::Run(wizard, {mode, u"/sql=no"});
    EXPECT_EQ(rig.Started(), std::vector<Text>{rig.OnMedium(u"Setup\\Setup.exe")});
    EXPECT_TRUE(rig.view.closed);
    EXPECT_EQ(wizard.ExitCode(), 0);
    EXPECT_TRUE(
        rig.Logged("Language: the language data could not be used (the message above "
                   "says why); the run goes on in German"));
  }
}

// A presenter that records what it shows, behind the logging one, with the log in memory.
struct LoggedRig {
  EventLog events;
  RecordingPresenter shown{events};
  MemoryLogFile file;
  FixedClock clock;
  RunLog log{file, clock};
  FakeFileSystem files;
  LoggedPresenter presenter{shown, log};
  LoggedRig() { EXPECT_TRUE(log.Open({u"x.log", u"C:\\Temp", u"D:\\Kelvo"}, files)); }
};

TEST(LoggedPresenterTest, UnattendedAnswersWithTheDefaultAndOnlyLogs) {
  LoggedRig rig;
  const EventLog& events = rig.events;
  const MemoryLogFile& file = rig.file;
  LoggedPresenter& presenter = rig.presenter;

  TaskDialogSpec question;
  question.title = u"Auswahl";
  question.instruction = u"Frage?";
  question.buttons = {{u"&Ja", 6}, {u"&Nein", 7}};
  question.defaultId = 7;
  MessageBoxSpec box;
  box.caption = u"Fehler";
  box.text = u"Nicht gefunden";
  box.buttons = {{u"OK", 1}};

  presenter.SetUnattended(true);
  EXPECT_EQ(presenter.ShowTaskDialog(question), 7);
  EXPECT_EQ(presenter.ShowMessageBox(box), 1);
  EXPECT_TRUE(events.events.empty()) << "nothing shown";

  presenter.SetUnattended(false);
  EXPECT_EQ(presenter.ShowTaskDialog(question), 7);  // the recording presenter answers No
  EXPECT_EQ(events.events.size(), 1u);

  for (const char* expected : {"Message [Auswahl]: Frage?\r\n", "Answer: Nein\r\n",
                               "Message [Fehler]: Nicht gefunden\r\n"}) {
    EXPECT_NE(file.bytes.find(expected), std::string::npos) << expected;
  }
}

// The log names an answer as the operator saw it: by its button's caption.
TEST(LoggedPresenterTest, AnAnswerIsLoggedByItsButtonsText) {
  const struct {
    int answer;
    const char* logged;
  } cases[] = {
      {6, "Answer: Ja\r\n"},
      {101, "Answer: Jetzt beenden & fortfahren\r\n"},
      {2, "Answer: closed without a button (2)\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    LoggedRig rig;
    rig.shown.taskAnswers = {c.answer};
    TaskDialogSpec question;
    question.buttons = {{u"&Ja", 6}, {u"Jetzt &beenden && fortfahren", 101}};
    rig.presenter.ShowTaskDialog(question);
    const std::string& bytes = rig.file.bytes;
    EXPECT_NE(bytes.find(c.logged), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("Answer: 6"), std::string::npos);
  }
}

}  // namespace
}  // namespace kelvo::test

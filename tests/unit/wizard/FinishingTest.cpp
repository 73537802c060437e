#include <gtest/gtest.h>

#include <optional>

#include "unit/wizard/CaseName.h"

#include "unit/wizard/WizardFixture.h"

namespace kelvo::test {
namespace {

const Text kProgramFiles = u"C:\\Program Files (x86)";
const Text kKelvo = kProgramFiles + u"\\Brenholt\\Kelvo";
const Text kTarvok = kProgramFiles + u"\\Brenholt\\Tarvok";
const Text kQuendo = kProgramFiles + u"\\Brenholt\\Quendo";

struct FinishCase {
  const char* name;
  std::set<Text> files;
  std::set<Text> dirs;
  Text startedIn;  // empty: nothing started, the error box instead
};

class Finishing : public testing::TestWithParam<FinishCase> {};

TEST_P(Finishing, StartsTheFirstConfigurationProgramFound) {
  const FinishCase& c = GetParam();
  WizardRig rig;
  rig.files.files = c.files;
  rig.files.dirs = c.dirs;
  rig.view.page = Page::tsFertig;
  Wizard wizard = rig.Make();

  wizard.btnFertigBeendenClick();

  if (c.startedIn.empty()) {
    EXPECT_TRUE(rig.launcher.requests.empty());
    EXPECT_FALSE(rig.view.closed);
    EXPECT_EQ(rig.view.page, Page::tsFertig);
    ASSERT_EQ(rig.presenter.boxes.size(), 1u);
    const MessageBoxSpec& box = rig.presenter.boxes[0];
    EXPECT_EQ(box.caption, u"Fehler");
    EXPECT_EQ(box.text,
              u"KelvoConfig.exe wurde nicht gefunden! Bitte aus Startmenü heraus starten!");
    EXPECT_EQ(box.icon, DialogIcon::Error);
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].id, 1);
    return;
  }
  ASSERT_EQ(rig.launcher.requests.size(), 1u);
  const LaunchRequest& request = rig.launcher.requests[0];
  // By its full path: a program of that name elsewhere (on the medium) is never the one started.
  EXPECT_EQ(request.file, c.startedIn + u"\\KelvoConfig.exe");
  EXPECT_EQ(request.directory, c.startedIn);
  EXPECT_EQ(request.parameters, u"/U=Admin /P=vonka");
  EXPECT_FALSE(request.wait);
  EXPECT_TRUE(rig.view.closed);
  EXPECT_TRUE(rig.presenter.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Wizard, Finishing,
    testing::Values(
        FinishCase{"KelvoBeforeTarvok",
                   {kKelvo + u"\\KelvoConfig.exe", kTarvok + u"\\KelvoConfig.exe"},
                   {},
                   kKelvo},
        FinishCase{"TarvokBeforeQuendo",
                   {kTarvok + u"\\KelvoConfig.exe", kQuendo + u"\\KelvoConfig.exe"},
                   {},
                   kTarvok},
        FinishCase{"OnlyQuendo", {kQuendo + u"\\KelvoConfig.exe"}, {}, kQuendo},
        FinishCase{"DirectoryOfThatNameDoesNotCount",
                   {kQuendo + u"\\KelvoConfig.exe"},
                   {kKelvo + u"\\KelvoConfig.exe"},
                   kQuendo},
        FinishCase{"Nowhere", {}, {kKelvo + u"\\KelvoConfig.exe"}, u""},
        FinishCase{"OtherFolderDoesNotCount", {kProgramFiles + u"\\KelvoConfig.exe"}, {}, u""}),
    CaseName<FinishCase>);

TEST(FinishingAgain, NotFoundAsksTheFoldersAgainOnTheNextClick) {
  WizardRig rig;
  rig.view.page = Page::tsFertig;
  Wizard wizard = rig.Make();

  wizard.btnFertigBeendenClick();
  rig.shell.programFiles = u"D:\\Programme";
  rig.files.files.insert(u"D:\\Programme\\Brenholt\\Tarvok\\KelvoConfig.exe");
  wizard.btnFertigBeendenClick();

  EXPECT_EQ(rig.presenter.boxes.size(), 1u);
  ASSERT_EQ(rig.launcher.requests.size(), 1u);
  EXPECT_EQ(rig.launcher.requests[0].directory, u"D:\\Programme\\Brenholt\\Tarvok");
}

TEST(FinishingAgain, WithoutProgramFilesFolderTheRootOfTheDriveIsTried) {
  WizardRig rig;
  rig.shell.programFiles = u"";
  rig.files.files = {u"\\Brenholt\\Quendo\\KelvoConfig.exe"};
  Wizard wizard = rig.Make();

  wizard.btnFertigBeendenClick();

  ASSERT_EQ(rig.launcher.requests.size(), 1u);
  EXPECT_EQ(rig.launcher.requests[0].directory, u"\\Brenholt\\Quendo");
}

TEST(FinishingAgain, LoginFromTheSettingsReachesTheParameters) {
  WizardRig rig;
  rig.files.files = {kKelvo + u"\\KelvoConfig.exe"};
  rig.settings.configUser = u"Prüfer";
  rig.settings.configPassword = u"geheim wort";
  Wizard wizard = rig.Make();

  wizard.btnFertigBeendenClick();

  ASSERT_EQ(rig.launcher.requests.size(), 1u);
  EXPECT_EQ(rig.launcher.requests[0].parameters, u"/U=Prüfer /P=\"geheim wort\"");
}

TEST(DownloadLink, OpensTheVendorsDownloadPage) {
  WizardRig rig;
  Wizard wizard = rig.Make();
  wizard.hlabHinweisDownloadManagementStudioClick();
  wizard.hlabHinweisDownloadManagementStudioClick();
  EXPECT_EQ(rig.shell.opened,
            (std::vector<Text>{u"https://www.microsoft.com/de-de/download/details.aspx?id=7593",
                               u"https://www.microsoft.com/de-de/download/details.aspx?id=7593"}));
}

// After a failed run "Beenden" asks before it starts the configuration program of a product
// whose installation is incomplete; No, the default, ends the wizard without it.
TEST(FinishingAfterAFailure, AsksAndDoesWhatTheAnswerSays) {
  const struct {
    const char* name;
    std::uint32_t setupExit;
    std::optional<int> answer;  // none: no question
    bool started;
    std::string logged;
  } cases[] = {
      {"a good run asks nothing", 0, std::nullopt, true, "Configuration program: C:\\Program"},
      {"yes starts it", 1603, kResultYes, true,
       "Configuration program after the failed run: the operator chose to start it"},
      {"no ends without it", 1603, kResultNo, false,
       "Configuration program after the failed run: the operator chose not to start it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRig rig;
    ASSERT_TRUE(rig.runLog.Open({u"C:\\Temp\\k.log", u"C:\\Temp", rig.medium}, rig.files));
    rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe"), kKelvo + u"\\KelvoConfig.exe"};
    rig.view.boxes = {{CheckBox::chkProgrammdateien, true}};
    rig.launcher.script = {{{{}, c.setupExit}}};
    if (c.answer) rig.presenter.taskAnswers = {*c.answer};
    Wizard wizard = rig.Make();
    wizard.btnStartClick();
    ASSERT_EQ(rig.view.page, Page::tsFertig);

    wizard.btnFertigBeendenClick();

    ASSERT_EQ(rig.presenter.taskDialogs.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      const TaskDialogSpec& asked = rig.presenter.taskDialogs[0];
      EXPECT_EQ(asked.instruction, u"Die Installation ist nicht vollständig!");
      EXPECT_EQ(asked.content, u"Soll das Kelvo-Konfigurationsprogramm trotzdem gestartet werden?");
      EXPECT_EQ(asked.icon, DialogIcon::Warning);
      EXPECT_EQ(asked.defaultId, kResultNo);
    }
    const std::size_t configStarts = rig.launcher.requests.size() - 1;  // after the setup program
    EXPECT_EQ(configStarts, c.started ? 1u : 0u);
    EXPECT_TRUE(rig.view.closed);
    EXPECT_NE(rig.logFile.bytes.find(c.logged), std::string::npos) << rig.logFile.bytes;
  }
}

// The log opens with its registered program, else with Notepad; a failure is told, never
// swallowed.
TEST(RunLogLink, OpensTheRunLogOrSaysWhyNot) {
  const Text log = u"C:\\Temp\\Kelvo Logs\\k.log";
  const Text notepad = u"C:\\Windows\\system32\\notepad.exe";
  const auto failing = [](std::uint32_t code, const Text& message) {
    ScriptedLaunch launch;
    launch.result.error = {code, message};
    return launch;
  };
  const ScriptedLaunch opened{}, noProgram = failing(1155, u"No association."),
                                 denied = failing(5, u"Access is denied.");
  const struct {
    const char* name;
    std::deque<ScriptedLaunch> launches;
    std::vector<Text> started;
    std::string box;  // empty: none
    std::string logged;
  } cases[] = {
      {"a registered program", {opened}, {log}, "", ""},
      {"nothing registered: Notepad",
       {noProgram, opened},
       {log, notepad},
       "",
       "Run log: not opened by the program registered for it (error 1155: No association.); it "
       "is opened with Notepad"},
      {"the registered program fails: Notepad",
       {denied, opened},
       {log, notepad},
       "",
       "(error 5: Access is denied.); it is opened with Notepad"},
      {"not even Notepad",
       {noProgram, denied},
       {log, notepad},
       "box[Fehler]:Das Protokoll C:\\Temp\\Kelvo Logs\\k.log konnte nicht geöffnet werden: "
       "Fehler 5 (Access is denied.)",
       "Run log not opened (error 5: Access is denied.)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRig rig;
    rig.files.dirs = {u"C:\\Temp\\Kelvo Logs"};
    ASSERT_TRUE(rig.runLog.Open({log, u"C:\\Temp", rig.medium}, rig.files));
    rig.launcher.script = c.launches;
    Wizard wizard = rig.Make();
    wizard.runLogLinkClick();
    std::vector<Text> started;
    for (const LaunchRequest& request : rig.launcher.requests) started.push_back(request.file);
    EXPECT_EQ(started, c.started);
    if (started.size() == 2) {
      EXPECT_EQ(rig.launcher.requests[1].parameters, u"\"" + log + u"\"");
    }
    const bool boxed =
        std::any_of(rig.log.events.begin(), rig.log.events.end(),
                    [&c](const std::string& event) { return event.starts_with("box["); });
    EXPECT_EQ(boxed, !c.box.empty());
    if (!c.box.empty()) {
      EXPECT_TRUE(std::any_of(rig.log.events.begin(), rig.log.events.end(),
                              [&c](const std::string& event) { return event.starts_with(c.box); }));
    }
    if (!c.logged.empty()) {
      EXPECT_NE(rig.logFile.bytes.find(c.logged), std::string::npos) << rig.logFile.bytes;
    }
  }
}

}  // namespace
}  // namespace kelvo::test

// Moving through the wizard's pages like a person, with real folders in a temporary medium.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DialogView.h"
#include "support/Medium.h"
#include "support/StubLog.h"
#include "support/WindowFinder.h"
#include "support/WizardDialogs.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

// A dialog a step meets: found by its title and instruction, answered with a button.
struct Meeting {
  // The title is what WaitForDialog looks for, after FromWide turns it into Text. The instruction
  // must then be among the texts LookAt reads from that dialog. The press is the caption of the
  // button to click, with & before its access key as Windows writes it.
  const wchar_t* title;
  const wchar_t* instruction;
  const wchar_t* press;
};

// Each pair with the same title and instruction differs only in the button pressed. kEmptyPath and
// kCreationFailed carry the same three texts, so only their place in a step's list tells them
// apart.
const Meeting kCancelYes{L"Auswahl", L"Abbrechen?", L"&Ja"};
const Meeting kCancelNo{L"Auswahl", L"Abbrechen?", L"&Nein"};
const Meeting kEmptyPath{L"Fehler", L"Fehler!", L"OK"};
const Meeting kCreateYes{L"Auswahl", L"Verzeichnis existiert nicht!", L"&Ja"};
const Meeting kCreateNo{L"Auswahl", L"Verzeichnis existiert nicht!", L"&Nein"};
const Meeting kCreationFailed{L"Fehler", L"Fehler!", L"OK"};

// One click and its outcome. The page is checked after every listed dialog has been answered, so a
// refused step names the page it stays on.
struct Step {
  int control;
  std::vector<Meeting> dialogs;  // in the order they appear
  WizardPage page;               // where the wizard is afterwards
};

// Clicks the control, answers the dialogs it brings, and checks that no other dialog follows.
void Take(WizardProcess& wizard, const Step& step) {
  // Step has no name, so failures are labelled with the control's number.
  SCOPED_TRACE(testing::Message() << "control " << step.control);
  // A step that expects dialogs uses Press in place of Click, then meets each listed dialog in
  // turn.
  if (step.dialogs.empty()) {
    wizard.Click(step.control);
  } else {
    Press(wizard, step.control);
    for (const Meeting& meeting : step.dialogs) {
      // A null handle means the dialog never came up. The ASSERT returns from Take only, and the
      // caller's ASSERT_NO_FATAL_FAILURE then stops the route.
      const HWND dialog = wizard.WaitForDialog(win32::FromWide(meeting.title));
      ASSERT_NE(dialog, nullptr) << "no dialog " << testing::PrintToString(meeting.instruction);
      EXPECT_TRUE(LookAt(dialog).Shows(meeting.instruction));
      // If the button cannot be pressed, the step ends here, because any later dialog in the list
      // could not be reached.
      ASSERT_TRUE(Answer(dialog, meeting.press));
      // Settle runs after each answer, before the next dialog is looked for and before the final
      // checks.
      Settle(wizard);
    }
  }
  // Catches a dialog the step did not list. For example, a route listing only kCreateYes fails
  // here if kCreationFailed follows it.
  EXPECT_FALSE(AnyDialog(wizard));
  EXPECT_EQ(wizard.Page(), step.page);
}

using PathIn = Text (*)(const Medium&);

// One row of the table: a medium to prepare, the clicks to take and what the medium and the start
// page's boxes must look like.
struct Route {
  const char* name;
  // Paths are relative to the medium. The routes show that without SqlExpress or SqlExpressX64 the
  // server page is skipped, and with either of them it is shown.
  std::vector<const char16_t*> folders;  // made in the medium before the start
  // Each is written with a short text, so a database path can run into a file where a folder would
  // have to be.
  std::vector<const char16_t*> files;
  // Gets the medium, so it can build an absolute path under it, as m / u"Neu\\Datenbank" does.
  PathIn path;  // typed into the database path; nullptr leaves it empty
  std::vector<Step> steps;
  // Checked against kProgramFiles and kSqlServer each time a step lands on the start page. Both
  // are checked twice when a route reaches Start twice.
  bool programFiles;  // the start page's boxes on every arrival there
  bool sqlServer;
  // foldersAfter must exist as folders at the end; absentAfter must not exist at all.
  std::vector<const char16_t*> foldersAfter;  // in the medium at the end
  std::vector<const char16_t*> absentAfter;
};

// gtest uses this to print the parameter in failure messages, so it shows the route's name and not
// its raw bytes.
void PrintTo(const Route& route, std::ostream* os) {
  *os << route.name;
}

class Routes : public testing::TestWithParam<Route> {};

// Builds the medium before the wizard starts, so the wizard finds the folders and files from its
// first page on.
TEST_P(Routes, LeadThroughThePagesAndTheirDialogs) {
  const Route& route = GetParam();
  Medium medium;
  for (const char16_t* folder : route.folders) medium.AddFolder(folder);
  for (const char16_t* file : route.files) medium.WriteFile(file, "in the way");
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);

  // With no path function the field is never typed into; EmptyPathIsRefused relies on what the
  // field already holds.
  bool typed = route.path == nullptr;
  for (const Step& step : route.steps) {
    // Take's ASSERTs only leave Take; this stops the route at the first fatal failure instead of
    // clicking on from a wrong page.
    ASSERT_NO_FATAL_FAILURE(Take(wizard, step));
    // Typed on the first arrival at the server page, where the field is.
    if (!typed && step.page == WizardPage::SqlServer) {
      // Example: in DeclinedCreationCreatesNothing the path is the medium plus Neu\Datenbank.
      // After kCreateNo, absentAfter checks that not even Neu was made.
      wizard.SetText(id::kDatabasePath, route.path(medium));
      typed = true;
    }
    // In ServerOptedOutAcceptsAnEmptyPathAndGoesBackPastTheServerPage the start page is reached
    // twice, and both arrivals must show both boxes unticked.
    if (step.page == WizardPage::Start) {
      EXPECT_EQ(wizard.Checked(id::kProgramFiles), route.programFiles);
      EXPECT_EQ(wizard.Checked(id::kSqlServer), route.sqlServer);
    }
  }
  // The folders must exist as folders, not merely as names, at the end.
  for (const char16_t* folder : route.foldersAfter) EXPECT_TRUE(IsFolder(medium / folder));
  // Exists fails for a file as well as a folder of that name, so nothing at all may take the name.
  for (const char16_t* absent : route.absentAfter) EXPECT_FALSE(Exists(medium / absent));
  // A file in the path's way must not have been replaced by a folder, whatever dialogs came.
  for (const char16_t* file : route.files) {
    EXPECT_TRUE(Exists(medium / file) && !IsFolder(medium / file)) << "a file stays a file";
  }
}

using P = WizardPage;

// The medium's own folder already exists, so a step through the server page with this path meets
// no creation question.
Text MediumItself(const Medium& medium) {
  return medium.Path();
}

// The last argument names each test after route.name. gtest needs those names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Routes,
    testing::Values(Route{"WithoutInstallerFolderTheServerPageIsSkipped",
                          {},
                          {},
                          MediumItself,
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::Start},
                           {id::kBack4, {}, P::ProgramFiles},
                           {id::kBack2, {}, P::Welcome}},
                          true,
                          false,
                          {},
                          {}},
                    Route{"ProgramFilesOptedOutShowNotTickedOnTheStartPage",
                          {},
                          {},
                          nullptr,
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNoProgramFiles, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::Start}},
                          false,
                          false,
                          {},
                          {}},
                    Route{"ThirtyTwoBitFolderAndAnExistingDirectory",
                          {u"SqlExpress"},
                          {},
                          MediumItself,
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {}, P::Start},
                           {id::kBack4, {}, P::SqlServer},
                           {id::kBack3, {}, P::ProgramFiles},
                           {id::kBack2, {}, P::Welcome}},
                          true,
                          true,
                          {},
                          {}},
                    Route{"ServerOptedOutAcceptsAnEmptyPathAndGoesBackPastTheServerPage",
                          {u"SqlExpressX64"},
                          {},
                          nullptr,
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNoProgramFiles, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNoSqlServer, {}, P::SqlServer},
                           {id::kNext3, {}, P::Start},
                           {id::kBack4, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {}, P::Start}},
                          false,
                          false,
                          {},
                          {}},
                    Route{"EmptyPathIsRefused",
                          {u"SqlExpressX64"},
                          {},
                          nullptr,
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {kEmptyPath}, P::SqlServer}},
                          true,
                          true,
                          {},
                          {}},
                    Route{"PathOfBlanksIsEmpty",
                          {u"SqlExpressX64"},
                          {},
                          [](const Medium&) { return Text(u"   "); },
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {kEmptyPath}, P::SqlServer}},
                          true,
                          true,
                          {},
                          {}},
                    Route{"DeclinedCreationCreatesNothing",
                          {u"SqlExpressX64"},
                          {},
                          [](const Medium& m) { return m / u"Neu\\Datenbank"; },
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {kCreateNo}, P::SqlServer}},
                          true,
                          true,
                          {},
                          {u"Neu"}},
                    Route{"ThreeLevelsAreCreatedAndTheSecondPassAsksNothing",
                          {u"SqlExpressX64"},
                          {},
                          [](const Medium& m) { return m / u"Daten\\Kelvo\\Datenbank"; },
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {kCreateYes}, P::Start},
                           {id::kBack4, {}, P::SqlServer},
                           {id::kNext3, {}, P::Start}},
                          true,
                          true,
                          {u"Daten\\Kelvo\\Datenbank"},
                          {}},
                    Route{"PathWithBlanksIsCreated",
                          {u"SqlExpressX64"},
                          {},
                          [](const Medium& m) { return m / u"Daten Bank\\Kelvo Daten"; },
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {kCreateYes}, P::Start}},
                          true,
                          true,
                          {u"Daten Bank\\Kelvo Daten"},
                          {}},
                    Route{"PathWithUmlautsIsCreated",
                          {u"SqlExpress"},
                          {},
                          [](const Medium& m) { return m / u"Datenbänke\\Größe Ü"; },
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {kCreateYes}, P::Start}},
                          true,
                          true,
                          {u"Datenbänke\\Größe Ü"},
                          {}},
                    Route{"FileInTheWayEndsInTheCreationError",
                          {u"SqlExpressX64"},
                          {u"Daten\\Block"},
                          [](const Medium& m) { return m / u"Daten\\Block\\Datenbank"; },
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {kCreateYes, kCreationFailed}, P::SqlServer}},
                          true,
                          true,
                          {},
                          {}},
                    Route{"FileNamedByThePathIsNoDirectory",
                          {u"SqlExpressX64"},
                          {u"Block"},
                          [](const Medium& m) { return m / u"Block"; },
                          {{id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kNext3, {kCreateYes, kCreationFailed}, P::SqlServer}},
                          true,
                          true,
                          {},
                          {}},
                    Route{"CancelAnsweredNoChangesNothingOnAnyPage",
                          {u"SqlExpress"},
                          {},
                          MediumItself,
                          {{id::kClose, {kCancelNo}, P::Welcome},
                           {id::kWelcomeNext, {}, P::ProgramFiles},
                           {id::kNoProgramFiles, {}, P::ProgramFiles},
                           {id::kCancel2, {kCancelNo}, P::ProgramFiles},
                           {id::kNext2, {}, P::SqlServer},
                           {id::kCancel3, {kCancelNo}, P::SqlServer},
                           {id::kNext3, {}, P::Start},
                           {id::kCancel4, {kCancelNo}, P::Start},
                           {id::kBack4, {}, P::SqlServer},
                           {id::kNext3, {}, P::Start}},
                          false,
                          true,
                          {},
                          {}}),
    [](const auto& param) { return std::string(param.param.name); });

// Choosing No to the cancel question must leave every choice and text from this page and earlier
// pages as it was.
TEST(Navigation, CancelAnsweredNoKeepsTheOperatorsInput) {
  Medium medium;
  medium.AddFolder(u"SqlExpressX64");
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  Take(wizard, {id::kWelcomeNext, {}, P::ProgramFiles});
  Take(wizard, {id::kNoProgramFiles, {}, P::ProgramFiles});
  Take(wizard, {id::kNext2, {}, P::SqlServer});
  // Set before the cancel, so the check below sees whether the question touched the field.
  wizard.SetText(id::kDatabasePath, u"D:\\Daten");
  wizard.Click(id::kVersion32);
  Take(wizard, {id::kNoSqlServer, {}, P::SqlServer});
  Take(wizard, {id::kCancel3, {kCancelNo}, P::SqlServer});

  EXPECT_TRUE(wizard.Checked(id::kNoProgramFiles));
  EXPECT_TRUE(wizard.Checked(id::kNoSqlServer));
  EXPECT_TRUE(wizard.Checked(id::kVersion32));
  EXPECT_EQ(wizard.TextOf(id::kDatabasePath), u"D:\\Daten");
}

// Yes to the cancel question ends the program on each of the first four pages; nothing starts.
TEST(Navigation, CancelAnsweredYesEndsTheProgramAndStartsNothing) {
  // Each row gives the clicks that reach a page and that page's cancel control; the first page's
  // is kClose.
  const struct {
    const char* page;
    std::vector<int> way;
    int cancel;
  } pages[] = {
      {"welcome", {}, id::kClose},
      {"program files", {id::kWelcomeNext}, id::kCancel2},
      {"database server", {id::kWelcomeNext, id::kNext2}, id::kCancel3},
      {"start", {id::kWelcomeNext, id::kNext2, id::kNext3}, id::kCancel4},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.page);
    Medium medium;
    // Both programs the wizard could start are stubs. A stub that ran would write to the log named
    // by KELVO_STUB_LOG.
    medium.AddStub(u"Setup\\Setup.exe");
    medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
    const Text log = medium / u"stubs.log";
    WizardProcess wizard(medium, {{u"KELVO_STUB_LOG", log}});
    ASSERT_NE(wizard.Window(), nullptr);
    for (int control : page.way) {
      wizard.Click(control);
      // The medium's own folder exists, so Next on the server page leads to the start page without
      // a creation question.
      if (wizard.Page() == P::SqlServer) wizard.SetText(id::kDatabasePath, medium.Path());
    }
    // Makes sure the Auswahl dialog found below is the cancel question and not one left over from
    // the way there.
    ASSERT_TRUE(wizard.NoDialog());

    Press(wizard, page.cancel);
    const HWND question = wizard.WaitForDialog(u"Auswahl");
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(ClickButton(question, L"&Ja"));
    EXPECT_TRUE(wizard.WaitForExit());
    // An empty stub log means neither stub ran before the wizard ended.
    EXPECT_TRUE(ReadStubLog(log).empty()) << "nothing may be started";
  }
}

// Whether the server page is shown is decided at each press of Next, not once. No folder leads to
// Start, then a folder leads to SqlServer, then a file with the folder's name leads to Start
// again.
TEST(Navigation, TheInstallerFolderIsLookedForAtEveryPress) {
  Medium medium;
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  Take(wizard, {id::kWelcomeNext, {}, P::ProgramFiles});
  Take(wizard, {id::kNext2, {}, P::Start});
  Take(wizard, {id::kBack4, {}, P::ProgramFiles});

  medium.AddFolder(u"SqlExpressX64");
  Take(wizard, {id::kNext2, {}, P::SqlServer});
  Take(wizard, {id::kBack3, {}, P::ProgramFiles});

  // Swapping the folder for a file of the same name shows that only a folder counts.
  medium.Remove(u"SqlExpressX64");
  medium.WriteFile(u"SqlExpress", "a file, not a folder");
  Take(wizard, {id::kNext2, {}, P::Start});
}

}  // namespace
}  // namespace kelvo::test

/*
 * Runs the wizard's button handlers against WizardRig, a set of fakes for files, view, dialog
 * presenter, system, strings, launcher and event log, and checks the page reached, the checkbox
 * ticks, the task dialogs shown and the folders created. Each Transition row presses one handler
 * through a member-function pointer, and each DialogCase row checks the text, icon and buttons of
 * the last dialog shown. The tests fill the rig, call Make, then press. Some change the rig
 * between presses to show that paths, medium folders and strings are read again at each press.
 * Further tests cover how the typed database folder is normalised, the 32-bit server rule and
 * where the keyboard goes after a path error.
 */
#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"

#include "unit/wizard/WizardFixture.h"
#include "wizard/run/CommandLine.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::test {
namespace {

using Handler = void (Wizard::*)();
// Codes the fake presenter hands back to task dialogs, taken from taskAnswers. The dialog table
// below expects question dialogs to offer buttons 6 and 7 with 6 as the default, the same values
// as kYes and kNo.
constexpr int kYes = 6;
constexpr int kNo = 7;
// A code that matches neither button. The tables expect it to act like kNo: the page stays, and
// nothing is closed or created.
constexpr int kClosedWithoutAnswer = 2;

// The rig logs a task dialog as "task:" followed by its instruction. FollowTheTable keeps only log
// entries starting with "task:" or "box", so these are compared in the order they were shown.
const std::string kCancelQuestion = "task:Abbrechen?";
const std::string kErrorDialog = "task:Fehler!";
const std::string kCreationQuestion = "task:Verzeichnis existiert nicht!";

// One row of the navigation table: the rig before the press, the handler pressed, and what must
// hold afterwards. By default there is no installer folder on the medium, all boxes are unticked,
// the path is empty and no answers are queued.
struct Transition {
  const char* name;
  Page from;
  Handler press;
  // Medium and window as the operator left them.
  bool sqlExpress = false;
  bool sqlExpressX64 = false;
  // The two opt-out boxes. No press changes them: the test checks that they end as they started.
  bool programFilesOptOut = false;
  bool serverOptOut = false;
  bool startProgramFiles = false;  // start-page boxes before the press
  bool startServer = false;
  // Text in the database-path field. The rows show that blanks and tabs alone count as empty. With
  // the server opted out the path is not checked at all: even a path below a plain file goes on to
  // tsStart without a dialog.
  Text path{};
  std::vector<int> answers{};
  // Expected.
  Page to{};
  bool closed = false;
  // Expected ticks of chkProgrammdateien and chkSQLServer. Weiter sets them anew instead of
  // keeping the start state. With no installer folder and no opt-out, a row that starts with only
  // chkSQLServer ticked ends with only chkProgrammdateien ticked.
  bool endProgramFiles = false;
  bool endServer = false;
  // Filtered log entries in the order the dialogs appeared. A failed creation shows the creation
  // question first and then the error.
  std::vector<std::string> dialogs{};
  // Creation attempts that left a directory, in attempt order. For C:\New\Kelvo\Daten with only C:
  // present, the table expects C:\New, then C:\New\Kelvo, then C:\New\Kelvo\Daten, each parent
  // before its child.
  std::vector<Text> created{};
};

// Parameterised by Transition rows; the fixture itself adds nothing.
class NavigationTransitions : public testing::TestWithParam<Transition> {};

TEST_P(NavigationTransitions, FollowTheTable) {
  const Transition& t = GetParam();
  WizardRig rig;
  // File system shared by all rows: drive C:, an existing folder, a plain file that can get in the
  // way, and C:\Locked, which the fake refuses, so creating C:\Locked\Daten fails.
  rig.files.dirs = {u"C:", u"C:\\Existing"};
  rig.files.files = {u"C:\\AFile"};
  rig.files.refused = {u"C:\\Locked"};
  // OnMedium builds a path on the installer medium. That is where Weiter on the program-files page
  // looks for the installer folders.
  if (t.sqlExpress) rig.files.dirs.insert(rig.OnMedium(u"SqlExpress"));
  if (t.sqlExpressX64) rig.files.dirs.insert(rig.OnMedium(u"SqlExpressX64"));
  rig.view.page = t.from;
  // All four boxes are set explicitly, so Checked reads a defined value for each of them after the
  // press.
  rig.view.boxes = {{CheckBox::chkProgrammdateienNicht, t.programFilesOptOut},
                    {CheckBox::chkSQLServerNicht, t.serverOptOut},
                    {CheckBox::chkProgrammdateien, t.startProgramFiles},
                    {CheckBox::chkSQLServer, t.startServer}};
  rig.view.databasePath = t.path;
  rig.presenter.taskAnswers.assign(t.answers.begin(), t.answers.end());
  // Make comes after the rig is filled, so the Wizard starts on t.from with these boxes and this
  // path.
  Wizard wizard = rig.Make();

  (wizard.*t.press)();

  // Pages are compared by name, so a failure prints page names rather than numbers.
  EXPECT_EQ(PageName(rig.view.page), std::string(PageName(t.to)));
  EXPECT_EQ(rig.view.closed, t.closed);
  EXPECT_EQ(rig.view.Checked(CheckBox::chkProgrammdateien), t.endProgramFiles);
  EXPECT_EQ(rig.view.Checked(CheckBox::chkSQLServer), t.endServer);
  EXPECT_EQ(rig.view.Checked(CheckBox::chkProgrammdateienNicht), t.programFilesOptOut);
  EXPECT_EQ(rig.view.Checked(CheckBox::chkSQLServerNicht), t.serverOptOut);
  std::vector<std::string> dialogs;
  // Only dialog entries are kept. Other log events, such as focus changes, are not part of the
  // table.
  for (const auto& e : rig.log.events) {
    if (e.starts_with("task:") || e.starts_with("box")) dialogs.push_back(e);
  }
  EXPECT_EQ(dialogs, t.dialogs);
  std::vector<Text> created;
  // creationAttempts also holds failed attempts. Only those that left a directory count, so a
  // refused path or one blocked by a file adds nothing.
  for (const auto& attempt : rig.files.creationAttempts) {
    if (rig.files.DirectoryExists(attempt)) created.push_back(attempt);
  }
  EXPECT_EQ(created, t.created);
  // None of these presses may launch anything; only btnStartClick is expected to, in a later test.
  EXPECT_TRUE(rig.launcher.requests.empty());
}

// Handlers stored as member-function pointers for the press field; the test calls them as
// (wizard.*t.press)().
const Handler kWelcomeWeiter = &Wizard::btnWelcomeWeiterClick;
const Handler kZurueckProgramm = &Wizard::btnZurueckProgrammdateienClick;
const Handler kWeiterProgramm = &Wizard::btnWeiterProgrammdateienClick;
const Handler kZurueckServer = &Wizard::btnZurueckSQLServerClick;
const Handler kWeiterServer = &Wizard::btnWeiterSQLServerClick;
const Handler kZurueckStart = &Wizard::btnZurueckStartClick;
// Beenden goes through the same btnCloseClick on every page. It asks kCancelQuestion and closes
// only on kYes.
const Handler kBeenden = &Wizard::btnCloseClick;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wizard, NavigationTransitions, testing::Values(
  Transition{.name = "WelcomeWeiter", .from = Page::tsWelcome, .press = kWelcomeWeiter,
             .to = Page::tsProgrammdateien},
  Transition{.name = "WelcomeBeendenYes", .from = Page::tsWelcome, .press = kBeenden,
             .answers = {kYes}, .to = Page::tsWelcome, .closed = true,
             .dialogs = {kCancelQuestion}},
  Transition{.name = "WelcomeBeendenNo", .from = Page::tsWelcome, .press = kBeenden,
             .answers = {kNo}, .to = Page::tsWelcome, .dialogs = {kCancelQuestion}},
  Transition{.name = "ProgrammZurueck", .from = Page::tsProgrammdateien, .press = kZurueckProgramm,
             .startProgramFiles = true, .to = Page::tsWelcome, .endProgramFiles = true},
  Transition{.name = "ProgrammWeiterWithX86Folder", .from = Page::tsProgrammdateien,
             .press = kWeiterProgramm, .sqlExpress = true, .programFilesOptOut = true,
             .startProgramFiles = true, .startServer = true, .to = Page::tsSQLServer,
             .endProgramFiles = true, .endServer = true},
  Transition{.name = "ProgrammWeiterWithX64FolderOnly", .from = Page::tsProgrammdateien,
             .press = kWeiterProgramm, .sqlExpressX64 = true, .to = Page::tsSQLServer},
  Transition{.name = "ProgrammWeiterWithoutFolders", .from = Page::tsProgrammdateien,
             .press = kWeiterProgramm, .startServer = true, .to = Page::tsStart,
             .endProgramFiles = true, .endServer = false},
  Transition{.name = "ProgrammWeiterWithoutFoldersOptedOut", .from = Page::tsProgrammdateien,
             .press = kWeiterProgramm, .programFilesOptOut = true, .startProgramFiles = true,
             .to = Page::tsStart, .endProgramFiles = false},
  Transition{.name = "ProgrammWeiterWithoutFoldersIgnoresServerOptOut",
             .from = Page::tsProgrammdateien, .press = kWeiterProgramm, .serverOptOut = true,
             .to = Page::tsStart, .endProgramFiles = true, .endServer = false},
  Transition{.name = "ProgrammBeendenYes", .from = Page::tsProgrammdateien, .press = kBeenden,
             .answers = {kYes}, .to = Page::tsProgrammdateien, .closed = true,
             .dialogs = {kCancelQuestion}},
  Transition{.name = "ServerZurueck", .from = Page::tsSQLServer, .press = kZurueckServer,
             .startServer = true, .to = Page::tsProgrammdateien, .endServer = true},
  Transition{.name = "ServerWeiterOptedOutIgnoresPath", .from = Page::tsSQLServer,
             .press = kWeiterServer, .serverOptOut = true, .startServer = true,
             .path = u"", .to = Page::tsStart, .endProgramFiles = true, .endServer = false},
  Transition{.name = "ServerWeiterOptedOutInvalidPath", .from = Page::tsSQLServer,
             .press = kWeiterServer, .programFilesOptOut = true, .serverOptOut = true,
             .path = u"C:\\AFile\\x", .to = Page::tsStart},
  Transition{.name = "ServerWeiterEmptyPath", .from = Page::tsSQLServer, .press = kWeiterServer,
             .path = u"", .answers = {kYes}, .to = Page::tsSQLServer,
             .dialogs = {kErrorDialog}},
  Transition{.name = "ServerWeiterExistingDirectory", .from = Page::tsSQLServer,
             .press = kWeiterServer, .path = u"C:\\Existing", .to = Page::tsStart,
             .endProgramFiles = true, .endServer = true},
  Transition{.name = "ServerWeiterExistingDirectoryProgramsOptedOut", .from = Page::tsSQLServer,
             .press = kWeiterServer, .programFilesOptOut = true, .startProgramFiles = true,
             .path = u"C:\\Existing\\", .to = Page::tsStart, .endServer = true},
  Transition{.name = "ServerWeiterMissingAnsweredNo", .from = Page::tsSQLServer,
             .press = kWeiterServer, .path = u"C:\\New", .answers = {kNo},
             .to = Page::tsSQLServer, .dialogs = {kCreationQuestion}},
  Transition{.name = "ServerWeiterMissingClosedWithoutAnswer", .from = Page::tsSQLServer,
             .press = kWeiterServer, .path = u"C:\\New", .answers = {kClosedWithoutAnswer},
             .to = Page::tsSQLServer, .dialogs = {kCreationQuestion}},
  Transition{.name = "ServerWeiterMissingCreated", .from = Page::tsSQLServer,
             .press = kWeiterServer, .path = u"C:\\New\\Kelvo\\Daten", .answers = {kYes},
             .to = Page::tsStart, .endProgramFiles = true, .endServer = true,
             .dialogs = {kCreationQuestion},
             .created = {u"C:\\New", u"C:\\New\\Kelvo", u"C:\\New\\Kelvo\\Daten"}},
  Transition{.name = "ServerWeiterOnlyBlanksAreEmpty", .from = Page::tsSQLServer,
             .press = kWeiterServer, .path = u" \t ", .to = Page::tsSQLServer,
             .dialogs = {kErrorDialog}},
  Transition{.name = "ServerWeiterCreationFails", .from = Page::tsSQLServer,
             .press = kWeiterServer, .path = u"C:\\Locked\\Daten", .answers = {kYes},
             .to = Page::tsSQLServer, .dialogs = {kCreationQuestion, kErrorDialog}},
  Transition{.name = "ServerWeiterFileInTheWay", .from = Page::tsSQLServer,
             .press = kWeiterServer, .path = u"C:\\AFile", .answers = {kYes},
             .to = Page::tsSQLServer, .dialogs = {kCreationQuestion, kErrorDialog}},
  Transition{.name = "ServerBeendenNo", .from = Page::tsSQLServer, .press = kBeenden,
             .startServer = true, .path = u"C:\\New", .answers = {kNo},
             .to = Page::tsSQLServer, .endServer = true, .dialogs = {kCancelQuestion}},
  Transition{.name = "ServerBeendenYes", .from = Page::tsSQLServer, .press = kBeenden,
             .answers = {kYes}, .to = Page::tsSQLServer, .closed = true,
             .dialogs = {kCancelQuestion}},
  Transition{.name = "StartZurueckWithServer", .from = Page::tsStart, .press = kZurueckStart,
             .serverOptOut = true, .startServer = true, .to = Page::tsSQLServer,
             .endServer = true},
  Transition{.name = "StartZurueckWithoutServer", .from = Page::tsStart, .press = kZurueckStart,
             .sqlExpress = true, .startProgramFiles = true, .to = Page::tsProgrammdateien,
             .endProgramFiles = true},
  Transition{.name = "StartBeendenYes", .from = Page::tsStart, .press = kBeenden,
             .answers = {kYes}, .to = Page::tsStart, .closed = true,
             .dialogs = {kCancelQuestion}},
  Transition{.name = "StartBeendenClosedWithoutAnswer", .from = Page::tsStart, .press = kBeenden,
             .startProgramFiles = true, .answers = {kClosedWithoutAnswer}, .to = Page::tsStart,
             .endProgramFiles = true, .dialogs = {kCancelQuestion}}),
  CaseName<Transition>);
// clang-format on

// The four task dialogs of the navigation, as the operator sees them.
struct DialogCase {
  const char* name;
  Handler press;
  // The typed database path: empty for the empty-path error, a missing folder under C: for the
  // creation question, and a folder under the refused C:\Locked for the creation error.
  Text path;
  // CreationQuestion answers kNo, so no further dialog follows it. CreationError answers kYes, so
  // creation is tried and fails, and the error becomes the last dialog.
  std::vector<int> answers;
  Text title;
  Text instruction;
  Text content;
  // Expanded text; only the creation error has one.
  Text expanded;
  DialogIcon icon;
  // Button ids in the order shown. Question dialogs offer 6 and 7 with 6 as the default; error
  // dialogs offer only 1.
  std::vector<int> buttons;
  int defaultId;
};

class NavigationDialogs : public testing::TestWithParam<DialogCase> {};

TEST_P(NavigationDialogs, ShowTheirTextsIconAndButtons) {
  const DialogCase& c = GetParam();
  WizardRig rig;
  rig.files.dirs = {u"C:"};
  // C:\Locked refuses creation, which is what makes the CreationError case fail.
  rig.files.refused = {u"C:\\Locked"};
  rig.view.page = Page::tsSQLServer;
  rig.view.databasePath = c.path;
  rig.presenter.taskAnswers.assign(c.answers.begin(), c.answers.end());
  Wizard wizard = rig.Make();

  (wizard.*c.press)();

  // Stops the case before back() could be called on an empty list.
  ASSERT_FALSE(rig.presenter.taskDialogs.empty());
  // The last dialog is the one checked, because CreationError shows the creation question before
  // the error.
  const TaskDialogSpec& shown = rig.presenter.taskDialogs.back();
  EXPECT_EQ(shown.title, c.title);
  EXPECT_EQ(shown.instruction, c.instruction);
  EXPECT_EQ(shown.content, c.content);
  EXPECT_EQ(shown.expandedText, c.expanded);
  // None of these dialogs has a footer.
  EXPECT_EQ(shown.footer, u"");
  EXPECT_EQ(shown.icon, c.icon);
  std::vector<int> ids;
  for (const auto& button : shown.buttons) ids.push_back(button.id);
  EXPECT_EQ(ids, c.buttons);
  EXPECT_EQ(shown.defaultId, c.defaultId);
}

INSTANTIATE_TEST_SUITE_P(
    Wizard, NavigationDialogs,
    testing::Values(
        DialogCase{"CancelQuestion",
                   &Wizard::btnCloseClick,
                   u"",
                   {},
                   u"Auswahl",
                   u"Abbrechen?",
                   u"Wollen Sie das Installationsprogramm wirklich abbrechen?",
                   u"",
                   DialogIcon::Question,
                   {6, 7},
                   6},
        DialogCase{"EmptyPath",
                   &Wizard::btnWeiterSQLServerClick,
                   u"",
                   {},
                   u"Fehler",
                   u"Fehler!",
                   u"Das Verzeichnis für die Datenbank-Dateien muss angegeben werden!",
                   u"",
                   DialogIcon::Error,
                   {1},
                   1},
        DialogCase{"CreationQuestion",
                   &Wizard::btnWeiterSQLServerClick,
                   u"C:\\Neu",
                   {kNo},
                   u"Auswahl",
                   u"Verzeichnis existiert nicht!",
                   u"Das Verzeichnis für die Datenbank-Dateien existiert nicht! Soll es angelegt "
                   u"werden?",
                   u"",
                   DialogIcon::Question,
                   {6, 7},
                   6},
        DialogCase{"CreationError",
                   &Wizard::btnWeiterSQLServerClick,
                   u"C:\\Locked\\Neu",
                   {kYes},
                   u"Fehler",
                   u"Fehler!",
                   u"Das Verzeichnis für die Datenbank-Dateien konnte nicht angelegt werden!",
                   u"Vermutlich haben Sie kein Zugriffsrecht auf das Verzeichnis. Versuchen Sie, "
                   u"das Verzeichnis manuell anzulegen. Lassen Sie sich die vollen Zugriffsrechte "
                   u"dafür einrichten.",
                   DialogIcon::Error,
                   {1},
                   1}),
    CaseName<DialogCase>);

// Paths, folders and language are read at each press, not remembered.
TEST(NavigationAcrossPresses, SecondPassWithTheSameNewPathAsksNothing) {
  WizardRig rig;
  rig.files.dirs = {u"C:"};
  rig.view.page = Page::tsSQLServer;
  // A missing folder two levels below C:, with a space in its name.
  rig.view.databasePath = u"C:\\Daten Bank\\Kelvo";
  // Only one answer is queued, for the creation question of the first press.
  rig.presenter.taskAnswers = {kYes};
  Wizard wizard = rig.Make();

  // First press: asks, creates the folder and goes to tsStart.
  wizard.btnWeiterSQLServerClick();
  wizard.btnZurueckStartClick();
  // Same path again. The folder now exists, so the press goes on without a second question.
  wizard.btnWeiterSQLServerClick();

  // One dialog in total over both presses.
  EXPECT_EQ(rig.presenter.taskDialogs.size(), 1u);
  EXPECT_EQ(rig.view.page, Page::tsStart);
  EXPECT_TRUE(rig.files.DirectoryExists(u"C:\\Daten Bank\\Kelvo"));
}

TEST(NavigationAcrossPresses, InstallerFolderIsLookedForOnEveryPress) {
  WizardRig rig;
  rig.view.page = Page::tsProgrammdateien;
  Wizard wizard = rig.Make();

  // No installer folder yet, so Weiter skips to tsStart.
  wizard.btnWeiterProgrammdateienClick();
  EXPECT_EQ(rig.view.page, Page::tsStart);

  // The folder appears only after Make, and the second Weiter finds it. So the medium is searched
  // at each press, not once when the Wizard is made.
  rig.files.dirs.insert(rig.OnMedium(u"SqlExpressX64"));
  wizard.btnZurueckStartClick();
  wizard.btnWeiterProgrammdateienClick();
  EXPECT_EQ(rig.view.page, Page::tsSQLServer);
}

TEST(NavigationAcrossPresses, DialogTextsFollowTheCurrentLanguage) {
  WizardRig rig;
  Wizard wizard = rig.Make();
  wizard.btnCloseClick();
  // The string is replaced between presses and the second dialog uses the new text, so strings are
  // fetched each time a dialog is built.
  rig.strings.replaced[res::kCancelInstruction] = u"Cancel?";
  wizard.btnCloseClick();

  ASSERT_EQ(rig.presenter.taskDialogs.size(), 2u);
  EXPECT_EQ(rig.presenter.taskDialogs[0].instruction, u"Abbrechen?");
  EXPECT_EQ(rig.presenter.taskDialogs[1].instruction, u"Cancel?");
}

// What the operator typed becomes one full path: the one tested, created, shown and handed to
// the SQL installer; anything that is not absolute is refused with its own message.
TEST(NavigationDatabaseFolder, TypedTextBecomesOneFullPathOrIsRefused) {
  // Each row gives the typed text and the full path expected, or no value where the text must be
  // refused.
  const struct {
    const char* name;
    Text typed;
    std::optional<Text> folder;  // empty: refused
  } cases[] = {
      {"absolute", u"C:\\Daten", u"C:\\Daten"},
      {"blanks and tabs around it", u"  C:\\Daten\t ", u"C:\\Daten"},
      {"a variable as the address bar expands it", u"%ProgramData%\\Kelvo",
       u"C:\\ProgramData\\Kelvo"},
      {"dots and slashes resolved", u"C:/Daten/../DB", u"C:\\DB"},
      {"UNC", u"\\\\srv\\share\\db", u"\\\\srv\\share\\db"},
      {"relative to the working directory", u"daten\\db", std::nullopt},
      {"an unknown variable stays a relative name", u"%NIRGENDS%\\Kelvo", std::nullopt},
      {"drive-relative", u"C:db2", std::nullopt},
      {"a bare drive", u"C:", std::nullopt},
      {"root of the current drive", u"\\Daten", std::nullopt},
      {"a server without a share", u"\\\\srv", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRig rig;
    // C:, the share and the installer folder exist, and the installer file is set up for the start
    // press at the end of each passing row.
    rig.files.dirs = {u"C:", u"\\\\srv\\share", u"D:\\Kelvo\\SqlExpressX64"};
    rig.files.files = {rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
    // Only PROGRAMDATA is defined. %ProgramData% expands even though its case differs, while
    // %NIRGENDS% stays unexpanded and so remains a relative name.
    rig.system.environment = {{u"PROGRAMDATA", u"C:\\ProgramData"}};
    rig.view.page = Page::tsSQLServer;
    rig.view.boxes[CheckBox::chkProgrammdateienNicht] = true;
    rig.view.databasePath = c.typed;
    // Yes to the creation question, which is asked when the full path does not exist yet.
    rig.presenter.taskAnswers = {kYes};
    Wizard wizard = rig.Make();

    wizard.btnWeiterSQLServerClick();

    // A refused path: the page stays, one dialog with the not-absolute message is shown, and
    // nothing is created.
    if (!c.folder) {
      EXPECT_EQ(rig.view.page, Page::tsSQLServer);
      ASSERT_EQ(rig.presenter.taskDialogs.size(), 1u);
      EXPECT_EQ(rig.presenter.taskDialogs[0].content,
                NativeStringText(res::kPathNotAbsoluteContent));
      EXPECT_TRUE(rig.files.creationAttempts.empty());
      continue;
    }
    ASSERT_EQ(rig.view.page, Page::tsStart);
    // The field is rewritten to the full path. For example, "  C:\Daten\t " becomes C:\Daten, and
    // C:/Daten/../DB becomes C:\DB.
    EXPECT_EQ(rig.view.databasePath, *c.folder);
    EXPECT_TRUE(rig.files.DirectoryExists(*c.folder));
    // Each attempt must be a leading part of the full path, so only the folder and its parents are
    // ever created, never a folder named as it was typed.
    for (const Text& attempt : rig.files.creationAttempts) {
      EXPECT_EQ(attempt, c.folder->substr(0, attempt.size()));
    }
    // Start from tsStart. The launch request must carry the same full path.
    wizard.btnStartClick();
    ASSERT_EQ(rig.launcher.requests.size(), 1u);
    // SqlServerCommandLine with the full folder, the built-in password and interactive mode gives
    // the expected parameters.
    EXPECT_EQ(rig.launcher.requests[0].parameters,
              SqlServerCommandLine(*c.folder, u"QelBurow", RunMode::Interactive));
  }
}

// On 32-bit Windows only the 32-bit server can be installed.
TEST(NavigationServerVersions, ThirtyTwoBitWindowsOffersOnlyTheThirtyTwoBitServer) {
  // Same medium and page in both runs; only is64Bit differs.
  for (const bool is64Bit : {true, false}) {
    SCOPED_TRACE(is64Bit ? "64-bit" : "32-bit");
    WizardRig rig;
    rig.system.is64Bit = is64Bit;
    // Only the X64 installer folder is present, in both runs.
    rig.files.dirs.insert(rig.OnMedium(u"SqlExpressX64"));
    rig.view.page = Page::tsProgrammdateien;
    Wizard wizard = rig.Make();

    wizard.btnWeiterProgrammdateienClick();

    EXPECT_EQ(rig.view.page, Page::tsSQLServer);
    // On 64-bit, version 1 is chosen and nothing is disabled. On 32-bit, version 0 is chosen and 1
    // is disabled, even though only the X64 folder exists.
    EXPECT_EQ(rig.view.version, is64Bit ? 1 : 0);
    EXPECT_EQ(rig.view.disabledVersions, is64Bit ? std::set<int>{} : std::set<int>{1});
  }
}

}  // namespace
}  // namespace kelvo::test

namespace kelvo::test {
namespace {

// What is wrong with the database folder is in its field: after the message the keyboard is
// there, whichever input had it before.
TEST(NavigationPathErrors, TheFieldTakesTheKeyboardAfterEachPathError) {
  const struct {
    const char* name;
    Text path;
    std::vector<int> answers;
    // Whether the path field should take the keyboard. Here this is the case exactly when the page
    // stays on tsSQLServer.
    bool focused;
  } cases[] = {
      {"empty", u"", {}, true},
      {"not absolute", u"Daten", {}, true},
      {"creation declined", u"C:\\New", {kNo}, true},
      {"creation failed", u"C:\\Locked\\Daten", {kYes}, true},
      {"an existing folder goes on", u"C:\\Existing", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRig rig;
    rig.files.dirs = {u"C:", u"C:\\Existing"};
    rig.files.refused = {u"C:\\Locked"};
    rig.system.is64Bit = true;
    rig.view.page = Page::tsSQLServer;
    rig.view.databasePath = c.path;
    rig.presenter.taskAnswers.assign(c.answers.begin(), c.answers.end());
    Wizard wizard = rig.Make();
    wizard.btnWeiterSQLServerClick();
    const auto& events = rig.log.events;
    // The rig logs "focus:path" when the path field takes the keyboard.
    EXPECT_EQ(std::find(events.begin(), events.end(), "focus:path") != events.end(), c.focused);
    EXPECT_EQ(rig.view.page, c.focused ? Page::tsSQLServer : Page::tsStart);
  }
}

}  // namespace
}  // namespace kelvo::test

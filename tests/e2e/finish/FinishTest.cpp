// "Beenden" on the finished page: the configuration program found below Program Files, started
// with its login, and the wizard gone; or the operator told to start it himself.
#include <gtest/gtest.h>

#include <stdexcept>

#include "e2e/finish/FinishRoute.h"
#include "support/SeenBox.h"
#include "support/WindowFinder.h"

namespace kelvo::test {
namespace {

enum class Holds { Nothing, Program, DirectoryOfThatName };

struct Layout {
  Holds kelvo = Holds::Nothing;
  Holds tarvok = Holds::Nothing;
  Holds quendo = Holds::Nothing;
};

void Lay(const BrenholtFolder& brenholt, const Layout& layout) {
  const std::pair<const char16_t*, Holds> products[] = {
      {u"Kelvo", layout.kelvo}, {u"Tarvok", layout.tarvok}, {u"Quendo", layout.quendo}};
  for (const auto& [product, holds] : products) {
    if (holds == Holds::Program) brenholt.AddProgram(product);
    if (holds == Holds::DirectoryOfThatName) brenholt.AddDirectoryNamedLikeTheProgram(product);
  }
}

// Presses "Beenden" and waits until the wizard has ended; the configuration program's record.
StubRecord FinishAndStartConfiguration(FinishedWizard& finished) {
  finished.Wizard().PostClick(id::kFinish);
  EXPECT_TRUE(finished.Wizard().WaitForExit()) << "the wizard closes after the start";
  EXPECT_TRUE(WaitUntil([&] { return !finished.Log().empty(); }))
      << "the configuration program did not run";
  const auto log = finished.Log();
  if (log.size() != 1U) throw std::runtime_error("one start expected");
  return log[0];
}

TEST(Finish, TheFirstFolderThatHoldsTheProgramStartsItWithItsLogin) {
  const struct {
    const char* name;
    Layout layout;
    const char16_t* startedIn;
  } cases[] = {
      {"in Kelvo and Tarvok: Kelvo", {Holds::Program, Holds::Program, Holds::Nothing}, u"Kelvo"},
      {"only in Quendo", {Holds::Nothing, Holds::Nothing, Holds::Program}, u"Quendo"},
      {"a directory of that name is no program",
       {Holds::DirectoryOfThatName, Holds::Program, Holds::Program},
       u"Tarvok"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BrenholtFolder brenholt;
    Lay(brenholt, c.layout);
    Medium medium;
    FinishedWizard finished(medium);

    const StubRecord record = FinishAndStartConfiguration(finished);
    const Text folder = brenholt.ProductFolder(c.startedIn);
    EXPECT_EQ(record.program, folder + u"\\KelvoConfig.exe");
    EXPECT_EQ(record.directory, folder);
    EXPECT_TRUE(record.commandLine.ends_with(u" /U=Admin /P=vonka"))
        << TextToUtf8(record.commandLine);
    EXPECT_EQ(record.Parameters(), (std::vector<Text>{u"/U=Admin", u"/P=vonka"}));
  }
}

TEST(Finish, TheProgramIsLookedForBelowThe32BitProgramFilesFolder) {
  const BrenholtFolder brenholt;
  brenholt.AddProgram(u"Quendo");
  Medium medium;
  FinishedWizard finished(medium);
  EXPECT_EQ(FinishAndStartConfiguration(finished).program,
            u"C:\\Program Files (x86)\\Brenholt\\Quendo\\KelvoConfig.exe");
}

TEST(Finish, WhenTheProgramIsNowhereTheOperatorIsToldEachTimeAndTheWizardStays) {
  const struct {
    const char* name;
    Layout layout;
  } cases[] = {
      {"no product folders", {}},
      {"only directories of that name",
       {Holds::DirectoryOfThatName, Holds::DirectoryOfThatName, Holds::DirectoryOfThatName}},
  };
  const SeenBox notFound =
      ErrorBox(u"KelvoConfig.exe wurde nicht gefunden! Bitte aus Startmenü heraus starten!");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BrenholtFolder brenholt;
    Lay(brenholt, c.layout);
    Medium medium;
    FinishedWizard finished(medium);
    WizardProcess& wizard = finished.Wizard();

    for (const char* press : {"first", "second"}) {
      SCOPED_TRACE(press);
      wizard.PostClick(id::kFinish);
      const HWND box = wizard.WaitForDialog(u"Fehler");
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(ReadBox(box), notFound);
      Acknowledge(box);
      EXPECT_TRUE(wizard.NoDialog());
      EXPECT_EQ(wizard.Page(), WizardPage::Finished);
      EXPECT_FALSE(wizard.WaitForExit(0));
    }
    EXPECT_TRUE(finished.Log().empty()) << "nothing started";
  }
}

TEST(Finish, TheLoginComesFromTheSettingsFileIntact) {
  const struct {
    const char* name;
    const char* ini;
    const char16_t* onCommandLine;
    std::vector<Text> argv;
  } cases[] = {
      {"an empty user keeps the built-in login",
       "[Configuration]\r\nUser=\r\n",
       u" /U=Admin /P=vonka",
       {u"/U=Admin", u"/P=vonka"}},
      {"a plain login",
       "[Configuration]\r\nUser=Pruefer\r\nPassword=Kennwort9\r\n",
       u" /U=Pruefer /P=Kennwort9",
       {u"/U=Pruefer", u"/P=Kennwort9"}},
      {"a blank is quoted",
       "[Configuration]\r\nUser=Max Muster\r\n",
       u" /U=\"Max Muster\" /P=vonka",
       {u"/U=Max Muster", u"/P=vonka"}},
      {"a quote and a closing backslash cannot add switches",
       "[Configuration]\r\nPassword=x\" /U=Admin \\\r\n",
       u" /U=Admin /P=\"x\\\" /U=Admin \\\\\"",
       {u"/U=Admin", u"/P=x\" /U=Admin \\"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BrenholtFolder brenholt;
    brenholt.AddProgram(u"Kelvo");
    Medium medium;
    medium.WriteFile(u"KelvoInstall.ini", c.ini);
    FinishedWizard finished(medium);

    const StubRecord record = FinishAndStartConfiguration(finished);
    EXPECT_TRUE(record.commandLine.ends_with(c.onCommandLine)) << TextToUtf8(record.commandLine);
    EXPECT_EQ(record.Parameters(), c.argv);
  }
}

}  // namespace
}  // namespace kelvo::test

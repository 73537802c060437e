// The checks that stop a run which would fail after minutes: an existing SQLEXPRESS instance,
// and the 64-bit server on 32-bit Windows. These tests also run in a 32-bit prefix.
#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>

#include "support/InstallRoute.h"
#include "support/RealInput.h"
#include "support/WindowFinder.h"
#include "support/WizardDialogs.h"

namespace kelvo::test {
namespace {

constexpr wchar_t kInstanceNames[] =
    L"SOFTWARE\\Microsoft\\Microsoft SQL Server\\Instance Names\\SQL";

bool Is64BitWindows() {
  BOOL wow64 = FALSE;
  return ::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64;
}

// An instance registered in one registry view for the test's time.
class RegisteredInstance {
 public:
  RegisteredInstance(const wchar_t* name, REGSAM view) : view_(view) {
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kInstanceNames, 0, nullptr, 0, KEY_SET_VALUE | view_,
                          nullptr, &key, nullptr) != ERROR_SUCCESS) {
      throw std::runtime_error("cannot register the instance");
    }
    const std::wstring data = L"MSSQL16.SQLEXPRESS";
    ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                     static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
  }
  ~RegisteredInstance() { ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kInstanceNames, view_, 0); }
  RegisteredInstance(const RegisteredInstance&) = delete;
  RegisteredInstance& operator=(const RegisteredInstance&) = delete;

 private:
  REGSAM view_;
};

// A left click as the mouse gives it, at the middle of the window on screen.
TEST(ChecksBeforeRun, AnExistingInstanceIsAskedAboutBeforeAnythingRunsAndEnterDoesNotSkip) {
  const struct {
    const char* name;
    REGSAM view;
    const wchar_t* press;
    bool serverStarted;
  } cases[] = {
      {"registered by the 64-bit server, skipped", KEY_WOW64_64KEY, L"&Ja", false},
      {"registered by the 32-bit server, installed all the same", KEY_WOW64_32KEY, L"&Nein", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.view == KEY_WOW64_64KEY && !Is64BitWindows()) continue;
    const RegisteredInstance instance(L"SQLEXPRESS", c.view);
    Medium medium;
    medium.AddStub(u"Setup\\Setup.exe");
    medium.AddStub(u"SqlExpress\\SQLEXPR_x86_DEU.exe");
    medium.AddFolder(u"Daten");
    InstallRun run(medium);
    run.ToStartPage(
        {.programFiles = true, .sql = SqlChoice{.x86 = true, .databasePath = medium / u"Daten"}});
    Press(run.Wizard(), id::kInstall);

    const HWND question = run.Wizard().WaitForDialog(u"Auswahl");
    ASSERT_NE(question, nullptr);
    const DialogView seen = LookAt(question);
    EXPECT_TRUE(seen.Shows(L"Der SQL-Server \"SQLEXPRESS\" ist bereits installiert!"));
    EXPECT_TRUE(
        seen.Shows(L"Eine zweite Installation unter diesem Namen würde nach einigen "
                   L"Minuten fehlschlagen. Soll die Installation des SQL-Servers "
                   L"übersprungen werden?"));
    EXPECT_EQ(seen.defaultButton, L"&Nein");
    EXPECT_TRUE(run.Log().empty()) << "asked before anything runs";
    ASSERT_TRUE(Answer(question, c.press));

    EXPECT_TRUE(WaitUntil([&] { return run.Wizard().Page() == WizardPage::Finished; }));
    const auto log = run.Log();
    ASSERT_EQ(log.size(), c.serverStarted ? 2U : 1U);
    EXPECT_EQ(log[0].ProgramName(), u"Setup.exe");
  }
}

// On 32-bit Windows the 64-bit item is greyed and takes no click; the 32-bit item is selected.
TEST(ChecksBeforeRun, ThirtyTwoBitWindowsOffersOnlyTheThirtyTwoBitServer) {
  const bool is64Bit = Is64BitWindows();
  std::cout << "running on " << (is64Bit ? "64" : "32") << "-bit Windows\n";
  Medium medium;
  medium.AddFolder(u"SqlExpress");
  medium.AddFolder(u"SqlExpressX64");
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  wizard.Click(id::kWelcomeNext);
  wizard.Click(id::kNext2);
  ASSERT_EQ(wizard.Page(), WizardPage::SqlServer);

  EXPECT_EQ(::IsWindowEnabled(wizard.Control(id::kVersion64)) != FALSE, is64Bit);
  EXPECT_TRUE(::IsWindowEnabled(wizard.Control(id::kVersion32)));
  EXPECT_EQ(wizard.Checked(id::kVersion64), is64Bit);
  EXPECT_EQ(wizard.Checked(id::kVersion32), !is64Bit);

  // A person's click on the item the other one: it takes only where it is offered.
  const int other = is64Bit ? id::kVersion32 : id::kVersion64;
  ASSERT_TRUE(RealInputAvailable());
  // Where the click takes, the selection moves; where it must not, the pointer has reached the
  // item and the window has handled what came before.
  const POINT aim = CentreOf(wizard.Control(other));
  EXPECT_TRUE(
      ClickAt(aim, is64Bit ? Until("32-bit chosen", [&] { return wizard.Checked(id::kVersion32); })
                           : PointerAt(aim)));
  Settle(wizard);
  EXPECT_EQ(wizard.Checked(id::kVersion32), true);
  EXPECT_EQ(wizard.Checked(id::kVersion64), false);
}

}  // namespace
}  // namespace kelvo::test

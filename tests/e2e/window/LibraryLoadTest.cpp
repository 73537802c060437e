// The wizard starts without the shell and OLE libraries and loads them when first needed: here
// by the folder chooser. The seal check's hash library waits for the run, though the start reads
// the settings and the language file whose bytes it checks.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>

#include "support/Medium.h"
#include "support/WindowFinder.h"
#include "support/WizardProcess.h"

namespace kelvo::test {
namespace {

// The file names of the libraries the process has loaded, in lower case.
std::set<std::wstring> LoadedLibraries(DWORD processId) {
  std::set<std::wstring> names;
  const win32::UniqueKernelHandle snapshot(
      ::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, processId));
  if (!snapshot) return names;
  MODULEENTRY32W module{};
  module.dwSize = sizeof(module);
  for (BOOL more = ::Module32FirstW(snapshot.get(), &module); more;
       more = ::Module32NextW(snapshot.get(), &module)) {
    std::wstring name = module.szModule;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    names.insert(name);
  }
  return names;
}

HWND ShownDialog(DWORD processId) {
  for (HWND window : TopLevelWindowsOf(processId)) {
    if (::IsWindowVisible(window) && ClassName(window) == L"#32770") return window;
  }
  return nullptr;
}

TEST(LibraryLoad, ShellAndOleWaitUntilTheyAreNeeded) {
  Medium medium;
  medium.AddFolder(u"SqlExpressX64");
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);

  // On the first page. Whether ole32 is loaded here says nothing about the program: Wine's input
  // method support loads it itself as soon as the first page's language box has the focus (the
  // program's own imports are checked in the program-file test).
  const std::set<std::wstring> atStart = LoadedLibraries(wizard.ProcessId());
  ASSERT_TRUE(atStart.count(L"user32.dll")) << "the module list was not read";
  EXPECT_FALSE(atStart.count(L"shell32.dll"));
  EXPECT_FALSE(atStart.count(L"bcrypt.dll"));

  // The folder chooser needs both, and OLE started: it opens and works.
  wizard.Click(id::kWelcomeNext);
  wizard.Click(id::kNext2);
  ASSERT_EQ(wizard.Page(), WizardPage::SqlServer);
  ::PostMessageW(wizard.Control(id::kBrowse), BM_CLICK, 0, 0);
  HWND chooser = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (chooser = ShownDialog(wizard.ProcessId())) != nullptr; }))
      << "the folder chooser did not open";
  EXPECT_TRUE(LoadedLibraries(wizard.ProcessId()).count(L"shell32.dll"));
  const auto children = Children(chooser);
  EXPECT_TRUE(std::any_of(children.begin(), children.end(), [](const ChildWindow& child) {
    return child.className == L"SysListView32";
  })) << "it shows no folder's items";

  ::PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitForWindowGone(chooser));
  EXPECT_EQ(wizard.Page(), WizardPage::SqlServer);
}

}  // namespace
}  // namespace kelvo::test

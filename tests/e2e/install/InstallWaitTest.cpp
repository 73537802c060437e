// The wizard while an installer runs: it keeps painting and answering, and ignores the operator.
#include <windows.h>

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "support/AccessibleReading.h"
#include "support/InstallRoute.h"
#include "support/WindowFinder.h"

namespace kelvo::test {
namespace {

// True while a program of that file name runs as a child of the process.
bool ChildRunning(DWORD parent, const wchar_t* name) {
  const win32::UniqueKernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    if (entry.th32ParentProcessID == parent && ::lstrcmpiW(entry.szExeFile, name) == 0) {
      return true;
    }
  }
  return false;
}

// Starts the run without waiting for the click's handler, and waits until the setup program
// runs; the stub sleeps long enough for what the test does meanwhile.
void StartRunAndWaitForSetup(InstallRun& run) {
  run.Wizard().PostClick(id::kInstall);
  ASSERT_TRUE(WaitUntil([&] { return ChildRunning(run.Wizard().ProcessId(), L"Setup.exe"); }))
      << "the setup program did not start";
}

const Environment kSlowSetup = {{u"KELVO_STUB_SETUP_SLEEP_MS", u"8000"}};

// A click posted to the window at the centre of a part it draws (its place on the screen).
void PostMouseClick(HWND window, RECT area) {
  ::MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&area), 2);
  const LPARAM centre = MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
  ::PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  ::PostMessageW(window, WM_LBUTTONUP, 0, centre);
}

TEST(InstallWait, ClicksAndKeysDuringTheRunChangeNothing) {
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  medium.AddFolder(u"Daten");
  InstallRun run(medium, kSlowSetup);
  run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
  StartRunAndWaitForSetup(run);
  WizardProcess& wizard = run.Wizard();

  // The bar's buttons and the strip's close button are drawn by the window they lie on: pressed
  // there and by their default action.
  for (int button : {id::kInstall, id::kBack4, id::kCancel4}) {
    const DrawnPart part = *wizard.Part(button);
    PostMouseClick(part.host, wizard.ScreenRect(button));
    EXPECT_FALSE(DoDefaultAction(part.host, part.child));
    wizard.Click(button);
  }
  PostMouseClick(wizard.Window(), ReadPart(wizard.Window(), part::kStripClose).location);
  EXPECT_FALSE(DoDefaultAction(wizard.Window(), part::kStripClose));
  for (const int key : {VK_RETURN, VK_SPACE, VK_ESCAPE})
    PressKey(wizard.Window(), static_cast<WORD>(key));
  ::PostMessageW(wizard.Window(), WM_CLOSE, 0, 0);
  // Everything above reached the wizard while it waited for the setup program.
  ::SendMessageW(wizard.Window(), WM_NULL, 0, 0);
  ASSERT_TRUE(ChildRunning(wizard.ProcessId(), L"Setup.exe"));
  EXPECT_EQ(wizard.Page(), WizardPage::Start);
  EXPECT_TRUE(wizard.NoDialog());

  ASSERT_TRUE(WaitUntil([&] { return wizard.Page() != WizardPage::Start; }, 60000));
  EXPECT_EQ(wizard.Page(), WizardPage::Finished);
  EXPECT_TRUE(wizard.NoDialog()) << "no cancel question, no second run's box";
  EXPECT_FALSE(wizard.WaitForExit(0)) << "the close during the run was not kept for later";
  const auto log = run.Log();
  ASSERT_EQ(log.size(), 2U) << "each installer once";
  EXPECT_EQ(log[0].ProgramName(), u"Setup.exe");
  EXPECT_EQ(log[1].ProgramName(), u"SQLEXPR_x64_DEU.exe");
}

struct ScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> bgra;  // top-down rows

  COLORREF At(int x, int y) const {
    const std::uint32_t p = bgra[static_cast<std::size_t>(y * width + x)];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
};

// What the screen shows of that rectangle.
ScreenPixels Capture(const RECT& area) {
  ScreenPixels shot;
  shot.width = area.right - area.left;
  shot.height = area.bottom - area.top;
  shot.bgra.resize(static_cast<std::size_t>(shot.width * shot.height));
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), shot.width, -shot.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  void* bits = nullptr;
  const win32::UniqueBitmap bitmap(
      ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const HGDIOBJ old = ::SelectObject(memory, bitmap.get());
  ::BitBlt(memory, 0, 0, shot.width, shot.height, screen, area.left, area.top, SRCCOPY);
  ::SelectObject(memory, old);
  std::memcpy(shot.bgra.data(), bits, shot.bgra.size() * 4);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return shot;
}

// Keeps the picture for a person to look at when KELVO_SCREENSHOT_DIR names a folder.
void KeepForLooking(const ScreenPixels& shot, const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  if (::GetEnvironmentVariableW(L"KELVO_SCREENSHOT_DIR", folder, MAX_PATH) == 0) return;
  const auto size = static_cast<DWORD>(shot.bgra.size() * 4);
  const BITMAPFILEHEADER file{0x4D42, 54 + size, 0, 0, 54};
  const BITMAPINFOHEADER header{
      sizeof header, shot.width, -shot.height, 1, 32, BI_RGB, size, 0, 0, 0, 0};
  const win32::UniqueKernelHandle out(::CreateFileW((std::wstring(folder) + L"\\" + name).c_str(),
                                                    GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  ::WriteFile(out.get(), &file, 14, &written, nullptr);
  ::WriteFile(out.get(), &header, sizeof header, &written, nullptr);
  ::WriteFile(out.get(), shot.bgra.data(), size, &written, nullptr);
}

TEST(InstallWait, TheWindowRepaintsAndAnswersWhileTheInstallerRuns) {
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  InstallRun run(medium, kSlowSetup);
  run.ToStartPage({.programFiles = true, .sql = {}});
  WizardProcess& wizard = run.Wizard();
  const HWND window = wizard.Window();
  // Other tests share the display: keep the wizard above their windows.
  ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  StartRunAndWaitForSetup(run);

  DWORD_PTR answer = 0;
  EXPECT_NE(::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer), 0)
      << "the wizard answers while it waits";
  // Everything is to be drawn anew; the wizard does it although the installer still runs.
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  const HWND panel = wizard.Control(id::kWaitPanel);
  EXPECT_TRUE(WaitUntil([&] {
    return !::GetUpdateRect(window, nullptr, FALSE) && !::GetUpdateRect(panel, nullptr, FALSE);
  })) << "the window did not paint during the wait";
  EXPECT_TRUE(wizard.Visible(id::kWaitPanel));

  RECT area{};
  ::GetWindowRect(panel, &area);
  const ScreenPixels shot = Capture(area);
  ASSERT_TRUE(ChildRunning(wizard.ProcessId(), L"Setup.exe")) << "the picture is of the wait";
  RECT whole{};
  ::GetWindowRect(window, &whole);
  KeepForLooking(Capture(whole), L"install-wait.bmp");

  int cream = 0;
  int dark = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const COLORREF c = shot.At(x, y);
      if (c == RGB(255, 251, 240)) ++cream;
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96) ++dark;
    }
  }
  const int all = shot.width * shot.height;
  EXPECT_GT(cream, all / 2) << "the panel's cream background";
  EXPECT_GT(dark, 0) << "the panel's caption";
  EXPECT_LT(dark, all / 4) << "a caption, not a dark area";
  EXPECT_TRUE(WaitUntil([&] { return wizard.Page() == WizardPage::Finished; }, 60000));
}

}  // namespace
}  // namespace kelvo::test

// Every kind of dialog the operator meets, at 100, 125, 150 and 200 % in each interface language:
// centred on the screen, and no button's text wider than its button. With KELVO_DIALOG_SHOTS set to
// a folder, each dialog at 150 % is saved there as a picture to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "support/DisplaySettings.h"
#include "support/InstallRoute.h"
#include "support/Medium.h"
#include "support/ScreenPicture.h"
#include "support/WindowFinder.h"
#include "support/WizardDialogs.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

// A dialog of the wizard and how a run comes to it.
struct Scene {
  const char* name;
  std::function<void(Medium&)> lay;  // the medium's files
  Environment environment;
  std::function<void(InstallRun&, const Medium&)> open;
};

void ToInstall(InstallRun& run, const Medium& medium) {
  run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
  Press(run.Wizard(), id::kInstall);
}

void BothInstallers(Medium& medium) {
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  medium.AddFolder(u"Daten");
}

const Scene kScenes[] = {
    {"cancel-question",
     BothInstallers,
     {},
     [](InstallRun& run, const Medium&) { Press(run.Wizard(), id::kClose); }},
    {"checks",
     [](Medium& medium) {
       BothInstallers(medium);
       // Database files in the folder: a warning, with the details and three kinds of button.
       medium.WriteFile(u"Daten\\alt.mdf", "old");
     },
     {},
     ToInstall},
    {"restart-offer", BothInstallers, {{u"KELVO_STUB_SETUP_EXIT", u"3010"}}, ToInstall},
    {"message-box",
     [](Medium& medium) {
       medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
       medium.AddFolder(u"Daten");
     },
     {},
     ToInstall},
};

HWND DialogOf(WizardProcess& wizard) {
  for (const HWND window : TopLevelWindowsOf(wizard.ProcessId())) {
    if (::IsWindowVisible(window) && ClassName(window) == L"#32770") return window;
  }
  return nullptr;
}

// Whether the button's caption, as the screen shows it, reaches the edge of the space the
// button draws its text in: a cut caption runs up to it, a whole one leaves it blank. The columns
// looked at lie inside the border and the focus rectangle.
bool CaptionTouchesTheEdge(HWND button) {
  RECT area{};
  ::GetWindowRect(button, &area);
  const ColourPicture picture = CaptureColours(area);
  constexpr int kInset = 5;  // border and focus rectangle
  const auto ink = [&picture](int x) {
    for (int y = kInset; y < picture.height - kInset; ++y) {
      const COLORREF c = picture.At(x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128) return true;
    }
    return false;
  };
  return ink(kInset) || ink(picture.width - 1 - kInset);
}

class DialogFit : public testing::TestWithParam<int> {};

TEST_P(DialogFit, EveryDialogIsCentredAndItsButtonsHoldTheirTexts) {
  const int dpi = GetParam();
  const SystemDpi systemDpi(static_cast<DWORD>(dpi));
  const char* shots = std::getenv("KELVO_DIALOG_SHOTS");
  const POINT screenCentre{::GetSystemMetrics(SM_CXSCREEN) / 2,
                           ::GetSystemMetrics(SM_CYSCREEN) / 2};
  for (const Scene& scene : kScenes) {
    for (const Text& language : {Text(u"DEU"), Text(u"ENG"), Text(u"IT")}) {
      SCOPED_TRACE(std::string(scene.name) + ", " + TextToUtf8(language));
      Medium medium;
      scene.lay(medium);
      InstallRun run(medium, scene.environment);
      ASSERT_NE(run.Wizard().Window(), nullptr);
      if (language != u"DEU") run.Wizard().PickLanguage(language);
      scene.open(run, medium);
      HWND dialog = nullptr;
      ASSERT_TRUE(WaitUntil([&] { return (dialog = DialogOf(run.Wizard())) != nullptr; }, 30000));
      Settle(run.Wizard());

      RECT frame{};
      ::GetWindowRect(dialog, &frame);
      EXPECT_NEAR((frame.left + frame.right) / 2, screenCentre.x, 3);
      EXPECT_NEAR((frame.top + frame.bottom) / 2, screenCentre.y, 3);
      ::SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      ::RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      for (const ChildWindow& child : Children(dialog)) {
        if (!child.visible || child.className != L"Button" || child.text.empty()) continue;
        EXPECT_FALSE(CaptionTouchesTheEdge(child.handle))
            << "cut: " << TextToUtf8(win32::FromWide(child.text));
      }
      if (shots != nullptr && dpi == 144) {
        const Text file = Concat(
            {Utf8ToText(shots), u"\\dialog-", Utf8ToText(scene.name), u"-", language, u".bmp"});
        SaveWindowPicture(dialog, win32::Wide(file));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, DialogFit, testing::Values(96, 120, 144, 192),
                         [](const auto& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace kelvo::test

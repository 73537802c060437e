// Every kind of dialog the operator meets, at 100 % and 150 % in each interface language: centred
// on the screen, and no button's text wider than its button. With KELVO_DIALOG_SHOTS set to a
// folder, each dialog at 150 % is saved there as a picture to look at.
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
#include "win32/Handles.h"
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

// The font the system draws dialog buttons in at this DPI.
win32::UniqueFont MessageFontAt(int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  HDC screen = ::GetDC(nullptr);
  const int ownDpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  metrics.lfMessageFont.lfHeight = ::MulDiv(metrics.lfMessageFont.lfHeight, dpi, ownDpi);
  return win32::UniqueFont(::CreateFontIndirectW(&metrics.lfMessageFont));
}

// The caption's width as a button draws it: "&" marks the access key and takes no room.
int CaptionWidth(HFONT font, std::wstring caption) {
  std::erase(caption, L'&');
  HDC screen = ::GetDC(nullptr);
  const HGDIOBJ old = ::SelectObject(screen, font);
  SIZE size{};
  ::GetTextExtentPoint32W(screen, caption.c_str(), static_cast<int>(caption.size()), &size);
  ::SelectObject(screen, old);
  ::ReleaseDC(nullptr, screen);
  return size.cx;
}

class DialogFit : public testing::TestWithParam<int> {};

TEST_P(DialogFit, EveryDialogIsCentredAndItsButtonsHoldTheirTexts) {
  const int dpi = GetParam();
  const SystemDpi systemDpi(static_cast<DWORD>(dpi));
  const win32::UniqueFont font = MessageFontAt(dpi);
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
      for (const ChildWindow& child : Children(dialog)) {
        if (!child.visible || child.className != L"Button" || child.text.empty()) continue;
        RECT client{};
        ::GetClientRect(child.handle, &client);
        EXPECT_LE(CaptionWidth(font.get(), child.text), client.right - 8)
            << "cut: " << TextToUtf8(win32::FromWide(child.text));
      }
      if (shots != nullptr && dpi > 96) {
        const Text file = Concat(
            {Utf8ToText(shots), u"\\dialog-", Utf8ToText(scene.name), u"-", language, u".bmp"});
        SaveWindowPicture(dialog, win32::Wide(file));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, DialogFit, testing::Values(96, 144),
                         [](const auto& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace kelvo::test

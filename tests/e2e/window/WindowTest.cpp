// The wizard window as a person meets it, driven from this separate process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "support/AccessibleReading.h"
#include "support/Medium.h"
#include "support/PageWalk.h"
#include "support/StubLog.h"
#include "support/WindowFinder.h"
#include "support/WizardProcess.h"

namespace kelvo::test {
namespace {

bool HasVisibleStyle(HWND window) {
  return (::GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

HWND IconHolderOf(DWORD processId) {
  return TopLevelWindowOfClass(processId, L"TxFrmIcons2010");
}

TEST(Window, OpensOnTheWelcomePageWithItsStartValues) {
  Medium medium;
  medium.AddFolder(u"SqlExpressX64");
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);

  EXPECT_EQ(wizard.Page(), WizardPage::Welcome);
  EXPECT_EQ(wizard.TextOf(id::kLanguages), u"DEU");
  // No tab strip: the page control holds pages and nothing else, each made when first shown.
  const auto pageControlChildren = [&wizard] {
    std::vector<int> children;
    for (HWND child = ::GetWindow(wizard.Control(id::kPageControl), GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      children.push_back(::GetDlgCtrlID(child));
    }
    std::sort(children.begin(), children.end());
    return children;
  };
  EXPECT_EQ(pageControlChildren(), (std::vector<int>{1002}));

  // Each later page shows its start values when it is first shown.
  wizard.Click(id::kWelcomeNext);
  ASSERT_EQ(wizard.Page(), WizardPage::ProgramFiles);
  EXPECT_FALSE(wizard.Checked(id::kNoProgramFiles));
  wizard.Click(id::kNext2);
  ASSERT_EQ(wizard.Page(), WizardPage::SqlServer);
  EXPECT_FALSE(wizard.Checked(id::kNoSqlServer));
  EXPECT_FALSE(wizard.Checked(id::kVersion32));
  EXPECT_TRUE(wizard.Checked(id::kVersion64));
  EXPECT_EQ(wizard.TextOf(id::kDatabasePath), u"");
  wizard.SetText(id::kDatabasePath, medium.Path());
  wizard.Click(id::kNext3);
  ASSERT_EQ(wizard.Page(), WizardPage::Start);
  EXPECT_FALSE(HasVisibleStyle(wizard.Control(id::kWaitPanel)));
  EXPECT_EQ(pageControlChildren(), (std::vector<int>{1002, 1003, 1004, 1005}));
}

TEST(Window, CaptionTaskBarEntryAndIconHolder) {
  Medium medium;
  WizardProcess wizard(medium);
  const HWND window = wizard.Window();
  ASSERT_NE(window, nullptr);

  EXPECT_EQ(TextOfWindow(window), u"Kelvo Installation");
  // The task-bar entry belongs to the window that owns the wizard.
  const HWND owner = ::GetWindow(window, GW_OWNER);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(TextOfWindow(owner), u"Kelvo-Installation");
  EXPECT_EQ(::GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION, 0) << "frameless";

  RECT client{};
  ::GetClientRect(window, &client);
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);
  EXPECT_EQ(client.right, MulDiv(815, dpi, 96));
  EXPECT_EQ(client.bottom, MulDiv(601, dpi, 96));

  const HWND icons = IconHolderOf(wizard.ProcessId());
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(TextOfWindow(icons), u"xFrmIcons2010");
  EXPECT_FALSE(::IsWindowVisible(icons));
}

TEST(Window, ControlsReadAsTheirCaptionsWithoutMarkup) {
  Medium medium;
  AddTheInstallers(medium);
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  const struct {
    int control;
    const char16_t* text;
  } expected[] = {
      {id::kLabel1,
       u"Willkommen bei der Installation von Kelvo\r\n\r\nDieser Assistent führt Sie durch die "
       u"notwendigen Schritte der Installation."},
      {id::kLanguageLabel, u"Sprache/Language:"},
      {id::kClose, u"Beenden"},
      {id::kWelcomeNext, u"Weiter"},
      {id::kNoProgramFiles, u"Programmdateien nicht installieren!"},
      {id::kBack2, u"Zurück"},
      {id::kVersionGroup, u"Version:"},
      {id::kVersion32, u"32-Bit-Version installieren"},
      {id::kVersion64, u"64-Bit-Version installieren"},
      {id::kNoSqlServer, u"SQL-Server nicht installieren!"},
      {id::kProgramFiles, u"Programmdateien installieren!"},
      {id::kSqlServer, u"SQL-Server installieren!"},
      {id::kWaitPanel, u"Bitte warten, dieser Vorgang kann mehrere Minuten dauern..."},
      {id::kInstall, u"Installieren"},
      {id::kFinish, u"Beenden"},
  };
  // Each is read on the first page that shows it.
  std::set<int> read;
  const auto readShown = [&] {
    for (const auto& e : expected) {
      if (!wizard.Exists(e.control) || !read.insert(e.control).second) continue;
      EXPECT_EQ(wizard.TextOf(e.control), e.text) << e.control;
    }
  };
  WalkToTheStartPage(wizard, medium, readShown);
  ASSERT_EQ(wizard.Page(), WizardPage::Start);
  // The hint names the password in use.
  EXPECT_NE(wizard.TextOf(id::kLabel9).find(u"\"QelBurow\""), Text::npos);
  wizard.PostClick(id::kInstall);
  ASSERT_TRUE(WaitUntil([&] { return wizard.Page() == WizardPage::Finished; }, 60000));
  readShown();
  EXPECT_EQ(read.size(), std::size(expected));
}

// The columns of the button's picture on screen that hold dark pixels, grouped into runs that
// lie at least four columns apart: the glyph is one run, the caption the other.
std::vector<std::pair<int, int>> DarkRuns(const RECT& bounds) {
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, width, height, screen, bounds.left, bounds.top, SRCCOPY);
  ::SelectObject(memory, old);
  std::vector<bool> dark(static_cast<std::size_t>(width), false);
  const auto* pixels = static_cast<const std::uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto* p = pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                                   4;
      if (p[0] + p[1] + p[2] < 3 * 96) dark[static_cast<std::size_t>(x)] = true;
    }
  }
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < width; ++x) {
    if (!dark[static_cast<std::size_t>(x)]) continue;
    if (!runs.empty() && x - runs.back().second <= 4) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  return runs;
}

TEST(Window, EveryButtonShowsItsGlyphBesideItsCaption) {
  Medium medium;
  medium.AddFolder(u"SqlExpressX64");
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  ::SetWindowPos(wizard.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);

  // Per page: its buttons, whether the glyph is right of the caption, then the way on.
  const struct {
    WizardPage page;
    std::vector<std::pair<int, bool>> buttons;
    std::vector<int> next;
  } pages[] = {
      {WizardPage::Welcome, {{id::kClose, false}, {id::kWelcomeNext, true}}, {id::kWelcomeNext}},
      {WizardPage::ProgramFiles,
       {{id::kCancel2, false}, {id::kBack2, false}, {id::kNext2, true}},
       {id::kNoProgramFiles, id::kNext2}},
      {WizardPage::SqlServer,
       {{id::kCancel3, false}, {id::kBack3, false}, {id::kNext3, true}},
       {id::kNoSqlServer, id::kNext3}},
      {WizardPage::Start,
       {{id::kCancel4, false}, {id::kBack4, false}, {id::kInstall, true}},
       {id::kInstall}},
      {WizardPage::Finished, {{id::kFinish, false}}, {}},
  };
  for (const auto& page : pages) {
    ASSERT_EQ(wizard.Page(), page.page);
    for (const auto& [button, glyphRight] : page.buttons) {
      // The glyph is the run at its end of the button, about 24 pixels wide (at 96 DPI).
      std::vector<std::pair<int, int>> runs;
      auto glyphWidth = [&] {
        const auto glyph = glyphRight ? runs.back() : runs.front();
        return glyph.second - glyph.first + 1;
      };
      auto glyphShown = [&] {
        runs = DarkRuns(wizard.ScreenRect(button));
        return runs.size() >= 2 && glyphWidth() >= MulDiv(12, dpi, 96) &&
               glyphWidth() <= MulDiv(24, dpi, 96);
      };
      // The page may still be on its way to the screen.
      EXPECT_TRUE(WaitUntil(glyphShown, 5000))
          << button << ": " << runs.size() << " runs, glyph " << (runs.empty() ? 0 : glyphWidth())
          << " pixels wide";
    }
    for (int control : page.next) wizard.Click(control);
  }
}

TEST(Window, ThePlainLabelIsWideEnoughForItsText) {
  Medium medium;
  WizardProcess wizard(medium);
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  HFONT font = ::CreateFontW(-MulDiv(15, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, L"Segoe UI");
  HGDIOBJ old = ::SelectObject(screen, font);
  const Text text = wizard.TextOf(id::kLanguageLabel);
  SIZE extent{};
  ::GetTextExtentPoint32W(screen, win32::Wide(text), static_cast<int>(text.size()), &extent);
  ::SelectObject(screen, old);
  ::DeleteObject(font);
  ::ReleaseDC(nullptr, screen);
  const RECT bounds = wizard.ScreenRect(id::kLanguageLabel);
  EXPECT_GE(bounds.right - bounds.left, extent.cx);
}

TEST(Window, ResizingKeepsTheBarsAtTheBottomAndTheButtonsAtTheirEdges) {
  Medium medium;
  WizardProcess wizard(medium);
  const HWND window = wizard.Window();
  ASSERT_NE(window, nullptr);
  RECT before{};
  ::GetWindowRect(window, &before);
  ::SetWindowPos(window, nullptr, 0, 0, before.right - before.left + 200,
                 before.bottom - before.top + 100, SWP_NOMOVE | SWP_NOZORDER);
  RECT page{};
  RECT bar{};
  ::GetWindowRect(wizard.Control(id::kWelcome), &page);
  ::GetWindowRect(wizard.Control(id::kBar1), &bar);
  const RECT close = wizard.ScreenRect(id::kClose);
  const RECT next = wizard.ScreenRect(id::kWelcomeNext);
  const RECT label = wizard.ScreenRect(id::kLabel1);
  EXPECT_EQ(bar.bottom, page.bottom);
  EXPECT_EQ(bar.right, page.right);
  EXPECT_LT(bar.right - next.right, 10);
  EXPECT_LT(close.left - bar.left, 10);
  EXPECT_LT(label.left - page.left, 20) << "the contents stay where they are";

  // Not smaller than 100 x 26.
  ::SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  ::SetWindowPos(window, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER);
  RECT smallest{};
  ::GetWindowRect(window, &smallest);
  EXPECT_GE(smallest.right - smallest.left, 100);
  EXPECT_GE(smallest.bottom - smallest.top, 26);
}

TEST(Window, TheCaptionStripsCloseButtonEndsAtOnceOnEveryPage) {
  const struct {
    const char* page;
    bool serverFolder;
    std::vector<int> clicks;
  } routes[] = {
      {"welcome", false, {}},
      {"program files", false, {id::kWelcomeNext}},
      {"database server", true, {id::kWelcomeNext, id::kNext2}},
      {"start", false, {id::kWelcomeNext, id::kNext2}},
      {"finished", false, {id::kWelcomeNext, id::kNoProgramFiles, id::kNext2, id::kInstall}},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.page);
    Medium medium;
    if (route.serverFolder) medium.AddFolder(u"SqlExpressX64");
    medium.AddStub(u"Setup\\Setup.exe");
    const Text log = medium / u"stubs.log";
    WizardProcess wizard(medium, {{u"KELVO_STUB_LOG", log}});
    ASSERT_NE(wizard.Window(), nullptr);
    for (int control : route.clicks) wizard.Click(control);
    ASSERT_TRUE(wizard.NoDialog());

    ASSERT_TRUE(DoDefaultAction(wizard.Window(), part::kStripClose));
    EXPECT_TRUE(wizard.WaitForExit());
    EXPECT_TRUE(ReadStubLog(log).empty()) << "nothing may be started";
  }
}

POINT CentreOf(HWND control) {
  RECT bounds{};
  ::GetWindowRect(control, &bounds);
  return {bounds.left + 8, (bounds.top + bounds.bottom) / 2};
}

// Mouse input goes to the window that hit-testing finds under the pointer: the check boxes,
// drawn onto their page, must still be found there, and the labels and the bars' buttons on
// the windows that draw them.
TEST(Window, HitTestingFindsTheTransparentControls) {
  Medium medium;
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  ::SetWindowPos(wizard.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  wizard.Click(id::kWelcomeNext);
  EXPECT_EQ(::WindowFromPoint(CentreOf(wizard.Control(id::kNoProgramFiles))),
            wizard.Control(id::kNoProgramFiles));
  // A label or a bar's button has no window: the page or the bar under it takes the mouse, and
  // its object finds the part there.
  for (int control : {id::kLabel7, id::kNext2}) {
    const DrawnPart part = *wizard.Part(control);
    const RECT area = wizard.ScreenRect(control);
    const POINT centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    EXPECT_EQ(::WindowFromPoint(centre), part.host) << control;
    EXPECT_EQ(ChildAt(part.host, centre), part.child) << control;
  }
}

TEST(Window, TheStartPagesSummaryBoxesIgnoreTheOperator) {
  Medium medium;
  WizardProcess wizard(medium);
  wizard.Click(id::kWelcomeNext);
  wizard.Click(id::kNext2);
  ASSERT_EQ(wizard.Page(), WizardPage::Start);
  ASSERT_TRUE(wizard.Checked(id::kProgramFiles));
  ASSERT_FALSE(wizard.Checked(id::kSqlServer));

  for (int box : {id::kProgramFiles, id::kSqlServer}) {
    const HWND control = wizard.Control(box);
    wizard.Click(box);
    ::SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ::SendMessageW(control, WM_KEYUP, VK_SPACE, 0);
  }
  EXPECT_TRUE(wizard.Checked(id::kProgramFiles));
  EXPECT_FALSE(wizard.Checked(id::kSqlServer));
  // An operator's box elsewhere still works.
  wizard.Click(id::kBack4);
  wizard.Click(id::kNoProgramFiles);
  EXPECT_TRUE(wizard.Checked(id::kNoProgramFiles));
}

}  // namespace
}  // namespace kelvo::test

// Every check box has room for its text on every page in every language. Measured on screen from
// outside: the box gets the page's whole height with its neighbours hidden, and the dark pixels of
// its text must lie inside the size it really has. The labels, drawn by their page without
// windows of their own, are measured in the window's own process (tests/win32/window).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/Medium.h"
#include "support/PageWalk.h"
#include "support/ScreenPicture.h"
#include "support/WizardProcess.h"
#include "wizard/pages/FormDefinition.h"

namespace kelvo::test {
namespace {

// Puts the window above all others on the screen. Wine keeps the stacking of windows of
// different programs loosely, so it is lowered and raised: that restacks it for certain.
void Raise(HWND window) {
  constexpr UINT kOnlyOrder = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  ::SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kOnlyOrder);
  ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kOnlyOrder);
}

bool Blank(const Picture& picture) {
  return std::find(picture.dark.begin(), picture.dark.end(), true) == picture.dark.end();
}

// The control's own dark pixels once painting has ended: dark with it shown and light with it
// hidden, which leaves out the labels its page draws in the same area. Other tests share this
// screen and their windows may cover it: a picture counts only when it holds some of the
// control's pixels and two such pictures in a row agree.
Picture Settled(HWND page, HWND control) {
  RECT area{};
  ::GetWindowRect(control, &area);
  const auto painted = [&] {
    ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::Sleep(100);
    return Capture(area);
  };
  Picture last;
  const bool settled = WaitUntil(
      [&] {
        Raise(::GetAncestor(page, GA_ROOT));
        ::ShowWindow(control, SW_HIDE);
        const Picture background = painted();
        ::ShowWindow(control, SW_SHOWNA);
        Picture next = painted();
        for (std::size_t i = 0; i < next.dark.size() && i < background.dark.size(); ++i) {
          next.dark[i] = next.dark[i] && !background.dark[i];
        }
        const bool same = !Blank(next) && next == last;
        last = std::move(next);
        return same;
      },
      60000);
  EXPECT_TRUE(settled) << "the control stayed covered or kept changing";
  return last;
}

struct Ink {
  int top = -1;  // rows and last column with dark pixels; -1: none
  int bottom = -1;
  int right = -1;
};

Ink InkOf(const Picture& picture, int fromColumn) {
  Ink ink;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = fromColumn; x < picture.width; ++x) {
      if (!picture.dark[static_cast<std::size_t>(y * picture.width + x)]) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      if (x > ink.right) ink.right = x;
    }
  }
  return ink;
}

std::vector<HWND> VisibleChildren(HWND page) {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(page, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::IsWindowVisible(child)) children.push_back(child);
  }
  return children;
}

// The control's text alone: its neighbours hidden, its top moved up to the page's top and its
// height the page's.
Ink InkWithRoom(HWND page, HWND control, int fromColumn) {
  RECT place{};
  ::GetWindowRect(control, &place);
  ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
  RECT client{};
  ::GetClientRect(page, &client);
  std::vector<HWND> hidden;
  for (HWND child : VisibleChildren(page)) {
    if (child == control) continue;
    ::ShowWindow(child, SW_HIDE);
    hidden.push_back(child);
  }
  ::SetWindowPos(control, nullptr, place.left, 0, place.right - place.left, client.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  const Ink ink = InkOf(Settled(page, control), fromColumn);
  ::SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  for (HWND child : hidden) ::ShowWindow(child, SW_SHOWNA);
  ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return ink;
}

void ExpectTextsFit(WizardProcess& wizard, int dpi) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  const int pageIndex = static_cast<int>(wizard.Page());
  const HWND page = wizard.Control(id::kWelcome + pageIndex);
  for (const auto& control : form.controls) {
    if (control.kind != ControlKind::HtmlCheckBox) continue;
    const HWND shown = FindDescendant(page, control.id);
    if (shown == nullptr || ::GetParent(shown) != page || !::IsWindowVisible(shown)) continue;
    SCOPED_TRACE(std::string(control.name));
    RECT size{};
    ::GetClientRect(shown, &size);
    // A box centres its caption beside the box, which is left out of the measure.
    const Ink ink = InkWithRoom(page, shown, MulDiv(19, dpi, 96));
    ASSERT_GE(ink.top, 0) << "no text seen";
    EXPECT_LE(ink.bottom - ink.top + 1, size.bottom) << "text cut off at the bottom";
    EXPECT_LT(ink.right, size.right - 1) << "text cut off at the right";
  }
}

TEST(TextFit, EveryTextHasRoomOnEveryPageInEveryLanguage) {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);
  for (const char16_t* language : {u"DEU", u"ENG", u"IT"}) {
    SCOPED_TRACE(TextToUtf8(language));
    Medium medium;
    AddTheInstallers(medium);
    WizardProcess wizard(medium);
    ASSERT_NE(wizard.Window(), nullptr);
    ::SetWindowPos(wizard.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    wizard.PickLanguage(language);
    WalkToTheStartPage(wizard, medium, [&] { ExpectTextsFit(wizard, dpi); });
    ASSERT_EQ(wizard.Page(), WizardPage::Start);
    wizard.PostClick(id::kInstall);
    ASSERT_TRUE(WaitUntil([&] { return wizard.Page() == WizardPage::Finished; }, 60000));
    ExpectTextsFit(wizard, dpi);
  }
}

}  // namespace
}  // namespace kelvo::test

// The window at 150 % as at 100 %, measured on the screen: the boxes' marks and the browse glyph
// take the DPI's size, with the system's visual style and in the classic look without one; a
// box's focus rectangle surrounds its text; the caption strip's accent frame runs whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "support/DisplaySettings.h"
#include "support/Medium.h"
#include "support/RealInput.h"
#include "support/ScreenPicture.h"
#include "support/WindowFinder.h"
#include "support/WizardProcess.h"

namespace kelvo::test {
namespace {

int Scaled(int value96, int dpi) {
  return MulDiv(value96, dpi, 96);
}

RECT ScreenRectOf(HWND window) {
  RECT area{};
  ::GetWindowRect(window, &area);
  return area;
}

int Sum(COLORREF c) {
  return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

// The bounds of the pixels that `ink` picks in the picture's columns [0, columns).
RECT InkBounds(const ColourPicture& picture, int columns,
               const std::function<bool(COLORREF)>& ink) {
  RECT bounds{picture.width, picture.height, -1, -1};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < columns && x < picture.width; ++x) {
      if (!ink(picture.At(x, y))) continue;
      bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
    }
  }
  return bounds;
}

bool NotWhite(COLORREF c) {
  return 3 * 255 - Sum(c) > 45;
}

bool Dark(COLORREF c) {
  return Sum(c) < 3 * 96;
}

// The folder's yellow and olive.
bool Folder(COLORREF c) {
  return GetRValue(c) > 100 && GetGValue(c) > 100 && GetBValue(c) < 100;
}

// The size of a box's mark, which lies left of its text (that starts 19 pixels in at 100 %).
SIZE MarkSize(HWND box, int dpi) {
  const RECT bounds = InkBounds(CaptureColours(ScreenRectOf(box)), Scaled(15, dpi), NotWhite);
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// How far a focused box's focus rectangle reaches past its text; -1 while none is drawn. The
// rectangle's right edge is the box's rightmost dark column; the text's is the rightmost dark
// column before it between the rectangle's top and bottom lines.
int FocusPastText(HWND box) {
  const ColourPicture picture = CaptureColours(ScreenRectOf(box));
  int edge = -1;
  for (int x = picture.width - 1; x >= 0 && edge < 0; --x) {
    for (int y = 0; y < picture.height; ++y) {
      if (Dark(picture.At(x, y))) edge = x;
    }
  }
  if (edge < 0) return -1;
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    if (!Dark(picture.At(edge, y))) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  if (bottom - top < 4) return -1;  // a dotted line down, not a letter's end
  for (int x = edge - 1; x >= 0; --x) {
    for (int y = top + 1; y < bottom; ++y) {
      if (Dark(picture.At(x, y)) && !Dark(picture.At(x, top))) return edge - x;
    }
  }
  return -1;
}

struct Look {
  int dpi;
  bool styled;
};

TEST(HighDpi, MarksGlyphFocusAndFrameFollowTheDpi) {
  if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool on the display";
  const Look looks[] = {{96, true}, {144, true}, {144, false}};
  for (const Look& look : looks) {
    SCOPED_TRACE(testing::Message()
                 << look.dpi << " DPI, " << (look.styled ? "styled" : "classic"));
    const int dpi = look.dpi;
    const SystemDpi systemDpi(static_cast<DWORD>(dpi));
    const VisualStyle style(look.styled);
    Medium medium;
    medium.AddFolder(u"SqlExpressX64");
    WizardProcess wizard(medium);
    const HWND window = wizard.Window();
    ASSERT_NE(window, nullptr);
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const RECT frame = ScreenRectOf(window);
    ASSERT_TRUE(
        ClickAt({frame.left + Scaled(120, dpi), frame.top + Scaled(12, dpi)}, Foreground(window)));

    // The accent frame runs along the strip's top and down its right end, over the buttons too.
    const COLORREF accent = RGB(0x1E, 0x6F, 0xB8);
    const RECT top{frame.left, frame.top, frame.right, frame.top + 1};
    const RECT right{frame.right - 1, frame.top, frame.right, frame.top + Scaled(26, dpi)};
    ASSERT_TRUE(WaitUntil([&] { return CaptureColours(top).At(0, 0) == accent; }, 3000));
    for (const RECT& line : {top, right}) {
      const ColourPicture picture = CaptureColours(line);
      int others = 0;
      for (const COLORREF pixel : picture.pixels) others += pixel == accent ? 0 : 1;
      EXPECT_EQ(others, 0) << "pixels of the frame line " << line.left << "," << line.top
                           << " not in the accent colour";
    }

    // The program-files page: its box has the focus and a mark of 13 pixels at 100 %.
    wizard.Click(id::kWelcomeNext);
    const HWND box = wizard.Control(id::kNoProgramFiles);
    ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(window) == box; }, 3000));
    int past = -1;
    EXPECT_TRUE(WaitUntil([&] { return (past = FocusPastText(box)) >= 0; }, 3000))
        << "no focus rectangle";
    EXPECT_LE(past, Scaled(2, dpi) + 3) << "the focus rectangle runs past the text";
    const SIZE check = MarkSize(box, dpi);
    EXPECT_NEAR(check.cx, Scaled(13, dpi), 1);
    EXPECT_NEAR(check.cy, Scaled(13, dpi), 1);

    // The database-server page: the radio items' marks and the browse button's folder.
    wizard.Click(id::kNext2);
    ASSERT_EQ(wizard.Page(), WizardPage::SqlServer);
    RECT folder{};
    ASSERT_TRUE(WaitUntil(
        [&] {
          const ColourPicture button = CaptureColours(ScreenRectOf(wizard.Control(id::kBrowse)));
          folder = InkBounds(button, button.width, Folder);
          return folder.right > folder.left;
        },
        3000))
        << "the page is not painted";
    const SIZE radio = MarkSize(wizard.Control(id::kVersion32), dpi);
    EXPECT_NEAR(radio.cx, Scaled(13, dpi), 1);
    EXPECT_NEAR(radio.cy, Scaled(13, dpi), 1);
    EXPECT_NEAR(folder.right - folder.left, Scaled(13, dpi), 1);
    EXPECT_NEAR(folder.bottom - folder.top, Scaled(10, dpi), 1);
  }
}

}  // namespace
}  // namespace kelvo::test

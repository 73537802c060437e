// Where the window opens: at 192 DPI on a screen too small for it, it is made to fit the work
// area, so its caption strip is on the screen and drags the window.
#include <gtest/gtest.h>

#include "support/AccessibleReading.h"
#include "support/DisplaySettings.h"
#include "support/Medium.h"
#include "support/RealInput.h"
#include "support/WizardProcess.h"

namespace kelvo::test {
namespace {

TEST(Placement, At192DpiOnASmallScreenTheWindowFitsTheWorkArea) {
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // 815 x 601 at 96 DPI is 1630 x 1202 at 192: larger than the test display.
  ASSERT_LT(work.right - work.left, 1630);
  ASSERT_LT(work.bottom - work.top, 1202);
  Medium medium;
  const SystemDpi dpi(192);
  WizardProcess wizard(medium);
  const HWND window = wizard.Window();
  ASSERT_NE(window, nullptr);

  const RECT strip = ReadPart(wizard.Window(), part::kStripClose).location;
  // The strip is 52 pixels high, its buttons lie inside its one-pixel frame.
  ASSERT_EQ(strip.bottom - strip.top, 50) << "not laid out for 192 DPI";
  RECT placed{};
  ::GetWindowRect(window, &placed);
  EXPECT_EQ(placed.left, work.left);
  EXPECT_EQ(placed.right, work.right);
  EXPECT_EQ(placed.top, work.top);
  EXPECT_EQ(placed.bottom, work.bottom);

  // A person drags it by its caption strip.
  if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool on the display";
  ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const POINT grip{placed.left + 300, placed.top + 26};
  RECT moved{};
  EXPECT_TRUE(Drag(grip, {grip.x + 40, grip.y + 30}, Until("the window moved", [&] {
                     ::GetWindowRect(window, &moved);
                     return moved.left - placed.left == 40 && moved.top - placed.top == 30;
                   })));
  EXPECT_EQ(moved.left - placed.left, 40);
  EXPECT_EQ(moved.top - placed.top, 30);
}

}  // namespace
}  // namespace kelvo::test

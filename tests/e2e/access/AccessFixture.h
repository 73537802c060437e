#pragma once
// What the tests of a person's input share: a wizard on a medium with both installers, raised
// above everything on the display and activated by a real click on its caption strip.
#include <gtest/gtest.h>

#include "support/Medium.h"
#include "support/PageWalk.h"
#include "support/RealInput.h"
#include "support/WizardDialogs.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace kelvo::test {

class PersonAtTheWizard : public testing::Test {
 protected:
  void SetUp() override {
    if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool on the display";
    AddTheInstallers(medium_);
    wizard_ = std::make_unique<WizardProcess>(medium_);
    ASSERT_NE(wizard_->Window(), nullptr);
    ::SetWindowPos(Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ActivateByStrip();
  }

  HWND Window() { return wizard_->Window(); }
  HWND Control(int controlId) { return wizard_->Control(controlId); }
  WizardProcess& Wizard() { return *wizard_; }

  // A click on the strip's caption text: activates the window and changes nothing.
  void ActivateByStrip() {
    RECT window{};
    ::GetWindowRect(Window(), &window);
    ASSERT_TRUE(ClickAt({window.left + 120, window.top + 12}, Foreground(Window())));
  }

  // Waits until the wizard shows `page`.
  bool Reaches(WizardPage page) {
    return WaitUntil([&] { return wizard_->Page() == page; }, 20000);
  }
  // The wizard on `page`, as an input's outcome.
  Awaited OnPage(WizardPage page) {
    return Until(
        "page " + std::to_string(static_cast<int>(page)) + " shown",
        [this, page] { return wizard_->Page() == page; }, 20000);
  }
  // A dialog of the wizard's with this title shown, as an input's outcome.
  Awaited DialogShown(const wchar_t* title) {
    return Until("the dialog \"" + TextToUtf8(win32::FromWide(title)) + "\" shown",
                 [this, title] { return FindDialog(title) != nullptr; });
  }
  // The focus of the wizard's window on one of its controls, as an input's outcome.
  Awaited FocusOnControl(int controlId) { return FocusOn(Window(), Control(controlId)); }

  // A top-level dialog of the wizard with this title.
  HWND Dialog(const wchar_t* title) { return wizard_->WaitForDialog(win32::FromWide(title)); }
  HWND FindDialog(const wchar_t* title) {
    return wizard_->WaitForDialog(win32::FromWide(title), 0);
  }

  Medium medium_;
  std::unique_ptr<WizardProcess> wizard_;
};

}  // namespace kelvo::test

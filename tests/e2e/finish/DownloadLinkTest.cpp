// The download hint on the database-server page: the shell is asked to open the vendor's page.
// A stub registered as the https handler records the address that arrives.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include "support/AccessibleReading.h"
#include "support/Medium.h"
#include "support/RealInput.h"
#include "support/RegisteredBrowser.h"
#include "support/StubLog.h"
#include "support/ThreadCursor.h"
#include "support/WindowFinder.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

class DownloadLink : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(wizard_.Window(), nullptr);
    if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool on the display";
    ::SetWindowPos(wizard_.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }

  void GoToTheDatabasePage() {
    wizard_.Click(id::kWelcomeNext);
    wizard_.Click(id::kNext2);
    ASSERT_EQ(wizard_.Page(), WizardPage::SqlServer);
  }

  // Every page the stub was asked to open was the download page.
  void ExpectOnlyTheDownloadPageOpened() {
    for (const auto& record : ReadStubLog(log_)) {
      EXPECT_EQ(
          record.Parameters(),
          std::vector<Text>{u"https://www.microsoft.com/de-de/download/details.aspx?id=7593"});
    }
    EXPECT_TRUE(wizard_.NoDialog());
  }

  // One page more opened than now, as an input's outcome.
  Awaited PageOpened() {
    const std::size_t before = ReadStubLog(log_).size();
    return Until(
        "the download page opened",
        [this, before] { return ReadStubLog(log_).size() == before + 1; }, 15000);
  }

  // A medium with the database server's folder and the stub browser, before the wizard starts.
  static Text AddBrowser(const Medium& medium) {
    medium.AddFolder(u"SqlExpressX64");
    medium.AddStub(u"Browser\\Browser.exe");
    return medium / u"Browser\\Browser.exe";
  }

  Medium medium_;
  const Text log_ = medium_ / u"stubs.log";
  const RegisteredBrowser browser_{AddBrowser(medium_)};
  WizardProcess wizard_{medium_, {{u"KELVO_STUB_LOG", log_}}};
};

TEST_F(DownloadLink, AClickAnywhereOnTheHintOpensTheDownloadPage) {
  GoToTheDatabasePage();
  // The whole label answers to real clicks, not only the underlined word; its top-left corner
  // lies under the page's first label, which lets the clicks through.
  const RECT hint = wizard_.ScreenRect(id::kDownloadHint);
  const POINT aims[] = {CentreOf(hint), InsideCorner(hint, 0, 3), InsideCorner(hint, 1, 3),
                        InsideCorner(hint, 2, 3), InsideCorner(hint, 3, 3)};
  for (const POINT& aim : aims) {
    EXPECT_TRUE(ClickAt(aim, PageOpened()));
  }
  EXPECT_EQ(wizard_.Page(), WizardPage::SqlServer);
  ExpectOnlyTheDownloadPageOpened();
}

// A screen reader finds the hint as a link on its page; its default action does what a click
// does.
TEST_F(DownloadLink, AScreenReadersDefaultActionOpensTheDownloadPage) {
  GoToTheDatabasePage();
  const DrawnPart hint = *wizard_.Part(id::kDownloadHint);
  EXPECT_EQ(ReadPart(hint.host, hint.child).role, ROLE_SYSTEM_LINK);
  const std::size_t before = ReadStubLog(log_).size();
  ASSERT_TRUE(DoDefaultAction(hint.host, hint.child));
  EXPECT_TRUE(WaitUntil([&] { return ReadStubLog(log_).size() == before + 1; }, 15000));
  EXPECT_EQ(wizard_.Page(), WizardPage::SqlServer);
  ExpectOnlyTheDownloadPageOpened();
}

// The pointer tells what takes a click: the hand over the hint, the arrow over a plain label.
TEST_F(DownloadLink, ThePointerIsAHandOverTheHintOnly) {
  GoToTheDatabasePage();
  const HWND window = wizard_.Window();
  const POINT onLabel = CentreOf(wizard_.ScreenRect(id::kLabel10));
  const POINT onHint = CentreOf(wizard_.ScreenRect(id::kDownloadHint));
  ASSERT_TRUE(MoveTo(onLabel, PointerAt(onLabel)));
  ASSERT_TRUE(WaitUntil([&] { return CursorOfThread(window) != nullptr; }, 5000));
  const HCURSOR arrow = CursorOfThread(window);
  HCURSOR hand = nullptr;
  EXPECT_TRUE(MoveTo(onHint, Until("another pointer over the hint", [&] {
                       hand = CursorOfThread(window);
                       return hand != nullptr && hand != arrow;
                     })));
  EXPECT_TRUE(MoveTo(onLabel, Until("the arrow again over the label",
                                    [&] { return CursorOfThread(window) == arrow; })));
  EXPECT_TRUE(MoveTo(onHint, Until("the hand again over the hint",
                                   [&] { return CursorOfThread(window) == hand; })));
}

// The hint takes no focus, so the page's tab order stays as it is: Alt and a letter of its link
// follow it, the first one no bar button of the page took.
TEST_F(DownloadLink, AltAndTheLetterOfItsLinkOpenTheDownloadPageInEveryLanguage) {
  const struct {
    const char16_t* language;
    const char* keys;  // "hier", "here", "qui"
  } languages[] = {{u"DEU", "alt+h"}, {u"ENG", "alt+h"}, {u"IT", "alt+q"}};
  for (const auto& [language, keys] : languages) {
    SCOPED_TRACE(TextToUtf8(language));
    wizard_.PickLanguage(language);
    GoToTheDatabasePage();
    // A click on the caption strip's text makes the window the keyboard's.
    RECT window{};
    ::GetWindowRect(wizard_.Window(), &window);
    ASSERT_TRUE(ClickAt({window.left + 120, window.top + 12}, Foreground(wizard_.Window())));

    // Tab goes round the page's three inputs and never to the hint.
    const HWND ring[] = {wizard_.Control(id::kNoSqlServer), wizard_.Control(id::kVersion64),
                         ::GetWindow(wizard_.Control(id::kDatabasePath), GW_CHILD),
                         wizard_.Control(id::kNoSqlServer)};
    EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(wizard_.Window()) == ring[0]; }, 3000));
    for (std::size_t i = 1; i < std::size(ring); ++i) {
      EXPECT_TRUE(PressKeys("Tab", FocusOn(wizard_.Window(), ring[i]))) << "Tab number " << i;
    }

    EXPECT_TRUE(PressKeys(keys, PageOpened()));
    EXPECT_EQ(wizard_.Page(), WizardPage::SqlServer);
    wizard_.Click(id::kBack3);
    wizard_.Click(id::kBack2);
    ASSERT_EQ(wizard_.Page(), WizardPage::Welcome);
  }
  ExpectOnlyTheDownloadPageOpened();
}

}  // namespace
}  // namespace kelvo::test

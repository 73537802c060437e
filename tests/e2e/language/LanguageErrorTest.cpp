// Language data that is missing or broken: the "Localizer Error" box, and nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/language/ShippedTexts.h"
#include "support/Medium.h"
#include "support/ThreadCursor.h"
#include "support/WindowFinder.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

constexpr TextView kNative = u"KelvoInstall.ntv.lng";
constexpr TextView kEnglish = u"KelvoInstall.ENG.lng";

bool ShowsIcon(HWND dialog) {
  for (const auto& child : Children(dialog)) {
    const auto style = ::GetWindowLongPtrW(child.handle, GWL_STYLE);
    if (child.visible && child.className == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
      return true;
    }
  }
  return false;
}

// The box's text, once it has closed through its only button.
std::wstring ReadAndConfirm(HWND box, HWND owner) {
  std::wstring text;
  for (const auto& child : Children(box)) {
    if (child.visible && child.className == L"Static" && !child.text.empty()) text = child.text;
  }
  EXPECT_EQ(::GetWindow(box, GW_OWNER), owner);
  EXPECT_EQ(ButtonCaptions(box), std::vector<std::wstring>{L"OK"});
  EXPECT_FALSE(ShowsIcon(box));
  EXPECT_TRUE(ClickButton(box, L"OK"));
  EXPECT_TRUE(WaitForWindowGone(box));
  return text;
}

// Moves the pointer onto the window, at the given share of its width and height, so that the
// window under it chooses its cursor again; returns the cursor once the window has set one.
HCURSOR CursorAt(HWND window, int percentX, int percentY) {
  RECT bounds{};
  ::GetWindowRect(window, &bounds);
  const int x = bounds.left + (bounds.right - bounds.left) * percentX / 100;
  const int y = bounds.top + (bounds.bottom - bounds.top) * percentY / 100;
  // Two positions: the pointer may already rest on the first.
  ::SetCursorPos(x, y);
  ::SetCursorPos(x + 1, y);
  WaitUntil([&] { return CursorOfThread(window) != nullptr; });
  return CursorOfThread(window);
}

// True once the window's thread shows that cursor (a bound, not a measurement).
bool Shows(HWND window, HCURSOR cursor) {
  return WaitUntil([&] { return CursorOfThread(window) == cursor; }, 5000);
}

TEST(LanguageError, ALanguageWithoutItsFileChangesNothingAndEndsWithTheDefaultCursor) {
  Medium medium;
  medium.Remove(u"KelvoInstall.IT.lng");
  WizardProcess wizard(medium);
  const HWND window = wizard.Window();
  ASSERT_NE(window, nullptr);
  wizard.PickLanguage(u"ENG");
  const HCURSOR arrow = CursorAt(window, 10, 50);
  ASSERT_NE(arrow, nullptr);

  wizard.PickLanguage(u"IT");
  const HWND box = wizard.WaitForDialog(u"Localizer Error");
  ASSERT_NE(box, nullptr);
  // Beside the box, over the wizard, the hourglass shows while the switch has not ended.
  EXPECT_NE(CursorAt(window, 10, 50), arrow);
  EXPECT_EQ(ReadAndConfirm(box, window), L"Language \"Italian\" is not found");

  ExpectWindowShows(wizard, kEnglish);
  EXPECT_EQ(wizard.TextOf(id::kLanguages), u"IT");
  EXPECT_TRUE(Shows(window, arrow));
  EXPECT_EQ(CursorAt(window, 12, 50), arrow);
}

TEST(LanguageError, WithoutTheNativeFileTheRunStaysGerman) {
  Medium medium(false);
  for (const TextView file : {kEnglish, TextView(u"KelvoInstall.IT.lng")}) {
    medium.WriteFile(file, ShippedFile(file));
  }
  WizardProcess wizard(medium);
  const HWND box = wizard.WaitForDialog(u"Localizer Error");
  ASSERT_NE(box, nullptr);
  for (HWND shown : TopLevelWindowsOf(wizard.ProcessId())) {
    EXPECT_FALSE(ClassName(shown) == L"TFrmKelvoInstall" && ::IsWindowVisible(shown))
        << "the box comes before the window";
  }
  EXPECT_EQ(ReadAndConfirm(box, nullptr),
            std::wstring(L"Language file \"") + win32::Wide(medium / kNative) + L"\" is not found");

  const HWND window = wizard.Window();
  ASSERT_NE(window, nullptr);
  ExpectWindowShows(wizard, kNative);
  const HCURSOR arrow = CursorAt(window, 10, 50);
  wizard.PickLanguage(u"ENG");
  EXPECT_TRUE(wizard.NoDialog());
  ExpectWindowShows(wizard, kNative);
  EXPECT_EQ(CursorAt(window, 12, 50), arrow) << "the box is inert: no hourglass either";
}

TEST(LanguageError, AMalformedFileIsNamedWithItsLineAndChangesNothing) {
  const std::string entry = "msgctxt \"FrmKelvoInstall.btnClose.Caption\"\nmsgid \"Beenden\"\n";
  const struct {
    const char* name;
    std::string content;
    std::wstring after;  // what the message says after the file's path
  } cases[] = {
      {"bad syntax", entry + "msgstr \"Cancel\"\n\nmsgctxt \"65023\"\nmsgtext \"x\"\n",
       L" is not valid: line 6: "},
      {"truncated", entry + "msgstr \"Canc", L" is not valid: line 3: "},
      {"not UTF-8",
       entry + "msgstr \"Zur\xFC"
               "ck\"\n",
       L" is not valid: line 3: "},
      {"empty", "", L" is not valid: line 1: "},
      {"huge", std::string(5 * 1024 * 1024, '#'), L" is larger than "},
      {"one caption too long to draw at once",
       entry + "msgstr \"" + std::string(3900 * 1024, 'x') + "\"\n",
       L" is not valid: line 1: text longer than 65536 characters"},
  };
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.name);
    Medium medium;
    medium.WriteFile(kEnglish, broken.content);
    WizardProcess wizard(medium);
    const HWND window = wizard.Window();
    ASSERT_NE(window, nullptr);
    const HCURSOR arrow = CursorAt(window, 10, 50);

    wizard.PickLanguage(u"ENG");
    const HWND box = wizard.WaitForDialog(u"Localizer Error");
    ASSERT_NE(box, nullptr);
    const std::wstring named =
        std::wstring(L"Language file \"") + win32::Wide(medium / kEnglish) + L"\"" + broken.after;
    EXPECT_EQ(ReadAndConfirm(box, window).substr(0, named.size()), named);

    ExpectWindowShows(wizard, kNative);
    EXPECT_EQ(wizard.TextOf(id::kLanguages), u"ENG");
    EXPECT_TRUE(Shows(window, arrow));
    // The wizard carries on: a later pick works.
    wizard.PickLanguage(u"IT");
    ExpectWindowShows(wizard, u"KelvoInstall.IT.lng");
  }
}

// The editor's "Unicode" choice saves UTF-16 with its mark: such a file reads as its UTF-8 twin.
TEST(LanguageError, AUtf16FileIsReadAsSuch) {
  std::ifstream shipped(
      std::filesystem::path(win32::Wide(BuiltProgramFolder() + u"\\" + Text(kEnglish))),
      std::ios::binary);
  const std::string utf8((std::istreambuf_iterator<char>(shipped)), {});
  std::string utf16 = "\xFF\xFE";
  for (const char16_t c : Utf8ToText(utf8)) {
    utf16.push_back(static_cast<char>(c & 0xFF));
    utf16.push_back(static_cast<char>(c >> 8));
  }
  Medium medium;
  medium.WriteFile(kEnglish, utf16);
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);

  wizard.PickLanguage(u"ENG");

  EXPECT_TRUE(wizard.NoDialog());
  ExpectWindowShows(wizard, kEnglish);
}

}  // namespace
}  // namespace kelvo::test

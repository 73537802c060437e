// The folder chooser behind the path field's button, used as a person uses it: real clicks and
// key strokes open it, pick a folder with the mouse or by its typed name, or cancel; from the
// field, the keys of a drop-down open it.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include "AccessFixture.h"
#include "support/WindowFinder.h"

namespace kelvo::test {
namespace {

class PersonWithTheChooser : public PersonAtTheWizard {
 protected:
  void SetUp() override {
    PersonAtTheWizard::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Wizard().Click(id::kWelcomeNext);
    Wizard().Click(id::kNext2);
    ASSERT_EQ(Wizard().Page(), WizardPage::SqlServer);
  }

  // Shows `folder` in the field and opens the chooser with a click on the browse button.
  HWND OpenChooser(const Text& folder) {
    Wizard().SetText(id::kDatabasePath, folder);
    ClickAt(CentreOf(Control(id::kBrowse)),
            Until("the folder chooser shown", [this] { return Chooser() != nullptr; }));
    return Chooser();
  }

  // The wizard's shown dialog, the chooser.
  HWND Chooser() {
    for (HWND window : TopLevelWindowsOf(Wizard().ProcessId())) {
      if (::IsWindowVisible(window) && ClassName(window) == L"#32770") return window;
    }
    return nullptr;
  }

  // The chooser's parts a person sees: the list of the folder's items, the name field and the
  // two buttons.
  static HWND Part(HWND chooser, std::wstring_view className, int controlId) {
    for (const ChildWindow& child : Children(chooser)) {
      if (child.visible && child.className == className && child.id == controlId) {
        return child.handle;
      }
    }
    return nullptr;
  }
  static HWND ItemList(HWND chooser) { return Part(chooser, WC_LISTVIEWW, 1); }
  static HWND NameField(HWND chooser) { return Part(chooser, L"Edit", 1152); }
  static HWND OpenButton(HWND chooser) { return Part(chooser, L"Button", IDOK); }
  static HWND CancelButton(HWND chooser) { return Part(chooser, L"Button", IDCANCEL); }

  // Folders the chooser lists in the order of their names.
  Text Folders(const Text& relative, std::initializer_list<TextView> names) {
    for (const TextView name : names) medium_.AddFolder(relative + u"\\" + Text(name));
    return medium_ / relative;
  }
};

// A click on the first folder of the field's folder, then on the open button.
TEST_F(PersonWithTheChooser, PicksAFolderWithTheMouse) {
  const Text start = Folders(u"Wahl", {u"Daten", u"Sicherung"});
  const HWND chooser = OpenChooser(start);
  ASSERT_NE(chooser, nullptr) << "the folder chooser did not open";
  const HWND list = ItemList(chooser);
  ASSERT_NE(list, nullptr);
  // It opened in the field's folder: it lists that folder's two folders.
  ASSERT_TRUE(WaitUntil([&] { return ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 2; }));
  RECT area{};
  ::GetWindowRect(list, &area);
  ASSERT_TRUE(ClickAt({area.left + 30, area.top + 10},  // the first item's name
                      Until("the first folder selected", [list] {
                        return ::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                              LVNI_SELECTED) == 0;
                      })));
  ASSERT_TRUE(ClickAt(CentreOf(OpenButton(chooser)), Gone(chooser)));
  EXPECT_EQ(Wizard().TextOf(id::kDatabasePath), start + u"\\Daten");
}

// The name typed into the chooser's field and Enter: the chooser's keyboard way.
TEST_F(PersonWithTheChooser, PicksAFolderByItsTypedName) {
  const Text start = Folders(u"Wahl", {u"Daten", u"Sicherung"});
  const HWND chooser = OpenChooser(start);
  ASSERT_NE(chooser, nullptr) << "the folder chooser did not open";
  const HWND name = NameField(chooser);
  ASSERT_TRUE(ClickAt(CentreOf(name), FocusOn(chooser, name)));
  ASSERT_TRUE(TypeText("Sicherung", Until("the name typed", [name] {
                         return WindowText(name).ends_with(L"Sicherung");
                       })));
  ASSERT_TRUE(PressKeys("Return", Gone(chooser)));
  EXPECT_EQ(Wizard().TextOf(id::kDatabasePath), start + u"\\Sicherung");
}

// A keyboard user reaches the field with Tab (the button takes no focus) and opens the chooser
// with Alt + Down or F4, as a drop-down's list; it opens in the field's folder.
TEST_F(PersonWithTheChooser, AltDownAndF4OpenItFromTheField) {
  const Text start = Folders(u"Wahl", {u"Daten", u"Sicherung"});
  Wizard().SetText(id::kDatabasePath, start);
  const HWND field = ::GetWindow(Control(id::kDatabasePath), GW_CHILD);
  ASSERT_TRUE(
      WaitUntil([&] { return FocusedWindow(Window()) == Control(id::kNoSqlServer); }, 3000));
  ASSERT_TRUE(PressKeys("Tab", FocusMoved(Window())));
  ASSERT_TRUE(PressKeys("Tab", FocusOn(Window(), field)));
  for (const char* keys : {"alt+Down", "F4"}) {
    SCOPED_TRACE(keys);
    ASSERT_TRUE(PressKeys(
        keys, Until("the folder chooser shown", [this] { return Chooser() != nullptr; })));
    const HWND chooser = Chooser();
    const HWND list = ItemList(chooser);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 2; }));
    ASSERT_TRUE(PressKeys("Escape", Gone(chooser)));
    EXPECT_EQ(Wizard().TextOf(id::kDatabasePath), start);
    // The field has the keyboard again.
    EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(Window()) == field; }, 3000));
  }
}

// Cancelling by button or by Escape leaves the field as it was, also a path beyond MAX_PATH.
// (Wine 8's chooser opens in a folder of such a path, or in one of its parents.)
TEST_F(PersonWithTheChooser, CancellingLeavesTheTextAsItWas) {
  const Text deep = Text(60, u'a') + u"\\" + Text(60, u'b') + u"\\" + Text(60, u'c') + u"\\" +
                    Text(60, u'd') + u"\\" + Text(60, u'e');
  const Text longFolder = Folders(deep, {u"Daten"});
  ASSERT_GT(longFolder.size(), static_cast<std::size_t>(MAX_PATH));
  for (const char* way : {"button", "Escape"}) {
    SCOPED_TRACE(way);
    const HWND chooser = OpenChooser(longFolder);
    ASSERT_NE(chooser, nullptr) << "the folder chooser did not open";
    if (way == std::string_view("button")) {
      ASSERT_TRUE(ClickAt(CentreOf(CancelButton(chooser)), Gone(chooser)));
    } else {
      ASSERT_TRUE(PressKeys("Escape", Gone(chooser)));
    }
    EXPECT_EQ(Wizard().TextOf(id::kDatabasePath), longFolder);
    EXPECT_EQ(Wizard().Page(), WizardPage::SqlServer);
  }
}

}  // namespace
}  // namespace kelvo::test

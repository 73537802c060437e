// The mouse alone: every input is reached by a real click anywhere on its visible part, the
// window is resized from every edge and corner, and the whole wizard is done by clicks.
#include <gtest/gtest.h>

#include <vector>

#include "AccessFixture.h"
#include "support/WindowFinder.h"

namespace kelvo::test {
namespace {

constexpr int kCornerInset = 3;

// The language box's parts (GetComboBoxInfo does not reach into another process here): its
// text field is its child, its arrow the scroll-bar-wide strip at its right.
HWND TextFieldOf(HWND box) {
  return ::GetWindow(box, GW_CHILD);
}

RECT ArrowOf(HWND box) {
  RECT arrow{};
  ::GetWindowRect(box, &arrow);
  ::InflateRect(&arrow, -2, -2);
  arrow.left = arrow.right - ::GetSystemMetrics(SM_CXVSCROLL);
  return arrow;
}

HWND ListOf(WizardProcess& wizard) {
  for (HWND window : TopLevelWindowsOf(wizard.ProcessId())) {
    if (ClassName(window) == L"ComboLBox" && ::IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// Centre and a point near each corner: the places a person aims at.
std::vector<POINT> Aims(const RECT& area) {
  std::vector<POINT> aims{CentreOf(area)};
  for (int corner = 0; corner < 4; ++corner)
    aims.push_back(InsideCorner(area, corner, kCornerInset));
  return aims;
}

std::vector<POINT> Aims(HWND control) {
  RECT area{};
  ::GetWindowRect(control, &area);
  return Aims(area);
}

using PersonWithTheMouse = PersonAtTheWizard;

// The language box's list open or closed, as a click's or a key's outcome.
Awaited Dropped(HWND box, bool open) {
  return Until(open ? "the list open" : "the list closed", [box, open] {
    return (::SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0) == open;
  });
}

// Every check box and radio item changes under a real click wherever it is aimed at.
TEST_F(PersonWithTheMouse, ClicksAnywhereOnABoxReachIt) {
  const struct {
    WizardPage page;
    int control;
    bool toggles;  // a radio item only selects
  } boxes[] = {{WizardPage::ProgramFiles, id::kNoProgramFiles, true},
               {WizardPage::SqlServer, id::kNoSqlServer, true},
               {WizardPage::SqlServer, id::kVersion32, false},
               {WizardPage::SqlServer, id::kVersion64, false}};
  Wizard().Click(id::kWelcomeNext);
  for (const auto& box : boxes) {
    if (Wizard().Page() != box.page) Wizard().Click(id::kNext2);
    ASSERT_EQ(Wizard().Page(), box.page);
    for (const POINT aim : Aims(Control(box.control))) {
      SCOPED_TRACE(testing::Message() << box.control << " at " << aim.x << "," << aim.y);
      if (!box.toggles) {
        const int other = box.control == id::kVersion32 ? id::kVersion64 : id::kVersion32;
        ::SendMessageW(Control(other), BM_CLICK, 0, 0);  // the scene: the other one selected
      }
      // A box turns over; a radio item is selected.
      const bool expected = !box.toggles || !Wizard().Checked(box.control);
      EXPECT_TRUE(ClickAt(aim, Until(expected ? "checked" : "cleared",
                                     [&] { return Wizard().Checked(box.control) == expected; })));
    }
  }
}

// The path field takes the caret under a click anywhere on it, also where the label above it
// reaches down, and what is typed then lands in it.
TEST_F(PersonWithTheMouse, ClicksAnywhereOnThePathFieldGiveItTheCaret) {
  Wizard().Click(id::kWelcomeNext);
  Wizard().Click(id::kNext2);
  ASSERT_EQ(Wizard().Page(), WizardPage::SqlServer);
  const HWND field = Control(id::kDatabasePath);
  const HWND edit = ::GetWindow(field, GW_CHILD);
  RECT place{};
  ::GetWindowRect(field, &place);
  RECT button{};
  ::GetWindowRect(Control(id::kBrowse), &button);
  // The field without its browse button.
  const std::vector<POINT> aims{{(place.left + button.left) / 2, (place.top + place.bottom) / 2},
                                {place.left + kCornerInset, place.top + kCornerInset},
                                {button.left - kCornerInset, place.top + kCornerInset},
                                {button.left - kCornerInset, place.bottom - 1 - kCornerInset},
                                {place.left + kCornerInset, place.bottom - 1 - kCornerInset}};
  for (const POINT aim : aims) {
    SCOPED_TRACE(testing::Message() << aim.x << "," << aim.y);
    ::SetFocus(nullptr);
    Wizard().Click(id::kNoSqlServer);  // the focus elsewhere first
    EXPECT_TRUE(ClickAt(aim, FocusOn(Window(), edit)));
  }
  EXPECT_TRUE(TypeText("C:\\Daten", Until("the path typed", [this] {
                         return Wizard().TextOf(id::kDatabasePath) == u"C:\\Daten";
                       })));
}

// The language box's arrow opens its list and its text takes the caret under clicks anywhere,
// also where the welcome text's label lies over it.
TEST_F(PersonWithTheMouse, ClicksAnywhereOnTheLanguageBoxReachIt) {
  const HWND box = Control(id::kLanguages);
  const RECT arrow = ArrowOf(box);
  const std::vector<POINT> arrowAims{
      {(arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2},
      {arrow.left + 2, arrow.top + 2},
      {arrow.right - 3, arrow.bottom - 3}};
  for (const POINT aim : arrowAims) {
    SCOPED_TRACE(testing::Message() << "arrow " << aim.x << "," << aim.y);
    EXPECT_TRUE(ClickAt(aim, Dropped(box, true)));
    ASSERT_TRUE(PressKeys("Escape", Dropped(box, false)));
  }
  const HWND text = TextFieldOf(box);
  for (const POINT aim : Aims(text)) {
    SCOPED_TRACE(testing::Message() << "text " << aim.x << "," << aim.y);
    ActivateByStrip();
    EXPECT_TRUE(ClickAt(aim, FocusOn(Window(), text)));
  }
  EXPECT_EQ(Wizard().Page(), WizardPage::Welcome);
}

// Every bar button, clicked at its centre and near its corners, does its work: the page moves
// (a "Beenden" asks, and No keeps it).
TEST_F(PersonWithTheMouse, ClicksAnywhereOnABarButtonPressIt) {
  const struct {
    WizardPage page;
    int button;
    WizardPage after;  // None: the cancel question
  } buttons[] = {{WizardPage::Welcome, id::kWelcomeNext, WizardPage::ProgramFiles},
                 {WizardPage::ProgramFiles, id::kBack2, WizardPage::Welcome},
                 {WizardPage::ProgramFiles, id::kNext2, WizardPage::SqlServer},
                 {WizardPage::SqlServer, id::kBack3, WizardPage::ProgramFiles},
                 {WizardPage::Start, id::kBack4, WizardPage::ProgramFiles},
                 {WizardPage::Welcome, id::kClose, WizardPage::None},
                 {WizardPage::SqlServer, id::kCancel3, WizardPage::None}};
  const auto goTo = [&](WizardPage page) {
    while (Wizard().Page() != page) {
      // Without the server, its page asks for no folder.
      if (Wizard().Page() == WizardPage::SqlServer) {
        ::SendMessageW(Control(id::kNoSqlServer), BM_SETCHECK, BST_CHECKED, 0);
      }
      const int forward[] = {id::kWelcomeNext, id::kNext2, id::kNext3};
      const int back[] = {0, id::kBack2, id::kBack3, id::kBack4};
      const int now = static_cast<int>(Wizard().Page());
      Wizard().Click(now < static_cast<int>(page) ? forward[now] : back[now]);
    }
  };
  for (const auto& entry : buttons) {
    goTo(entry.page);
    for (const POINT aim : Aims(Wizard().ScreenRect(entry.button))) {
      SCOPED_TRACE(testing::Message() << entry.button << " at " << aim.x << "," << aim.y);
      goTo(entry.page);
      if (entry.after != WizardPage::None) {
        EXPECT_TRUE(ClickAt(aim, OnPage(entry.after)));
        continue;
      }
      ASSERT_TRUE(ClickAt(aim, DialogShown(L"Auswahl")));
      const HWND question = FindDialog(L"Auswahl");
      ASSERT_TRUE(Answer(question, L"&Nein"));
      EXPECT_EQ(Wizard().Page(), entry.page);
    }
  }
}

// A drag on each edge and lower corner changes the window's size on that side only.
TEST_F(PersonWithTheMouse, EveryEdgeAndCornerResizesTheWindow) {
  constexpr int kBy = 40;
  const struct {
    const char* name;
    double x, y;  // place on the window, 0..1
    int dx, dy;   // the drag
    int dLeft, dTop, dRight, dBottom;
  } edges[] = {
      {"left", 0, 0.5, -kBy, 0, -kBy, 0, 0, 0},
      {"right", 1, 0.5, kBy, 0, 0, 0, kBy, 0},
      {"bottom", 0.5, 1, 0, kBy, 0, 0, 0, kBy},
      {"top", 0.5, 0, 0, -kBy, 0, -kBy, 0, 0},
      {"bottom left", 0, 1, -kBy, kBy, -kBy, 0, 0, kBy},
      {"bottom right", 1, 1, kBy, kBy, 0, 0, kBy, kBy},
  };
  // Room on every side of the screen for the drags.
  ::SetWindowPos(Window(), nullptr, 100, 100, 815, 601, SWP_NOZORDER);
  for (const auto& edge : edges) {
    SCOPED_TRACE(edge.name);
    RECT before{};
    ::GetWindowRect(Window(), &before);
    const POINT from{before.left + 1 + static_cast<LONG>(edge.x * (before.right - before.left - 3)),
                     before.top + 1 + static_cast<LONG>(edge.y * (before.bottom - before.top - 3))};
    RECT after{};
    EXPECT_TRUE(Drag(from, {from.x + edge.dx, from.y + edge.dy}, Until("the window resized", [&] {
                       ::GetWindowRect(Window(), &after);
                       return after.left - before.left == edge.dLeft &&
                              after.top - before.top == edge.dTop &&
                              after.right - before.right == edge.dRight &&
                              after.bottom - before.bottom == edge.dBottom;
                     })));
    EXPECT_EQ(after.left - before.left, edge.dLeft);
    EXPECT_EQ(after.top - before.top, edge.dTop);
    EXPECT_EQ(after.right - before.right, edge.dRight);
    EXPECT_EQ(after.bottom - before.bottom, edge.dBottom);
  }
}

// The whole way by clicks: language picked from the list, a box ticked and cleared, the 32-bit
// version, a new folder typed and created, the installation, the finished page.
TEST_F(PersonWithTheMouse, DoesTheWholeWizard) {
  const HWND box = Control(id::kLanguages);
  const RECT arrow = ArrowOf(box);
  ASSERT_TRUE(ClickAt({(arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2},
                      Dropped(box, true)));
  RECT list{};
  ::GetWindowRect(ListOf(Wizard()), &list);
  const int count = static_cast<int>(::SendMessageW(box, CB_GETCOUNT, 0, 0));
  ASSERT_EQ(count, 3);
  const int row = (list.bottom - list.top) / count;
  ASSERT_TRUE(ClickAt(
      {(list.left + list.right) / 2, list.top + row + row / 2},  // "ENG"
      Until("the English texts", [this] { return Wizard().TextOf(id::kWelcomeNext) == u"Next"; })))
      << "language box: " << TextToUtf8(Wizard().TextOf(id::kLanguages));

  ASSERT_TRUE(
      ClickAt(CentreOf(Wizard().ScreenRect(id::kWelcomeNext)), OnPage(WizardPage::ProgramFiles)));
  const auto checked = [this](int control, bool shown) {
    return Until(shown ? "checked" : "cleared",
                 [this, control, shown] { return Wizard().Checked(control) == shown; });
  };
  EXPECT_TRUE(ClickAt(CentreOf(Control(id::kNoProgramFiles)), checked(id::kNoProgramFiles, true)));
  EXPECT_TRUE(ClickAt(CentreOf(Control(id::kNoProgramFiles)), checked(id::kNoProgramFiles, false)));
  ASSERT_TRUE(ClickAt(CentreOf(Wizard().ScreenRect(id::kNext2)), OnPage(WizardPage::SqlServer)));

  EXPECT_TRUE(ClickAt(CentreOf(Control(id::kVersion32)), checked(id::kVersion32, true)));
  EXPECT_TRUE(ClickAt(CentreOf(Control(id::kVersion64)), checked(id::kVersion64, true)));
  const HWND edit = ::GetWindow(Control(id::kDatabasePath), GW_CHILD);
  ASSERT_TRUE(ClickAt(CentreOf(edit), FocusOn(Window(), edit)));
  const Text folder = medium_ / u"Daten";
  ASSERT_TRUE(TypeText(TextToUtf8(folder), Until("the folder typed", [&] {
                         return Wizard().TextOf(id::kDatabasePath) == folder;
                       })));
  ASSERT_TRUE(ClickAt(CentreOf(Wizard().ScreenRect(id::kNext3)), DialogShown(L"Auswahl")));
  const HWND question = FindDialog(L"Auswahl");
  const HWND yes = FindChild(question, L"Button", L"&Yes");
  ASSERT_NE(yes, nullptr);
  ASSERT_TRUE(ClickAt(CentreOf(yes), OnPage(WizardPage::Start)));
  EXPECT_TRUE(IsFolder(folder));
  EXPECT_TRUE(Wizard().Checked(id::kProgramFiles));
  EXPECT_TRUE(Wizard().Checked(id::kSqlServer));

  EXPECT_TRUE(ClickAt(CentreOf(Wizard().ScreenRect(id::kInstall)), OnPage(WizardPage::Finished)));
}

}  // namespace
}  // namespace kelvo::test

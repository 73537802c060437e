// What a screen reader gets, read from this separate process as one reads it: every control of
// the window's own classes on every page, in German and in English.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <string>

#include "support/AccessibleReading.h"
#include "support/Medium.h"
#include "support/PageWalk.h"
#include "support/RealInput.h"
#include "support/WindowFinder.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"
#include "wizard/pages/FormDefinition.h"

namespace kelvo::test {
namespace {

// The role each of the window's own classes must report.
LONG ExpectedRole(const ChildWindow& child) {
  const std::wstring parentClass = ClassName(::GetParent(child.handle));
  if (child.className == L"KelvoSpeedButton") return ROLE_SYSTEM_PUSHBUTTON;
  if (child.className == L"KelvoHtmlCheck") {
    return parentClass == L"KelvoRadioGroup" ? ROLE_SYSTEM_RADIOBUTTON : ROLE_SYSTEM_CHECKBUTTON;
  }
  // The finished page's report and its log link; the form's labels are drawn by their page.
  if (child.className == L"KelvoHtmlLabel") {
    return child.id == id::kRunLogLink ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT;
  }
  if (child.className == L"KelvoRadioGroup") return ROLE_SYSTEM_GROUPING;
  if (child.className == L"KelvoBrowseEdit") return ROLE_SYSTEM_GROUPING;
  if (child.className == L"KelvoPanel") {
    return child.id == id::kWaitPanel ? ROLE_SYSTEM_STATICTEXT : ROLE_SYSTEM_TOOLBAR;
  }
  if (child.className == L"KelvoSurface") {
    return child.id == id::kPageControl ? ROLE_SYSTEM_PAGETABLIST : ROLE_SYSTEM_PROPERTYPAGE;
  }
  return -1;
}

struct Language {
  const char16_t* box;
  std::wstring minimize, maximize, close, browse, press;
  std::wstring nextShortcut;
  std::wstring pathKeys;      // the path field's description
  std::wstring hintShortcut;  // a letter of the download hint's link
  std::wstring open;          // a link's default action
  std::wstring languageLabel;
};

// A bar's speed buttons, drawn by the bar: push buttons named by their captions, in the form's
// order, each lying on the bar where the form places it.
void ExpectBarButtonsRead(const ChildWindow& bar, bool shown, const Language& language) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  const auto named = std::find_if(form.controls.begin(), form.controls.end(),
                                  [&](const ControlDefinition& c) { return c.id == bar.id; });
  ASSERT_NE(named, form.controls.end());
  const auto buttons = form.PartsOn(named->name);
  ASSERT_FALSE(buttons.empty());
  EXPECT_EQ(ChildCount(bar.handle), static_cast<LONG>(buttons.size()));
  RECT barRect{};
  ::GetWindowRect(bar.handle, &barRect);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const LONG child = static_cast<LONG>(i) + 1;
    SCOPED_TRACE(testing::Message() << "bar button " << buttons[i]->id);
    const Read got = ReadPart(bar.handle, child);
    EXPECT_EQ(got.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_FALSE(got.name.empty());
    EXPECT_EQ(got.name.find(L'&'), std::wstring::npos);
    EXPECT_EQ(got.action, language.press);
    EXPECT_EQ((got.state & STATE_SYSTEM_INVISIBLE) != 0, !shown);
    EXPECT_EQ(got.state & (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_PRESSED), 0);
    EXPECT_EQ(got.location.top, barRect.top + 1);
    EXPECT_EQ(got.location.right - got.location.left, kSpeedButtonWidth);
    EXPECT_EQ(got.location.bottom - got.location.top, kSpeedButtonHeight);
    EXPECT_GE(got.location.left, barRect.left);
    EXPECT_LE(got.location.right, barRect.right);
    if (shown) {
      EXPECT_EQ(ChildAt(bar.handle, CentreOf(got.location)), child);
    }
  }
}

// The labels the pages draw: each is a child of its page's object, read where it lies.
void ExpectEveryLabelRead(WizardProcess& wizard, const Language& language) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  const HWND shownPage = wizard.Control(id::kWelcome + static_cast<int>(wizard.Page()));
  for (const std::string_view pageName : form.Pages()) {
    const HWND page = FindDescendant(wizard.Window(), id::Of(pageName));
    if (page == nullptr) continue;  // not made yet
    const auto labels = form.PartsOn(pageName);
    LONG windows = 0;
    for (HWND child = ::GetWindow(page, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      ++windows;
    }
    EXPECT_EQ(ChildCount(page), static_cast<LONG>(labels.size()) + windows)
        << "its labels, then its child windows";
    RECT pageArea{};
    ::GetWindowRect(page, &pageArea);
    for (const ControlDefinition* label : labels) {
      SCOPED_TRACE(label->name);
      const DrawnPart part = *wizard.Part(label->id);
      EXPECT_EQ(part.host, page);
      const Read got = ReadPart(page, part.child);
      const bool link = label->id == id::kDownloadHint;
      EXPECT_EQ(got.role, link ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT);
      EXPECT_EQ(got.state, (link ? STATE_SYSTEM_LINKED : STATE_SYSTEM_READONLY) |
                               (page == shownPage ? 0 : STATE_SYSTEM_INVISIBLE));
      EXPECT_FALSE(got.name.empty());
      EXPECT_EQ(got.name.find(L'<'), std::wstring::npos) << "no markup";
      EXPECT_EQ(got.action, link ? language.open : L"");
      // The hint takes no focus: its access key is its way in, the first free letter of its
      // link.
      EXPECT_EQ(got.shortcut, link ? language.hintShortcut : L"");
      // In place: on its page, where hit testing finds it.
      RECT inside{};
      EXPECT_TRUE(::IntersectRect(&inside, &got.location, &pageArea) &&
                  ::EqualRect(&inside, &got.location));
      EXPECT_FALSE(::IsRectEmpty(&got.location));
      EXPECT_EQ(ChildAt(page, CentreOf(got.location)), part.child);
    }
  }
  if (wizard.Page() == WizardPage::Welcome) {
    EXPECT_EQ(ReadPart(shownPage, wizard.Part(id::kLanguageLabel)->child).name,
              language.languageLabel);
  }
}

void ExpectEveryControlRead(WizardProcess& wizard, const Language& language) {
  const HWND shownPage = wizard.Control(id::kWelcome + static_cast<int>(wizard.Page()));
  for (const ChildWindow& child : Children(wizard.Window())) {
    const LONG role = ExpectedRole(child);
    if (role < 0) {
      // Only the system's own language box and edit field are left to the system.
      EXPECT_NE(child.className.rfind(L"Kelvo", 0), 0u) << "a class of ours without a role";
      continue;
    }
    SCOPED_TRACE(testing::Message() << "control " << child.id);
    Read got;
    ASSERT_TRUE(ReadControl(child.handle, got));
    EXPECT_EQ(got.role, role);
    // Hidden pages and what they hold are invisible.
    const bool onShownPage = child.handle == shownPage || ::IsChild(shownPage, child.handle);
    const bool pageless = child.id == id::kPageControl;
    if (child.id != id::kWaitPanel) {
      EXPECT_EQ((got.state & STATE_SYSTEM_INVISIBLE) != 0, !onShownPage && !pageless);
    }
    const bool pageOrPanel = child.className == L"KelvoSurface" ||
                             child.className == L"KelvoBrowseEdit" ||
                             (child.className == L"KelvoPanel" && child.id != id::kWaitPanel);
    if (!pageOrPanel) {
      EXPECT_EQ(got.name, child.text);
    }
    if (child.className == L"KelvoHtmlCheck") {
      const bool checked = ::SendMessageW(child.handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
      EXPECT_EQ((got.state & STATE_SYSTEM_CHECKED) != 0, checked);
      EXPECT_NE(got.state & STATE_SYSTEM_FOCUSABLE, 0);
      const bool summary = child.id == id::kProgramFiles || child.id == id::kSqlServer;
      EXPECT_EQ((got.state & STATE_SYSTEM_READONLY) != 0, summary);
      EXPECT_EQ(got.action.empty(), summary || (checked && role == ROLE_SYSTEM_RADIOBUTTON));
    }
    if (child.className == L"KelvoSpeedButton") {
      EXPECT_EQ(got.action, language.press);
    }
    // A bar lists its drawn buttons first, then its child windows.
    if (child.className == L"KelvoPanel" && child.id != id::kWaitPanel) {
      ExpectBarButtonsRead(child, onShownPage, language);
    }
  }

  // The system's edit field and language box are named by the labels that explain them; the
  // strip's and the browse button's names follow the language. Each is read on its own page.
  const WizardPage page = wizard.Page();
  struct SystemControl {
    HWND window;
    LONG role;
    int label;
    std::wstring description;
  };
  std::vector<SystemControl> systemControls;
  std::vector<std::pair<int, std::wstring>> named;
  if (page == WizardPage::Welcome) {
    const HWND languages = wizard.Control(id::kLanguages);
    systemControls.push_back({languages, ROLE_SYSTEM_COMBOBOX, id::kLanguageLabel, L""});
    systemControls.push_back(
        {::GetWindow(languages, GW_CHILD), ROLE_SYSTEM_TEXT, id::kLanguageLabel, L""});
  }
  if (page == WizardPage::SqlServer) {
    // Its description tells the keys that open the folder chooser, whose button takes no focus.
    systemControls.push_back({::GetWindow(wizard.Control(id::kDatabasePath), GW_CHILD),
                              ROLE_SYSTEM_TEXT, id::kLabel10, language.pathKeys});
    named.emplace_back(id::kBrowse, language.browse);
  }
  for (const auto& control : systemControls) {
    SCOPED_TRACE(testing::Message() << "system control named by " << control.label);
    Read got;
    ASSERT_TRUE(ReadControl(control.window, got));
    EXPECT_EQ(got.role, control.role);
    EXPECT_EQ(got.name, win32::Wide(wizard.TextOf(control.label)));
    EXPECT_EQ(got.value, WindowText(control.window));
    EXPECT_EQ(got.description, control.description);
    EXPECT_NE(got.state & STATE_SYSTEM_FOCUSABLE, 0);
  }
  for (const auto& [control, name] : named) {
    Read got;
    ASSERT_TRUE(ReadControl(wizard.Control(control), got));
    EXPECT_EQ(got.name, name) << control;
  }
  // The strip's buttons are drawn by the window: its object lists them as push buttons.
  const std::pair<LONG, std::wstring> strip[] = {{part::kStripMinimize, language.minimize},
                                                 {part::kStripMaximize, language.maximize},
                                                 {part::kStripClose, language.close}};
  for (const auto& [button, name] : strip) {
    SCOPED_TRACE(testing::Message() << "strip button " << button);
    const Read got = ReadPart(wizard.Window(), button);
    EXPECT_EQ(got.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(got.name, name);
    EXPECT_EQ(got.action, language.press);
    EXPECT_EQ(got.state & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE), 0);
  }
}

COLORREF PixelAt(POINT screen) {
  const HDC dc = ::GetDC(nullptr);
  const COLORREF color = ::GetPixel(dc, screen.x, screen.y);
  ::ReleaseDC(nullptr, dc);
  return color;
}

TEST(ScreenReader, ReadsEveryControlOnEveryPageInGermanAndEnglish) {
  ComScope com;
  const Language languages[] = {
      {u"DEU", L"Minimieren", L"Maximieren", L"Schließen", L"Durchsuchen", L"Drücken", L"Alt+W",
       L"Alt+Nach-unten oder F4 öffnet die Ordnerauswahl.", L"Alt+H", L"Öffnen",
       L"Sprache/Language:"},
      {u"ENG", L"Minimise", L"Maximise", L"Close", L"Browse", L"Press", L"Alt+N",
       L"Alt+Down or F4 opens the folder chooser.", L"Alt+H", L"Open", L"Language/Sprache:"}};
  for (const Language& language : languages) {
    SCOPED_TRACE(TextToUtf8(language.box));
    Medium medium;
    AddTheInstallers(medium);
    WizardProcess wizard(medium);
    ASSERT_NE(wizard.Window(), nullptr);
    if (Text(language.box) != u"DEU") wizard.PickLanguage(language.box);
    const DrawnPart next = *wizard.Part(id::kWelcomeNext);
    EXPECT_EQ(ReadPart(next.host, next.child).shortcut, language.nextShortcut);

    WalkToTheStartPage(wizard, medium, [&] {
      ExpectEveryControlRead(wizard, language);
      ExpectEveryLabelRead(wizard, language);
    });
    EXPECT_EQ(wizard.Page(), WizardPage::Start);
  }
}

// The strip's and a bar's drawn buttons as a screen reader and a person meet them: each lies
// where the reader says, is found there by hit testing, shows the pointer over it, and its
// default action does what a click does.
TEST(ScreenReader, DrawnButtonsAreReadWhereTheyAreAndPressedByTheirAction) {
  ComScope com;
  Medium medium;
  WizardProcess wizard(medium);
  const HWND window = wizard.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_GE(ChildCount(window), 3) << "the parts, then the child windows";

  RECT frame{};
  ::GetWindowRect(window, &frame);
  const Read minimize = ReadPart(window, part::kStripMinimize);
  const Read maximize = ReadPart(window, part::kStripMaximize);
  const Read close = ReadPart(window, part::kStripClose);
  // Side by side at the window's top right, inside its one-pixel frame, in the strip's height.
  EXPECT_EQ(close.location.right, frame.right - 1);
  EXPECT_EQ(close.location.top, frame.top + 1);
  EXPECT_EQ(maximize.location.right, close.location.left);
  EXPECT_EQ(minimize.location.right, maximize.location.left);
  const std::pair<LONG, const Read*> buttons[] = {{part::kStripMinimize, &minimize},
                                                  {part::kStripMaximize, &maximize},
                                                  {part::kStripClose, &close}};
  for (const auto& [id, button] : buttons) {
    EXPECT_EQ(button->location.right - button->location.left, 46) << id;
    EXPECT_EQ(button->location.bottom - button->location.top, 24) << id;
    EXPECT_EQ(ChildAt(window, CentreOf(button->location)), id);
  }
  EXPECT_EQ(ChildAt(window, {frame.left + 200, frame.top + 12}), CHILDID_SELF) << "the caption";

  // The pointer over the close button: hot to the reader, red on the screen.
  if (RealInputAvailable()) {
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const POINT corner{close.location.left + 3, close.location.top + 3};
    EXPECT_TRUE(MoveTo(CentreOf(close.location), Until("the close button hot and red", [&] {
                         const LONG state = ReadPart(window, part::kStripClose).state;
                         return (state & STATE_SYSTEM_HOTTRACKED) != 0 &&
                                PixelAt(corner) == RGB(0xE8, 0x11, 0x23);
                       })));
    EXPECT_TRUE(MoveTo({frame.left + 200, frame.bottom - 200},
                       Until("the close button white again",
                             [&] { return PixelAt(corner) == RGB(255, 255, 255); })));

    // Clicked where the reader places it, the maximise button maximises and then restores.
    ASSERT_TRUE(ClickAt(CentreOf(maximize.location),
                        Until("maximised", [&] { return ::IsZoomed(window) != FALSE; })));
    ASSERT_TRUE(ClickAt(CentreOf(ReadPart(window, part::kStripMaximize).location),
                        Until("restored", [&] { return ::IsZoomed(window) == FALSE; })));

    // A bar's button the same way: hot and light blue under the pointer, plain again when it
    // leaves, and a real click where the reader places it presses it.
    const DrawnPart next = *wizard.Part(id::kWelcomeNext);
    const RECT nextPlace = ReadPart(next.host, next.child).location;
    const POINT inside{nextPlace.left + 3, nextPlace.top + 3};
    const COLORREF plain = PixelAt(inside);
    EXPECT_TRUE(MoveTo(CentreOf(nextPlace), Until("the next button hot and light blue", [&] {
                         const LONG state = ReadPart(next.host, next.child).state;
                         return (state & STATE_SYSTEM_HOTTRACKED) != 0 &&
                                PixelAt(inside) == RGB(0xE5, 0xF1, 0xFB);
                       })));
    EXPECT_TRUE(
        MoveTo({frame.left + 200, frame.top + 200}, Until("the next button plain again", [&] {
                 const LONG state = ReadPart(next.host, next.child).state;
                 return (state & STATE_SYSTEM_HOTTRACKED) == 0 && PixelAt(inside) == plain;
               })));
    EXPECT_TRUE(ClickAt(CentreOf(nextPlace), Until("the next page", [&] {
                          return wizard.Page() == WizardPage::ProgramFiles;
                        })));
  }

  // Maximise and restore by the default action; the button's name follows.
  ASSERT_TRUE(DoDefaultAction(window, part::kStripMaximize));
  ASSERT_TRUE(WaitUntil([&] { return ::IsZoomed(window) != FALSE; }, 5000));
  EXPECT_EQ(ReadPart(window, part::kStripMaximize).name, L"Wiederherstellen");
  ASSERT_TRUE(DoDefaultAction(window, part::kStripMaximize));
  ASSERT_TRUE(WaitUntil([&] { return ::IsZoomed(window) == FALSE; }, 5000));
  EXPECT_EQ(ReadPart(window, part::kStripMaximize).name, L"Maximieren");
  ASSERT_TRUE(DoDefaultAction(window, part::kStripClose));
  EXPECT_TRUE(wizard.WaitForExit());
}

// The default action does what a click does: it ticks a box, selects an item and presses a
// button.
TEST(ScreenReader, DefaultActionsDoWhatAClickDoes) {
  ComScope com;
  Medium medium;
  medium.AddFolder(u"SqlExpressX64");
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  const DrawnPart next = *wizard.Part(id::kWelcomeNext);
  ASSERT_TRUE(DoDefaultAction(next.host, next.child));
  ASSERT_TRUE(WaitUntil([&] { return wizard.Page() == WizardPage::ProgramFiles; }, 5000));
  ASSERT_TRUE(DoDefaultAction(wizard.Control(id::kNoProgramFiles)));
  EXPECT_TRUE(WaitUntil([&] { return wizard.Checked(id::kNoProgramFiles); }, 5000));
  const DrawnPart next2 = *wizard.Part(id::kNext2);
  ASSERT_TRUE(DoDefaultAction(next2.host, next2.child));
  ASSERT_TRUE(WaitUntil([&] { return wizard.Page() == WizardPage::SqlServer; }, 5000));
  ASSERT_TRUE(DoDefaultAction(wizard.Control(id::kVersion32)));
  EXPECT_TRUE(WaitUntil([&] { return wizard.Checked(id::kVersion32); }, 5000));
  EXPECT_FALSE(wizard.Checked(id::kVersion64));
  // The summary boxes on the start page have none.
  wizard.SetText(id::kDatabasePath, medium.Path());
  wizard.Click(id::kNext3);
  ASSERT_EQ(wizard.Page(), WizardPage::Start);
  EXPECT_FALSE(DoDefaultAction(wizard.Control(id::kProgramFiles)));
}

}  // namespace
}  // namespace kelvo::test

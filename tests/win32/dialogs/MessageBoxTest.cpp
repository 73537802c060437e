// The message box on the real API: shown on this thread, found and pressed from another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/MessageDialogs.h"
#include "support/NativeStrings.h"
#include "win32/dialogs/DialogDriver.h"
#include "win32/dialogs/MessageBoxDialog.h"
#include "win32/dialogs/Win32DialogPresenter.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

class MessageBoxTest : public testing::Test {
 protected:
  win32::Win32DialogPresenter presenter;
  test::NativeStrings strings;
  MessageDialogs dialogs{presenter, strings};

  // Shows a box of type error ("Fehler") with the buttons and lets `act` press something.
  test::DriveResult Show(std::uint16_t buttons, const std::function<void(HWND)>& act,
                         Text msg = u"Nachricht", std::int32_t help = 0) {
    return test::Drive(
        L"Fehler", [&] { return dialogs.ShowMessageDlg(msg, {}, mtError, buttons, help); }, act);
  }
};

struct PressCase {
  const wchar_t* caption;
  int code;
};

class EveryButton : public MessageBoxTest, public testing::WithParamInterface<PressCase> {};

TEST_P(EveryButton, ReturnsItsCode) {
  const auto result = Show(0x0FFF, [](HWND box) { test::ClickButton(box, GetParam().caption); });
  EXPECT_TRUE(result.closedByPerson);
  EXPECT_EQ(result.code, GetParam().code);
  EXPECT_THAT(
      result.seen.buttons,
      ElementsAre(L"&Ja", L"&Nein", L"OK", L"Abbrechen", L"&Abbrechen", L"&Wiederholen",
                  L"&Ignorieren", L"&Alle", L"&Alle Nein", L"A&lle Ja", L"&Hilfe", L"&Schließen"));
  EXPECT_EQ(result.seen.defaultButton, L"OK");
  EXPECT_EQ(result.seen.focused, L"OK");
}

INSTANTIATE_TEST_SUITE_P(Table, EveryButton,
                         testing::Values(PressCase{L"&Ja", 6}, PressCase{L"&Nein", 7},
                                         PressCase{L"OK", 1}, PressCase{L"Abbrechen", 2},
                                         PressCase{L"&Abbrechen", 3}, PressCase{L"&Wiederholen", 4},
                                         PressCase{L"&Ignorieren", 5}, PressCase{L"&Alle", 8},
                                         PressCase{L"&Alle Nein", 9}, PressCase{L"A&lle Ja", 10},
                                         PressCase{L"&Schließen", 11}));

// A key or close request is posted first, then a click on a button that must stay: the code
// tells which of the two ended the box.
struct KeyCase {
  const char* name;
  std::uint16_t buttons;
  std::function<void(HWND)> attempt;
  const wchar_t* fallback;  // clicked after the attempt
  int code;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class Keys : public MessageBoxTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, EndTheBoxAsTheRulesSay) {
  const auto result = Show(GetParam().buttons, [](HWND box) {
    GetParam().attempt(box);
    test::ClickButton(box, GetParam().fallback);
  });
  EXPECT_TRUE(result.closedByPerson);
  EXPECT_EQ(result.code, GetParam().code);
}

void Enter(HWND box) {
  test::PressKey(box, VK_RETURN);
}
void Escape(HWND box) {
  test::PressKey(box, VK_ESCAPE);
}
void Close(HWND box) {
  ::PostMessageW(box, WM_CLOSE, 0, 0);
}
void AltF4(HWND box) {
  ::PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    testing::Values(
        KeyCase{"EnterOnOK", mbOK | mbCancel, Enter, L"Abbrechen", 1},
        KeyCase{"EnterOnYes", mbYes | mbNo, Enter, L"&Nein", 6},
        KeyCase{"EscapeIsCancel", mbYes | mbNo | mbCancel, Escape, L"&Ja", 2},
        KeyCase{"EscapeIsNo", mbYes | mbNo, Escape, L"&Ja", 7},
        KeyCase{"EscapeIsOK", mbOK | mbAbort, Escape, L"&Abbrechen", 1},
        KeyCase{"EscapeDoesNothing", mbAbort | mbRetry | mbIgnore, Escape, L"&Ignorieren", 5},
        KeyCase{"CloseIsNo", mbYes | mbNo, Close, L"&Ja", 7},
        KeyCase{"AltF4IsCancel", mbOK | mbCancel, AltF4, L"OK", 2},
        KeyCase{"CloseDoesNothing", mbAbort | mbRetry | mbIgnore, Close, L"&Wiederholen", 4}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MessageBoxTest, HelpCallsTheHandlerAndStaysOpen) {
  std::vector<int> helped;
  presenter.SetHelpHandler([&](int context) { helped.push_back(context); });
  const auto result = Show(
      mbOK | mbHelp,
      [](HWND box) {
        test::ClickButton(box, L"&Hilfe");
        test::ClickButton(box, L"OK");
      },
      u"m", 77);
  EXPECT_EQ(result.code, 1);
  EXPECT_THAT(helped, ElementsAre(77));
}

TEST_F(MessageBoxTest, ShowsTextIconAndCaptionAsControls) {
  HICON icon = nullptr;
  const auto result = Show(
      mbOK,
      [&](HWND box) {
        icon = reinterpret_cast<HICON>(
            ::SendDlgItemMessageW(box, win32::kMessageIconId, STM_GETICON, 0, 0));
        test::ClickButton(box, L"OK");
      },
      u"Zeile 1[LF]Zeile & 2");
  ASSERT_TRUE(result.seen.found);
  EXPECT_TRUE(test::HasVisibleText(result.seen, L"Zeile 1\r\nZeile & 2"));
  EXPECT_EQ(icon, ::LoadIconW(nullptr, IDI_ERROR));
}

TEST_F(MessageBoxTest, PlainMessageHasTheApplicationTitleAndNoIcon) {
  const auto result = test::Drive(
      L"Kelvo-Installation",
      [&] {
        dialogs.ShowMessage(u"Fehler 2[LF]");
        return 0;
      },
      [](HWND box) {
        EXPECT_EQ(::GetDlgItem(box, win32::kMessageIconId), nullptr);
        test::PressKey(box, VK_RETURN);
      });
  EXPECT_TRUE(result.closedByPerson);
  EXPECT_TRUE(test::HasVisibleText(result.seen, L"Fehler 2[LF]"));
  EXPECT_THAT(result.seen.buttons, ElementsAre(L"OK"));
}

// A long text wraps within two thirds of the screen; every control lies inside the box, the
// buttons side by side without overlapping, and the box sits in the middle of the screen.
TEST_F(MessageBoxTest, LongTextWrapsAndTheBoxIsCentred) {
  Text msg;
  for (int i = 0; i < 60; ++i) msg += u"Datenbank-Verzeichnis ";
  RECT text{};
  std::vector<RECT> buttons;
  RECT client{};
  const auto result = Show(
      mbYes | mbNo | mbCancel,
      [&](HWND box) {
        ::GetClientRect(box, &client);
        ::MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&client), 2);
        ::GetWindowRect(::GetDlgItem(box, win32::kMessageTextId), &text);
        for (int id : {6, 7, 2}) {
          RECT r{};
          ::GetWindowRect(::GetDlgItem(box, id), &r);
          buttons.push_back(r);
        }
        test::ClickButton(box, L"Abbrechen");
      },
      msg);
  EXPECT_EQ(result.code, 2);

  HMONITOR monitor = ::MonitorFromRect(&result.seen.frame, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  ::GetMonitorInfoW(monitor, &info);
  const RECT& work = info.rcWork;
  const RECT& frame = result.seen.frame;
  EXPECT_LE(frame.right - frame.left, (work.right - work.left) * 2 / 3 + 40);
  EXPECT_NEAR((frame.left + frame.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, (work.top + work.bottom) / 2, 1);

  HDC dc = ::GetDC(nullptr);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  ::ReleaseDC(nullptr, dc);
  EXPECT_GT(text.bottom - text.top, 2 * metrics.tmHeight) << "the text did not wrap";
  for (const RECT& r : {text, buttons[0], buttons[1], buttons[2]}) {
    EXPECT_GE(r.left, client.left);
    EXPECT_LE(r.right, client.right);
    EXPECT_GE(r.top, client.top);
    EXPECT_LE(r.bottom, client.bottom);
  }
  EXPECT_LE(text.bottom, buttons[0].top);
  EXPECT_LE(buttons[0].right, buttons[1].left);
  EXPECT_LE(buttons[1].right, buttons[2].left);
}

}  // namespace
}  // namespace kelvo

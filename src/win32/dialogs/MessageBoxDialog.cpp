#include "win32/dialogs/MessageBoxDialog.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ProgramError.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/WindowProcedure.h"
#include "win32/dialogs/DialogMetrics.h"
#include "win32/dialogs/DialogPlacement.h"
#include "win32/dialogs/DialogProcedure.h"
#include "win32/dialogs/DialogTemplate.h"

namespace kelvo::win32 {

namespace {

// Layout measures in dialog units, so they follow the font and with it the DPI.
constexpr int kMarginDlu = 8;
constexpr int kIconGapDlu = 8;
constexpr int kButtonGapDlu = 4;
constexpr int kButtonHeightDlu = 14;
constexpr int kButtonMinWidthDlu = 50;
constexpr int kButtonPaddingDlu = 8;
constexpr int kTextButtonsGapDlu = 10;

struct BoxState {
  const MessageBoxSpec& shown;
  const std::function<void(int)>& help;
  HWND owner;
};

// Sizes every control to its text, then the box to its controls, and centres it.
void Layout(HWND dialog, const BoxState& state) {
  HWND textWindow = ::GetDlgItem(dialog, kMessageTextId);
  HWND iconWindow = ::GetDlgItem(dialog, kMessageIconId);
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(dialog, WM_GETFONT, 0, 0));

  const RECT work = DialogWorkArea(state.owner, dialog);

  const int margin = DluX(dialog, kMarginDlu);
  const int marginY = DluY(dialog, kMarginDlu);
  const int iconSize = iconWindow != nullptr ? ::GetSystemMetrics(SM_CXICON) : 0;
  const int iconSpace = iconWindow != nullptr ? iconSize + DluX(dialog, kIconGapDlu) : 0;
  const int maxTextWidth =
      std::max(1, static_cast<int>(work.right - work.left) * 2 / 3 - 2 * margin - iconSpace);

  HDC dc = ::GetDC(dialog);
  const SIZE textSize = MeasureText(dc, font, state.shown.text, maxTextWidth,
                                    DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | DT_EDITCONTROL);
  std::vector<int> buttonWidths;
  for (const auto& button : state.shown.buttons) {
    const int width = MeasureText(dc, font, button.caption, 0, DT_SINGLELINE).cx +
                      2 * DluX(dialog, kButtonPaddingDlu);
    buttonWidths.push_back(std::max(width, DluX(dialog, kButtonMinWidthDlu)));
  }
  ::ReleaseDC(dialog, dc);

  const int buttonGap = DluX(dialog, kButtonGapDlu);
  const int buttonHeight = DluY(dialog, kButtonHeightDlu);
  int rowWidth = 0;
  for (const int width : buttonWidths) rowWidth += width;
  if (!buttonWidths.empty()) rowWidth += buttonGap * static_cast<int>(buttonWidths.size() - 1);

  const int contentWidth = iconSpace + textSize.cx;
  const int contentHeight = std::max<int>(iconSize, textSize.cy);
  const int clientWidth = std::max(contentWidth, rowWidth) + 2 * margin;
  const int rowTop = marginY + contentHeight + DluY(dialog, kTextButtonsGapDlu);
  const int clientHeight = rowTop + buttonHeight + marginY;

  if (iconWindow != nullptr) ::MoveWindow(iconWindow, margin, marginY, iconSize, iconSize, FALSE);
  // Centre a single line beside the icon, as a reader expects.
  const int textTop = marginY + (contentHeight - textSize.cy) / 2;
  ::MoveWindow(textWindow, margin + iconSpace, textTop, textSize.cx, textSize.cy, FALSE);

  int x = (clientWidth - rowWidth) / 2;
  for (std::size_t i = 0; i < state.shown.buttons.size(); ++i) {
    ::MoveWindow(::GetDlgItem(dialog, state.shown.buttons[i].id), x, rowTop, buttonWidths[i],
                 buttonHeight, FALSE);
    x += buttonWidths[i] + buttonGap;
  }

  RECT frame{0, 0, clientWidth, clientHeight};
  ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
  ::SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CentreDialog(dialog, state.owner);
}

bool HasButton(const MessageBoxSpec& shown, int id) {
  return std::any_of(shown.buttons.begin(), shown.buttons.end(),
                     [id](const DialogButton& b) { return b.id == id; });
}

void OnInit(HWND dialog, const BoxState& state) {
  if (const wchar_t* icon = SystemIcon(state.shown.icon)) {
    ::SendDlgItemMessageW(dialog, kMessageIconId, STM_SETICON,
                          reinterpret_cast<WPARAM>(::LoadIconW(nullptr, icon)), 0);
  }
  if (state.shown.escapeId == 0) {
    // Nothing answers Escape, so the close box offers nothing either.
    ::EnableMenuItem(::GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  }
  Layout(dialog, state);
  FocusDefaultButton(dialog, state.shown.defaultId, state.shown.buttons);
}

// Escape and the close box arrive as IDCANCEL; they press the Escape button, if there is one.
// A command for an id the box does not have (IDOK from Enter without a default) is ignored.
void OnCommand(HWND dialog, const BoxState& state, int id) {
  const bool fromEscape = id == IDCANCEL && !HasButton(state.shown, IDCANCEL);
  if (fromEscape) id = state.shown.escapeId;
  if (id == 0 || !HasButton(state.shown, id)) return;
  if (id == kHelpButtonId) {
    state.help(state.shown.helpContext);
    return;
  }
  ::EndDialog(dialog, id);
}

}  // namespace

int RunMessageBox(HWND owner, const MessageBoxSpec& shown,
                  const std::function<void(int helpContext)>& help) {
  DialogTemplate form(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WideView(shown.caption),
                      MessageFont());
  if (shown.icon != DialogIcon::None) form.AddControl(kStaticClass, SS_ICON, kMessageIconId, L"");
  form.AddControl(kStaticClass, SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, kMessageTextId,
                  WideView(shown.text));
  bool first = true;
  for (const auto& button : shown.buttons) {
    DWORD style = WS_TABSTOP | (button.id == shown.defaultId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    if (first) style |= WS_GROUP;
    first = false;
    form.AddControl(kButtonClass, style, button.id, WideView(button.caption));
  }

  BoxState state{shown, help, owner};
  const INT_PTR result = ::DialogBoxIndirectParamW(
      ::GetModuleHandleW(nullptr), form.get(), owner,
      DialogProcedure<const BoxState, OnInit, OnCommand>, reinterpret_cast<LPARAM>(&state));
  if (result <= 0) throw ProgramError("The message box could not be shown");
  return static_cast<int>(result);
}

}  // namespace kelvo::win32

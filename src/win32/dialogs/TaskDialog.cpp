#include "win32/dialogs/TaskDialog.h"

#include <algorithm>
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
constexpr int kParagraphGapDlu = 6;
constexpr int kTextButtonsGapDlu = 10;
constexpr int kButtonGapDlu = 4;
constexpr int kButtonHeightDlu = 14;
constexpr int kButtonMinWidthDlu = 50;
constexpr int kButtonPaddingDlu = 8;
// Lines of text between these widths read well; the buttons may make the dialog wider.
constexpr int kMinTextWidthDlu = 180;
constexpr int kMaxTextWidthDlu = 300;
// The main instruction stands out as in the system's task dialog: a third larger.
constexpr int kInstructionPercent = 133;

constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | DT_EDITCONTROL;
constexpr DWORD kTextStyle = SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL;

struct TaskState {
  const TaskDialogSpec& shown;
  HWND owner;
  UniqueFont instructionFont;
  bool expanded = false;
};

bool HasButton(const TaskDialogSpec& shown, int id) {
  return std::any_of(shown.buttons.begin(), shown.buttons.end(),
                     [id](const DialogButton& b) { return b.id == id; });
}

UniqueFont LargerFont(HFONT font) {
  LOGFONTW logFont{};
  ::GetObjectW(font, sizeof(logFont), &logFont);
  logFont.lfHeight = ::MulDiv(logFont.lfHeight, kInstructionPercent, 100);
  return UniqueFont(::CreateFontIndirectW(&logFont));
}

HFONT FontOf(HWND window) {
  return reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
}

// The texts above the buttons, in their order; hidden ones (the collapsed details) left out.
std::vector<HWND> ShownTexts(HWND dialog, const TaskState& state) {
  std::vector<HWND> texts;
  for (const int id : {kTaskInstructionId, kTaskContentId, kTaskDetailsId}) {
    const HWND text = ::GetDlgItem(dialog, id);
    if (text == nullptr || (id == kTaskDetailsId && !state.expanded)) continue;
    texts.push_back(text);
  }
  return texts;
}

// Sizes every control to its text, the buttons in one row where it fits and one below the
// other where it does not, then the dialog to its controls, and centres it.
void Layout(HWND dialog, const TaskState& state) {
  const HWND icon = ::GetDlgItem(dialog, kTaskIconId);
  const HWND expander = ::GetDlgItem(dialog, kTaskExpanderId);
  const HWND footer = ::GetDlgItem(dialog, kTaskFooterId);
  const HFONT font = FontOf(dialog);
  const RECT work = DialogWorkArea(state.owner, dialog);

  const int margin = DluX(dialog, kMarginDlu);
  const int marginY = DluY(dialog, kMarginDlu);
  const int gapY = DluY(dialog, kParagraphGapDlu);
  const int buttonGap = DluX(dialog, kButtonGapDlu);
  const int buttonHeight = DluY(dialog, kButtonHeightDlu);
  const int iconSize = icon != nullptr ? ::GetSystemMetrics(SM_CXICON) : 0;
  const int iconSpace = icon != nullptr ? iconSize + DluX(dialog, kIconGapDlu) : 0;
  const int maxRow = std::max(1, static_cast<int>(work.right - work.left) * 2 / 3 - 2 * margin);
  const int maxText = std::max(1, std::min(maxRow - iconSpace, DluX(dialog, kMaxTextWidthDlu)));

  HDC dc = ::GetDC(dialog);
  const auto buttonWidth = [&](const Text& caption) {
    return std::max<int>(
        MeasureText(dc, font, caption, 0, DT_SINGLELINE).cx + 2 * DluX(dialog, kButtonPaddingDlu),
        DluX(dialog, kButtonMinWidthDlu));
  };
  std::vector<int> widths;
  int rowWidth = 0;
  int widest = 0;
  for (const DialogButton& button : state.shown.buttons) {
    widths.push_back(buttonWidth(button.caption));
    rowWidth += widths.back() + (widths.size() > 1 ? buttonGap : 0);
    widest = std::max(widest, widths.back());
  }
  const int expanderWidth = expander != nullptr ? std::max(buttonWidth(state.shown.showDetails),
                                                           buttonWidth(state.shown.hideDetails))
                                                : 0;
  if (expander != nullptr) rowWidth += expanderWidth + buttonGap;
  const bool oneRow = rowWidth <= maxRow;

  int textWidth = std::min(DluX(dialog, kMinTextWidthDlu), maxText);
  const std::vector<HWND> texts = ShownTexts(dialog, state);
  for (const HWND text : texts) {
    textWidth = std::max<int>(
        textWidth, MeasureText(dc, FontOf(text), WindowText(text), maxText, kTextFormat).cx);
  }
  const int clientWidth =
      std::max(iconSpace + textWidth, oneRow ? rowWidth : std::max(widest, expanderWidth)) +
      2 * margin;
  const int columnWidth = clientWidth - 2 * margin - iconSpace;

  int y = marginY;
  for (const HWND text : texts) {
    const int height = MeasureText(dc, FontOf(text), WindowText(text), columnWidth, kTextFormat).cy;
    ::MoveWindow(text, margin + iconSpace, y, columnWidth, height, FALSE);
    y += height + gapY;
  }
  if (!texts.empty()) y -= gapY;
  if (icon != nullptr) ::MoveWindow(icon, margin, marginY, iconSize, iconSize, FALSE);
  y = std::max(y, marginY + iconSize) + DluY(dialog, kTextButtonsGapDlu);

  if (expander != nullptr) {
    ::MoveWindow(expander, margin, y, expanderWidth, buttonHeight, FALSE);
    if (!oneRow) y += buttonHeight + gapY;
  }
  int x = clientWidth - margin -
          (oneRow ? rowWidth - (expander != nullptr ? expanderWidth + buttonGap : 0) : widest);
  for (std::size_t i = 0; i < state.shown.buttons.size(); ++i) {
    const HWND button = ::GetDlgItem(dialog, state.shown.buttons[i].id);
    if (oneRow) {
      ::MoveWindow(button, x, y, widths[i], buttonHeight, FALSE);
      x += widths[i] + buttonGap;
    } else {
      ::MoveWindow(button, x, y, widest, buttonHeight, FALSE);
      y += buttonHeight + gapY;
    }
  }
  y += oneRow ? buttonHeight : -gapY;
  if (footer != nullptr) {
    const int height =
        MeasureText(dc, font, WindowText(footer), clientWidth - 2 * margin, kTextFormat).cy;
    y += gapY;
    ::MoveWindow(footer, margin, y, clientWidth - 2 * margin, height, FALSE);
    y += height;
  }
  ::ReleaseDC(dialog, dc);

  RECT frame{0, 0, clientWidth, y + marginY};
  ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
  ::SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CentreDialog(dialog, state.owner);
  ::InvalidateRect(dialog, nullptr, TRUE);
}

void OnInit(HWND dialog, TaskState& state) {
  if (const wchar_t* icon = SystemIcon(state.shown.icon)) {
    ::SendDlgItemMessageW(dialog, kTaskIconId, STM_SETICON,
                          reinterpret_cast<WPARAM>(::LoadIconW(nullptr, icon)), 0);
  }
  if (const HWND instruction = ::GetDlgItem(dialog, kTaskInstructionId)) {
    state.instructionFont = LargerFont(FontOf(dialog));
    ::SendMessageW(instruction, WM_SETFONT, reinterpret_cast<WPARAM>(state.instructionFont.get()),
                   FALSE);
  }
  if (const HWND details = ::GetDlgItem(dialog, kTaskDetailsId)) ::ShowWindow(details, SW_HIDE);
  if (!state.shown.cancellable) {
    // Nothing but its own buttons ends it, so the close box offers nothing either.
    ::EnableMenuItem(::GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  }
  Layout(dialog, state);
  FocusDefaultButton(dialog, state.shown.defaultId, state.shown.buttons);
}

void ToggleDetails(HWND dialog, TaskState& state) {
  state.expanded = !state.expanded;
  ::SetDlgItemTextW(dialog, kTaskExpanderId,
                    Wide(state.expanded ? state.shown.hideDetails : state.shown.showDetails));
  ::ShowWindow(::GetDlgItem(dialog, kTaskDetailsId), state.expanded ? SW_SHOWNA : SW_HIDE);
  Layout(dialog, state);
}

// Escape, Alt+F4 and the close box arrive as IDCANCEL: they end a cancellable dialog with 2 and
// do nothing to any other. A command for an id the dialog does not have is ignored.
void OnCommand(HWND dialog, TaskState& state, int id) {
  if (id == kTaskExpanderId) {
    ToggleDetails(dialog, state);
    return;
  }
  if (id == IDCANCEL && !HasButton(state.shown, IDCANCEL)) {
    if (state.shown.cancellable) ::EndDialog(dialog, IDCANCEL);
    return;
  }
  if (HasButton(state.shown, id)) ::EndDialog(dialog, id);
}

}  // namespace

int RunTaskDialog(HWND owner, const TaskDialogSpec& shown) {
  DialogTemplate form(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WideView(shown.title),
                      MessageFont());
  if (shown.icon != DialogIcon::None) form.AddControl(kStaticClass, SS_ICON, kTaskIconId, L"");
  if (!shown.instruction.empty()) {
    form.AddControl(kStaticClass, kTextStyle, kTaskInstructionId, WideView(shown.instruction));
  }
  if (!shown.content.empty()) {
    form.AddControl(kStaticClass, kTextStyle, kTaskContentId, WideView(shown.content));
  }
  if (!shown.expandedText.empty()) {
    form.AddControl(kStaticClass, kTextStyle, kTaskDetailsId, WideView(shown.expandedText));
    // A toggle, not one of the answers: it opens and closes the details.
    form.AddControl(kButtonClass, BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP | WS_GROUP,
                    kTaskExpanderId, WideView(shown.showDetails));
  }
  bool first = true;
  for (const DialogButton& button : shown.buttons) {
    DWORD style = WS_TABSTOP | (button.id == shown.defaultId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    if (first) style |= WS_GROUP;
    first = false;
    form.AddControl(kButtonClass, style, button.id, WideView(button.caption));
  }
  if (!shown.footer.empty()) {
    form.AddControl(kStaticClass, kTextStyle, kTaskFooterId, WideView(shown.footer));
  }

  TaskState state{shown, owner, {}};
  const INT_PTR result = ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), form.get(), owner,
                                                   DialogProcedure<TaskState, OnInit, OnCommand>,
                                                   reinterpret_cast<LPARAM>(&state));
  if (result <= 0) throw ProgramError("The task dialog could not be shown");
  return static_cast<int>(result);
}

}  // namespace kelvo::win32

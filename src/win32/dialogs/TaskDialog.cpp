#include "win32/dialogs/TaskDialog.h"

#include <commctrl.h>

#include <vector>

#include "platform/ProgramError.h"
#include "win32/WideText.h"
#include "win32/WindowProcedure.h"
#include "win32/platform/ShellFunctions.h"
#include "win32/platform/SystemFunction.h"

namespace kelvo::win32 {

namespace {

// Looked up at run time: version 5 of comctl32 lacks it, and a program whose manifest does not
// ask for version 6 would otherwise fail to start at all. The loaded comctl32 is the one the
// active activation context selects.
decltype(::TaskDialogIndirect)* TaskDialogEntry() {
  static const auto function =
      SystemFunction<decltype(::TaskDialogIndirect)>(L"comctl32.dll", "TaskDialogIndirect");
  if (function == nullptr) throw ProgramError("TaskDialogIndirect is not available");
  return function;
}

HRESULT CALLBACK OnNotify(HWND window, UINT notification, WPARAM, LPARAM lParam,
                          LONG_PTR) noexcept {
  if (notification == TDN_HYPERLINK_CLICKED) {
    Guarded(window, [&] {
      shell::Open(window, reinterpret_cast<const wchar_t*>(lParam), SW_SHOWNORMAL);
      return true;
    });
  }
  return S_OK;
}

void SetIcon(TASKDIALOGCONFIG& config, DialogIcon icon) {
  switch (icon) {
    case DialogIcon::Warning:
      config.pszMainIcon = TD_WARNING_ICON;
      break;
    case DialogIcon::Error:
      config.pszMainIcon = TD_ERROR_ICON;
      break;
    case DialogIcon::Information:
      config.pszMainIcon = TD_INFORMATION_ICON;
      break;
    case DialogIcon::Shield:
      config.pszMainIcon = TD_SHIELD_ICON;
      break;
    case DialogIcon::Question:
      // The task dialog has no question icon of its own; the system's shared icon needs no
      // release.
      config.dwFlags |= TDF_USE_HICON_MAIN;
      config.hMainIcon = ::LoadIconW(nullptr, IDI_QUESTION);
      break;
    case DialogIcon::None:
      break;
  }
}

}  // namespace

int RunTaskDialog(HWND owner, const TaskDialogSpec& shown) {
  std::vector<TASKDIALOG_BUTTON> buttons;
  buttons.reserve(shown.buttons.size());
  for (const auto& button : shown.buttons) buttons.push_back({button.id, Wide(button.caption)});

  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hwndParent = owner;
  config.hInstance = ::GetModuleHandleW(nullptr);
  // No TDF_POSITION_RELATIVE_TO_WINDOW: the dialog is centred on the owner's monitor. Without
  // TDF_ALLOW_DIALOG_CANCELLATION there is no close box, and Escape and Alt+F4 do nothing.
  if (shown.hyperlinks) config.dwFlags |= TDF_ENABLE_HYPERLINKS;
  if (shown.cancellable) config.dwFlags |= TDF_ALLOW_DIALOG_CANCELLATION;
  config.pszWindowTitle = Wide(shown.title);
  config.pszMainInstruction = WideOrNull(shown.instruction);
  config.pszContent = WideOrNull(shown.content);
  if (!shown.expandedText.empty()) {
    config.pszExpandedInformation = Wide(shown.expandedText);
    config.pszCollapsedControlText = WideOrNull(shown.showDetails);
    config.pszExpandedControlText = WideOrNull(shown.hideDetails);
  }
  config.pszFooter = WideOrNull(shown.footer);
  SetIcon(config, shown.icon);
  config.pButtons = buttons.data();
  config.cButtons = static_cast<UINT>(buttons.size());
  // With 0 the API makes the first button the default: a task dialog always has one.
  config.nDefaultButton = shown.defaultId;
  config.pfCallback = OnNotify;

  int pressed = 0;
  const HRESULT result = TaskDialogEntry()(&config, &pressed, nullptr, nullptr);
  if (FAILED(result)) throw ProgramError("TaskDialogIndirect failed");
  return pressed;
}

}  // namespace kelvo::win32

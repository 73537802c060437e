// The wizard window and the operator's keyboard: tab order, focus, access letters, the keys that
// press the bar buttons, and the names of the system controls for screen readers.
#include <algorithm>

#include "win32/window/MainWindow.h"
#include "wizard/HtmlText.h"
#include "wizard/PageKeys.h"

namespace kelvo::win32 {

HWND MainWindow::WindowOf(const ControlDefinition& control) const {
  if (control.kind == ControlKind::ComboBox) return languageBox_;
  return byName_.at(control.name)->hwnd();
}

void MainWindow::NameSystemControls() {
  const auto labelText = [this](std::string_view label) {
    return [this, label] { return HtmlPlainText(form_.Control(label).caption); };
  };
  const struct {
    HWND window;
    LONG role;
    std::string_view label;
  } named[] = {{pathField_->Field(), ROLE_SYSTEM_TEXT, "LMDHTMLLabel10"},
               {languageBox_, ROLE_SYSTEM_COMBOBOX, "Label1"},
               {::GetWindow(languageBox_, GW_CHILD), ROLE_SYSTEM_TEXT, "Label1"}};
  for (const auto& entry : named) {
    if (entry.window == nullptr) continue;
    namedSystemControls_.push_back(
        std::make_unique<NamedSystemControl>(entry.window, entry.role, labelText(entry.label)));
  }
}

void MainWindow::ArrangeTabOrder() {
  std::vector<const ControlDefinition*> ordered;
  for (const auto& control : form_.Definition().controls) {
    if (control.tabOrder >= 0) ordered.push_back(&control);
  }
  // The last one moved to the top comes first: the highest tab order goes up first.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto* a, const auto* b) { return a->tabOrder > b->tabOrder; });
  for (const auto* control : ordered) {
    ::SetWindowPos(WindowOf(*control), HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

HWND MainWindow::FirstTabStop() const {
  const HWND first = ::GetNextDlgTabItem(window_, nullptr, FALSE);
  return first != nullptr && ::IsChild(window_, first) ? first : window_;
}

void MainWindow::FocusFirstTabStop() {
  const HWND first = FirstTabStop();
  if (::IsWindowVisible(window_) && ::GetActiveWindow() == window_) {
    ::SetFocus(first);
  } else {
    focusOnActivate_ = first;
  }
}

void MainWindow::AssignAccessKeys() {
  accessKeys_.clear();
  for (int page = 0; page < 5; ++page) {
    const auto buttons = BarButtonsOf(form_.Definition(), PageControlName(page));
    std::vector<Text> captions;
    for (const auto* button : buttons) captions.push_back(form_.Control(button->name).caption);
    const std::vector<char16_t> keys = AccessKeys(captions);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      buttons_.at(buttons[i]->name)->SetAccessKey(keys[i], cuesShown_);
      if (keys[i] != 0 && page == static_cast<int>(activePage_)) {
        accessKeys_[keys[i]] = buttons[i]->name;
      }
    }
  }
}

void MainWindow::ShowKeyboardCues() {
  if (cuesShown_) return;
  cuesShown_ = true;
  AssignAccessKeys();
}

bool MainWindow::AcceptsOperatorInput() const {
  return window_ != nullptr && ::IsWindowEnabled(window_) && wizard_ != nullptr && !wizard_->Busy();
}

bool MainWindow::FilterKey(const MSG& message) {
  if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
  if (message.message != WM_SYSKEYDOWN) return false;
  // The system's rule: Alt shows the keyboard cues.
  ShowKeyboardCues();
  if (message.wParam == VK_MENU) return false;
  const auto found = accessKeys_.find(static_cast<char16_t>(message.wParam));
  if (found == accessKeys_.end()) return false;
  PressBarButton(found->second);
  return true;
}

void MainWindow::PressDialogKey(bool enter) {
  const std::string_view page = PageControlName(static_cast<int>(activePage_));
  PressBarButton(enter ? ForwardButtonOf(form_.Definition(), page)
                       : CancelButtonOf(form_.Definition(), page));
}

void MainWindow::PressBarButton(std::string_view name) {
  if (!AcceptsOperatorInput() || name.empty()) return;
  RunHandler(ClickHandlerFor(name));
}

}  // namespace kelvo::win32

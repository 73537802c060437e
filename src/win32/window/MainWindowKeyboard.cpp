// The wizard window and the operator's keyboard: tab order, focus, access letters and the keys
// that press the bar buttons and the links.
#include "platform/StableSort.h"
#include "win32/window/MainWindow.h"
#include "wizard/handlers/PageKeys.h"

namespace kelvo::win32 {

void MainWindow::ArrangeTabOrder(std::string_view page) const {
  const auto& definition = form_.Definition();
  std::vector<const ControlDefinition*> ordered;
  for (const auto& control : definition.controls) {
    if (control.tabOrder >= 0 && definition.PageOf(control.name) == page)
      ordered.push_back(&control);
  }
  // The last one moved to the top comes first: the highest tab order goes up first.
  StableSort(ordered, [](const auto* a, const auto* b) { return a->tabOrder > b->tabOrder; });
  for (const auto* control : ordered) {
    ::SetWindowPos(controls_.at(control->name)->Window(), HWND_TOP, 0, 0, 0, 0,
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

void MainWindow::BindPageButtons() {
  const auto& definition = form_.Definition();
  const std::string_view page = shownPage_;
  const auto button = [this](std::string_view name) {
    return name.empty() ? nullptr : &Get<BarButton>(name);
  };
  pageButtons_ = {};
  for (const auto* keyed : AccessKeyControlsOf(definition, page))
    pageButtons_.accessKeyed.push_back(controls_.at(keyed->name).get());
  pageButtons_.forward = button(ForwardButtonOf(definition, page));
  pageButtons_.cancel = button(CancelButtonOf(definition, page));
  AssignAccessKeys();
}

void MainWindow::AssignAccessKeys() {
  // The shown page's controls only: another page's take theirs when it is shown.
  accessKeys_.clear();
  std::vector<Text> captions;
  for (const FormControl* keyed : pageButtons_.accessKeyed) {
    const ControlDefinition& definition = keyed->Definition();
    captions.push_back(AccessKeySource(definition, form_.Control(definition.name).caption));
  }
  const std::vector<char16_t> keys = AccessKeys(captions);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    pageButtons_.accessKeyed[i]->SetAccessKey(keys[i], cuesShown_);
    if (keys[i] != 0) accessKeys_[keys[i]] = pageButtons_.accessKeyed[i];
  }
}

void MainWindow::ShowKeyboardCues() {
  if (cuesShown_) return;
  cuesShown_ = true;
  AssignAccessKeys();
}

bool MainWindow::AcceptsOperatorInput() const {
  return window_ != nullptr && ::IsWindowEnabled(window_) && wizard_ != nullptr &&
         wizard_->AcceptsOperatorInput();
}

bool MainWindow::FilterKey(const MSG& message) {
  if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
  if (message.message != WM_SYSKEYDOWN) return false;
  // The system's rule: Alt shows the keyboard cues.
  ShowKeyboardCues();
  if (message.wParam == VK_MENU) return false;
  const auto found = accessKeys_.find(static_cast<char16_t>(message.wParam));
  if (found == accessKeys_.end()) return false;
  if (AcceptsOperatorInput()) found->second->Press();
  return true;
}

void MainWindow::PressDialogKey(bool enter) {
  BarButton* button = enter ? pageButtons_.forward : pageButtons_.cancel;
  if (button != nullptr && AcceptsOperatorInput()) button->Press();
}

}  // namespace kelvo::win32

// The wizard window as the portable wizard sees it: what its handlers read and write.
#include <algorithm>

#include "win32/form/CheckBoxControl.h"
#include "win32/form/LanguageBox.h"
#include "win32/form/PathControl.h"
#include "win32/form/VersionGroup.h"
#include "win32/form/WaitPanel.h"
#include "win32/window/MainWindow.h"
#include "wizard/handlers/RunControls.h"

namespace kelvo::win32 {

std::string_view OnlyOfKind(const FormDefinition& definition, ControlKind kind) {
  const auto found = std::find_if(definition.controls.begin(), definition.controls.end(),
                                  [kind](const auto& control) { return control.kind == kind; });
  return found == definition.controls.end() ? std::string_view() : found->name;
}

void MainWindow::ShowPage(Page page) {
  const std::vector<std::string_view> pages = form_.Definition().Pages();
  const std::string_view shown = pages.at(static_cast<std::size_t>(page));
  BuildPage(shown);
  shownPage_ = shown;
  for (const std::string_view name : pages) {
    if (const HWND window = controls_.at(name)->Window(); window != nullptr)
      ::ShowWindow(window, name == shown ? SW_SHOW : SW_HIDE);
  }
  BindPageButtons();
  // The page's first input takes the keyboard; none stays in a page no longer shown.
  FocusFirstTabStop();
}

bool MainWindow::Checked(CheckBox box) const {
  return Get<CheckBoxControl>(CheckBoxControlName(box)).Checked();
}

void MainWindow::SetChecked(CheckBox box, bool checked) {
  Get<CheckBoxControl>(CheckBoxControlName(box)).SetChecked(checked);
}

int MainWindow::ServerVersion() const {
  return One<VersionGroup>().ItemIndex();
}

void MainWindow::SetServerVersion(int index) {
  One<VersionGroup>().SetItemIndex(index);
}

void MainWindow::EnableServerVersion(int index, bool enabled) {
  One<VersionGroup>().EnableItem(index, enabled);
}

Text MainWindow::DatabasePath() const {
  return One<PathControl>().Value();
}

void MainWindow::SetDatabasePath(const Text& path) {
  One<PathControl>().SetValue(path);
}

void MainWindow::FocusDatabasePath() {
  One<PathControl>().Focus();
}

Text MainWindow::LanguageText() const {
  return One<LanguageBox>().Value();
}

void MainWindow::SetLanguageText(const Text& text) {
  One<LanguageBox>().SetValue(text);
}

void MainWindow::SetWaitPanelVisible(bool visible) {
  // Hiding it does not make its page: the page makes it hidden.
  const std::string_view name = OnlyOfKind(form_.Definition(), WaitPanel::kKind);
  (visible ? Get<WaitPanel>(name) : dynamic_cast<WaitPanel&>(*controls_.at(name)))
      .SetVisible(visible);
  taskbar_.SetBusy(application_.Handle(), visible);
  if (!visible) ::KillTimer(window_, kElapsedTimerId);
}

void MainWindow::ShowRunStep(const Text& step, const Text& elapsedPattern) {
  One<WaitPanel>().ShowStep(step, elapsedPattern);
  ::SetTimer(window_, kElapsedTimerId, 1000, nullptr);
}

void MainWindow::ShowFinishedReport(const FinishedReport& report) {
  BuildPage(form_.Definition().finishedNote.parent);
  finishedReport_->Show(report);
}

void MainWindow::SetRunControlsEnabled(bool enabled) {
  for (const std::string_view name : GreyedDuringRun(form_.Definition(), shownPage_)) {
    controls_.at(name)->SetEnabled(enabled);
  }
  strip_->SetRunning(!enabled);
}

void MainWindow::SetScreenCursor(ScreenCursor cursor) {
  application_.SetScreenCursor(cursor);
}

void MainWindow::ProcessMessages() {
  application_.ProcessMessages(wizard_ != nullptr && !wizard_->AcceptsOperatorInput());
}

void MainWindow::Close() {
  ::PostMessageW(window_, WM_CLOSE, 0, 0);
}

}  // namespace kelvo::win32

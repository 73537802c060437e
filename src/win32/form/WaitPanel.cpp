#include "win32/form/WaitPanel.h"

namespace kelvo::win32 {

void WaitPanel::Create(HWND parent, const RECT& bounds) {
  control_.SetCaption(state_.caption);
  control_.SetCaptionBand(kWaitCaptionBand);
  control_.Create(parent, definition_.id, bounds, visible_);
  progress_.Create(control_.hwnd());
  font_ = context_.theme.Font();
}

void WaitPanel::Apply() {
  control_.SetCaption(state_.caption);
  if (context_.theme.Font() == font_) return;
  font_ = context_.theme.Font();
  progress_.ApplyFont();
}

void WaitPanel::Place(const RECT& bounds) {
  control_.Place(bounds);
  progress_.Place();
}

void WaitPanel::SetVisible(bool visible) {
  visible_ = visible;
  const HWND panel = control_.hwnd();
  if (panel == nullptr) return;
  // It lies over the hint below it; the run's time counts from its showing.
  if (visible) {
    ::SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    progress_.StartRun();
  }
  ::ShowWindow(panel, visible ? SW_SHOWNA : SW_HIDE);
}

}  // namespace kelvo::win32

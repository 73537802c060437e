#include "win32/controls/DrawnButtons.h"

#include <windowsx.h>

#include "wizard/handlers/PageKeys.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::win32 {

DrawnButton::DrawnButton(HWND host, Theme& theme, ButtonLook look, std::function<void()> onClick)
    : host_(host), theme_(theme), face_(theme, look), onClick_(std::move(onClick)) {}

void DrawnButton::Place(const RECT& bounds) {
  if (::EqualRect(&bounds, &bounds_)) return;
  Invalidate();
  bounds_ = bounds;
  Invalidate();
}

void DrawnButton::SetCaption(const Text& caption) {
  if (face_.SetCaption(caption)) Invalidate();
}

void DrawnButton::SetAccessKey(char16_t key, bool cueShown) {
  if (face_.SetAccessKey(key, cueShown)) Invalidate();
}

void DrawnButton::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  hot_ = false;
  pressed_ = false;
  Invalidate();
}

void DrawnButton::SetVisible(bool visible) {
  if (visible_ == visible) return;
  // Shown again, it starts without a highlight left from before.
  visible_ = visible;
  hot_ = false;
  pressed_ = false;
  Invalidate();
}

void DrawnButton::SetHot(bool hot) {
  if (hot_ == hot) return;
  hot_ = hot;
  Invalidate();
}

void DrawnButton::SetPressed(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  Invalidate();
}

void DrawnButton::Invalidate() const {
  if (!::IsRectEmpty(&bounds_)) ::InvalidateRect(host_, &bounds_, FALSE);
}

void DrawnButton::Paint(HDC dc) const {
  if (!visible_) return;
  // Clipped to its area, as a window of its own would be.
  const int saved = ::SaveDC(dc);
  ::IntersectClipRect(dc, bounds_.left, bounds_.top, bounds_.right, bounds_.bottom);
  face_.Paint(dc, bounds_, {hot_, pressed_, enabled_});
  ::RestoreDC(dc, saved);
}

AccessibleFacts DrawnButton::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_PUSHBUTTON;
  facts.name = face_.Caption();
  facts.defaultAction = theme_.String(res::kActionPress);
  facts.shortcut = AccessKeyShortcut(face_.AccessKey());
  if (!enabled_) facts.state |= STATE_SYSTEM_UNAVAILABLE;
  if (!visible_) facts.state |= STATE_SYSTEM_INVISIBLE;
  if (hot_) facts.state |= STATE_SYSTEM_HOTTRACKED;
  if (pressed_ && hot_) facts.state |= STATE_SYSTEM_PRESSED;
  return facts;
}

bool DrawnButton::DoDefaultAction() {
  if (!onClick_ || !enabled_) return false;
  onClick_();
  return true;
}

DrawnButton& DrawnButtons::Add(Theme& theme, ButtonLook look, std::function<void()> onClick) {
  buttons_.push_back(std::make_unique<DrawnButton>(host_, theme, look, std::move(onClick)));
  return *buttons_.back();
}

DrawnButton* DrawnButtons::ButtonAt(POINT client) const {
  for (const auto& button : buttons_) {
    if (button->visible_ && ::PtInRect(&button->bounds_, client)) return button.get();
  }
  return nullptr;
}

bool DrawnButtons::HandleMouse(UINT message, WPARAM, LPARAM lParam) {
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_MOUSEMOVE: {
      DrawnButton* under = ButtonAt(at);
      if (under != nullptr && !under->enabled_) under = nullptr;
      if (under == hot_ && (under == nullptr || under->hot_)) return under != nullptr;
      if (hot_ != nullptr) hot_->SetHot(false);
      hot_ = under;
      if (hot_ != nullptr) {
        hot_->SetHot(true);
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, host_, 0};
        ::TrackMouseEvent(&track);
      }
      return hot_ != nullptr;
    }
    case WM_MOUSELEAVE:
      if (hot_ != nullptr) hot_->SetHot(false);
      hot_ = nullptr;
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      DrawnButton* under = ButtonAt(at);
      if (under == nullptr || !under->enabled_) return under != nullptr;
      pressed_ = under;
      // A press is also hot: the pointer is on it even when no move came first.
      if (hot_ != under) HandleMouse(WM_MOUSEMOVE, 0, lParam);
      pressed_->SetPressed(true);
      ::SetCapture(host_);
      return true;
    }
    case WM_LBUTTONUP: {
      if (pressed_ == nullptr) return false;
      DrawnButton* released = pressed_;
      pressed_ = nullptr;
      released->SetPressed(false);
      ::ReleaseCapture();
      if (ButtonAt(at) == released) released->DoDefaultAction();
      return true;
    }
    case WM_CAPTURECHANGED:
      if (pressed_ != nullptr && reinterpret_cast<HWND>(lParam) != host_) {
        pressed_->SetPressed(false);
        pressed_ = nullptr;
      }
      return false;
    default:
      return false;
  }
}

void DrawnButtons::Paint(HDC dc) const {
  for (const auto& button : buttons_) button->Paint(dc);
}

}  // namespace kelvo::win32

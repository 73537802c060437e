#pragma once
// Flat buttons without windows of their own: the window they lie on draws them, finds the one
// under the pointer and hands them its mouse input. Screen readers meet each as a push button,
// a child of that window's object.
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "win32/accessibility/AccessibleFacts.h"
#include "win32/controls/ButtonFace.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

class DrawnButton final : public AccessiblePart {
 public:
  DrawnButton(HWND host, Theme& theme, ButtonLook look, std::function<void()> onClick);

  ButtonFace& Face() { return face_; }
  // The button's area in the host's client coordinates.
  void Place(const RECT& bounds);
  void SetCaption(const Text& caption);
  // The letter that Alt presses it with; underlined only while the window shows keyboard cues.
  void SetAccessKey(char16_t key, bool cueShown);
  bool Enabled() const { return enabled_; }
  // Disabled, it takes no mouse input and shows no highlight left from before.
  void SetEnabled(bool enabled);
  // Hidden, it is neither drawn nor found under the pointer; screen readers meet it invisible.
  void SetVisible(bool visible);
  void Invalidate() const;
  void Paint(HDC dc) const;

  // AccessiblePart
  AccessibleFacts Facts() const override;
  RECT Bounds() const override { return bounds_; }
  bool DoDefaultAction() override;

 private:
  friend class DrawnButtons;
  void SetHot(bool hot);
  void SetPressed(bool pressed);

  HWND host_;
  Theme& theme_;
  ButtonFace face_;
  std::function<void()> onClick_;
  RECT bounds_{};
  bool enabled_ = true;
  bool visible_ = true;
  bool hot_ = false;
  bool pressed_ = false;
};

// The drawn buttons of one window, in the order screen readers list them.
class DrawnButtons {
 public:
  explicit DrawnButtons(HWND host) : host_(host) {}

  DrawnButton& Add(Theme& theme, ButtonLook look, std::function<void()> onClick);
  std::size_t Count() const { return buttons_.size(); }
  DrawnButton& At(std::size_t index) const { return *buttons_[index]; }
  // The shown button at a point of the host's client area, or nullptr.
  DrawnButton* ButtonAt(POINT client) const;
  // The host's messages: true when a button took it (only mouse input is taken).
  bool HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc) const;

 private:
  HWND host_;
  std::vector<std::unique_ptr<DrawnButton>> buttons_;
  DrawnButton* hot_ = nullptr;
  DrawnButton* pressed_ = nullptr;
};

}  // namespace kelvo::win32

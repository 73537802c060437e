#pragma once
// The form's labels without windows of their own: the page they lie on draws them, gives the
// clickable one its hand pointer and clicks, and lists them to screen readers as its children.
// The others let the mouse through to what lies below, as the system's labels do.
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Text.h"
#include "win32/accessibility/AccessibleFacts.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

// What a screen reader is told of a label: a link when it can be clicked, else static text.
AccessibleFacts LabelFacts(const Theme& theme, const Text& name, bool clickable, bool focusable,
                           char16_t accessKey);

class DrawnLabel final : public AccessiblePart {
 public:
  DrawnLabel(HWND host, Theme& theme, std::function<void()> onClick)
      : host_(host), theme_(theme), onClick_(std::move(onClick)) {}

  void SetHtml(const Text& html);
  // In the host's client coordinates.
  void Place(const RECT& bounds);
  void SetVisible(bool visible);
  // The letter that Alt clicks a clickable label with; 0: none. Its link is underlined
  // already, so nothing on screen changes.
  void SetAccessKey(char16_t key) { accessKey_ = key; }
  bool Clickable() const { return onClick_ != nullptr; }
  bool Shown() const { return visible_; }
  // The size its wrapped text takes at its width.
  SIZE TextSize() const;
  void Paint(HDC dc) const;

  // AccessiblePart
  AccessibleFacts Facts() const override;
  RECT Bounds() const override { return bounds_; }
  bool DoDefaultAction() override;

 private:
  void Invalidate() const;

  HWND host_;
  Theme& theme_;
  std::function<void()> onClick_;
  Text html_;
  RECT bounds_{};
  bool visible_ = true;
  char16_t accessKey_ = 0;
};

// The labels one page draws, numbered for screen readers in the order they were added.
class DrawnLabels {
 public:
  explicit DrawnLabels(HWND host) : host_(host) {}

  DrawnLabel& Add(Theme& theme, std::function<void()> onClick);
  std::size_t Count() const { return labels_.size(); }
  DrawnLabel& At(std::size_t index) const { return *labels_[index]; }
  // The shown clickable label at a point of the host's client area, or nullptr: the others
  // take no mouse input.
  DrawnLabel* ClickableAt(POINT client) const;
  // The host's WM_SETCURSOR and mouse messages: true when a label took it.
  bool HandleSetCursor(WPARAM wParam, LPARAM lParam) const;
  bool HandleMouse(UINT message, LPARAM lParam) const;
  // The labels that meet the painted area, under the host's child windows.
  void Paint(HDC dc) const;

 private:
  HWND host_;
  std::vector<std::unique_ptr<DrawnLabel>> labels_;
};

}  // namespace kelvo::win32

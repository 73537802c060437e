#pragma once
// A plain filled container: the page control (with its 1-pixel border) and its pages. It hands
// the notifications of its children (the language box) to the window. A page draws its labels.
#include <functional>
#include <optional>

#include "win32/controls/Control.h"
#include "win32/controls/DrawnLabel.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

class Surface : public Control {
 public:
  using CommandHandler = std::function<void(WPARAM, LPARAM)>;

  Surface(COLORREF color, bool border) : color_(color), border_(border) {}
  void Create(HWND parent, int id, const RECT& bounds, const std::u16string& name, bool visible,
              CommandHandler onCommand);
  // Its labels, drawn under its child windows; made with the window.
  DrawnLabels& Labels() { return *labels_; }

  // Screen readers: its labels are its children 1..n, before its child windows.
  std::size_t PartCount() const override { return labels_ ? labels_->Count() : 0; }
  AccessiblePart* Part(std::size_t index) override {
    return index < PartCount() ? &labels_->At(index) : nullptr;
  }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A page, or the page control that holds them; their window texts are internal names.
  AccessibleFacts Facts() const override;
  void Paint(HDC dc, const RECT& client) override;

 private:
  COLORREF color_;
  bool border_;
  CommandHandler onCommand_;
  std::optional<DrawnLabels> labels_;
};

}  // namespace kelvo::win32

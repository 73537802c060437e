#pragma once
// A one-line path field with a browse button at its right end that opens the system's folder
// chooser; from the field, Alt + Down and F4 open it too, as they open a drop-down's list. Its
// window text is the field's text, so WM_GETTEXT and WM_SETTEXT reach the path.
#include <memory>

#include "platform/Text.h"
#include "win32/controls/SpeedButton.h"

namespace kelvo::win32 {

class BrowseEdit : public Control {
 public:
  explicit BrowseEdit(Theme& theme) : theme_(theme), button_(theme, kBrowseLook) {}

  void Create(HWND parent, int id, const RECT& bounds, bool tabStop);
  void SetFont(const std::u16string& name, int height96);
  Text Value() const;  // the whole text, never shortened
  HWND Field() const { return edit_; }
  void SetValue(const Text& value);
  // The field takes the keyboard with its whole text selected.
  void Focus();
  void Layout();
  // The browse button's name for screen readers.
  void SetButtonName(const Text& name) { button_.SetCaption(name); }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc, const RECT& client) override;
  // A group of the field and its button; its window text is the path, not a name.
  AccessibleFacts Facts() const override;

 private:
  static constexpr ButtonLook kBrowseLook{RGB(0xF0, 0xF0, 0xF0), RGB(0xE5, 0xF1, 0xFB),
                                          RGB(0xCC, 0xE4, 0xF7), kNoColor,
                                          RGB(0, 0, 0),          RGB(0, 0, 0)};
  void Browse();
  static LRESULT CALLBACK FieldKeys(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self) noexcept;

  Theme& theme_;
  HWND edit_ = nullptr;  // destroyed with this window
  SpeedButton button_;
  std::u16string fontName_ = u"Arial";
  int fontHeight96_ = 16;
  HFONT font_ = nullptr;  // owned by the theme's font cache
};

}  // namespace kelvo::win32

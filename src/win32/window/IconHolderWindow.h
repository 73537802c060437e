#pragma once
// The icon-holder form's window: created hidden and never shown. It owns the image lists whose
// glyphs the wizard's buttons show, found by the list's name.
#include <windows.h>

#include <map>
#include <string_view>
#include <utility>

#include "icons/IconHolderForm.h"
#include "win32/Handles.h"

namespace kelvo::win32 {

class IconHolderWindow {
 public:
  explicit IconHolderWindow(IconHolderForm& form) : form_(form) {}
  void Create();
  HWND hwnd() const { return window_.get(); }
  const IconHolderForm& Form() const { return form_; }

  // An image of the named list drawn for `size` pixels or a little larger (draw it scaled);
  // nullptr when the list or the image has no picture.
  HBITMAP Image(std::string_view list, int index, int size);

 private:
  IconHolderForm& form_;
  UniqueWindow window_;
  std::map<std::pair<int, int>, UniqueBitmap> glyphs_;  // (index, drawn size)
};

}  // namespace kelvo::win32

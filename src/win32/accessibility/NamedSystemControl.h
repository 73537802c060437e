#pragma once
// A system control (the path's edit field, the language box) as a screen reader meets it, named
// by the label that explains it: that label is drawn by the page, so the system cannot find it.
#include <windows.h>

#include <functional>

#include "win32/accessibility/AccessibleFacts.h"

namespace kelvo::win32 {

class NamedSystemControl final : public AccessibleSource {
 public:
  // `name` and `description` are asked each time, so they follow the interface language.
  NamedSystemControl(HWND window, LONG role, std::function<Text()> name,
                     std::function<Text()> description = {});
  ~NamedSystemControl() override;
  NamedSystemControl(const NamedSystemControl&) = delete;
  NamedSystemControl& operator=(const NamedSystemControl&) = delete;

  AccessibleFacts Facts() const override;

 private:
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self) noexcept;
  static AccessibleSource* Find(HWND window);

  HWND window_;
  LONG role_;
  std::function<Text()> name_;
  std::function<Text()> description_;
};

}  // namespace kelvo::win32

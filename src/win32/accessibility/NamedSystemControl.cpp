#include "win32/accessibility/NamedSystemControl.h"

#include <commctrl.h>

#include "win32/WideText.h"
#include "win32/WindowProcedure.h"
#include "win32/controls/Control.h"

namespace kelvo::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

NamedSystemControl::NamedSystemControl(HWND window, LONG role, std::function<Text()> name,
                                       std::function<Text()> description)
    : window_(window), role_(role), name_(std::move(name)), description_(std::move(description)) {
  ::SetWindowSubclass(window_, &NamedSystemControl::Subclass, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
}

NamedSystemControl::~NamedSystemControl() {
  if (::IsWindow(window_)) {
    ::RemoveWindowSubclass(window_, &NamedSystemControl::Subclass, kSubclassId);
  }
}

AccessibleFacts NamedSystemControl::Facts() const {
  AccessibleFacts facts;
  facts.role = role_;
  facts.name = name_ ? name_() : Text();
  facts.value = WindowText(window_);
  facts.state = STATE_SYSTEM_FOCUSABLE;
  if (description_) facts.description = description_();
  return facts;
}

AccessibleSource* NamedSystemControl::Find(HWND window) {
  DWORD_PTR self = 0;
  if (!::GetWindowSubclass(window, &NamedSystemControl::Subclass, kSubclassId, &self)) {
    return nullptr;
  }
  return reinterpret_cast<NamedSystemControl*>(self);
}

LRESULT CALLBACK NamedSystemControl::Subclass(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR, DWORD_PTR) noexcept {
  if (message == WM_GETOBJECT) {
    const LRESULT answer =
        Guarded(window, [&] {
          return AnswerGetObject(window, wParam, lParam, &NamedSystemControl::Find);
        }).value_or(0);
    if (answer != 0) return answer;
  }
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(window, &NamedSystemControl::Subclass, kSubclassId);
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace kelvo::win32

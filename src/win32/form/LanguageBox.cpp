#include "win32/form/LanguageBox.h"

#include <algorithm>

#include "win32/WideText.h"
#include "win32/WindowClass.h"
#include "win32/controls/Control.h"

namespace kelvo::win32 {

namespace {

constexpr int kListHeight = 200;

}  // namespace

void LanguageBox::Create(HWND parent, const RECT& bounds) {
  placed_ = bounds;
  box_ = CreateWindowChecked({0, L"COMBOBOX", L"",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL |
                                  (TabStop() ? WS_TABSTOP : 0U),
                              WithList(bounds), parent, definition_.id});
  Apply();
  // Named for screen readers by the label beside it: the box and its edit field.
  for (const auto& [window, role] : {std::pair{box_, ROLE_SYSTEM_COMBOBOX},
                                     std::pair{::GetWindow(box_, GW_CHILD), ROLE_SYSTEM_TEXT}}) {
    if (window != nullptr)
      named_.push_back(std::make_unique<NamedSystemControl>(window, role, LabelText()));
  }
}

void LanguageBox::Apply() {
  if (context_.theme.Font() != font_) {
    font_ = context_.theme.Font();
    ::SendMessageW(box_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    // A new font sets the box's own heights: the field keeps its place's.
    SetItemHeight(placed_.bottom - placed_.top);
  }
  if (state_.items == items_) return;
  // The items follow the language data; the text the operator picked stays.
  items_ = state_.items;
  const Text text = Value();
  ::SendMessageW(box_, CB_RESETCONTENT, 0, 0);
  for (const auto& item : items_) {
    ::SendMessageW(box_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
  }
  SetValue(text);
}

RECT LanguageBox::WithList(const RECT& field) const {
  return {field.left, field.top, field.right, field.top + context_.theme.S(kListHeight)};
}

void LanguageBox::SetItemHeight(int fieldHeight) {
  const int itemHeight = std::max(8, fieldHeight - context_.theme.S(6));
  if (::SendMessageW(box_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0) != itemHeight) {
    ::SendMessageW(box_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), itemHeight);
  }
}

void LanguageBox::Place(const RECT& bounds) {
  if (::EqualRect(&placed_, &bounds)) return;
  placed_ = bounds;
  SetItemHeight(bounds.bottom - bounds.top);
  MoveWindowTo(box_, WithList(bounds));
}

void LanguageBox::OnCommand(WORD code) {
  if (code != CBN_SELCHANGE) return;
  // The pick becomes the box's text before the handler reads it.
  const LRESULT index = ::SendMessageW(box_, CB_GETCURSEL, 0, 0);
  if (index < 0) return;
  const auto length = ::SendMessageW(box_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  Text item(static_cast<std::size_t>(std::max<LRESULT>(length, 0)), u'\0');
  ::SendMessageW(box_, CB_GETLBTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(WideBuffer(item)));
  ::SetWindowTextW(box_, Wide(item));
  context_.press(handler_);
}

Text LanguageBox::Value() const {
  return WindowText(box_);
}

void LanguageBox::SetValue(const Text& text) {
  const LRESULT index = ::SendMessageW(box_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(Wide(text)));
  ::SendMessageW(box_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ::SetWindowTextW(box_, Wide(text));
}

}  // namespace kelvo::win32

#include "win32/controls/DrawnLabel.h"

#include <windowsx.h>

#include "wizard/handlers/PageKeys.h"
#include "wizard/pages/HtmlText.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::win32 {

AccessibleFacts LabelFacts(const Theme& theme, const Text& name, bool clickable, bool focusable,
                           char16_t accessKey) {
  AccessibleFacts facts;
  facts.name = name;
  if (clickable) {
    facts.role = ROLE_SYSTEM_LINK;
    facts.state = STATE_SYSTEM_LINKED | (focusable ? STATE_SYSTEM_FOCUSABLE : 0);
    facts.defaultAction = theme.String(res::kActionOpen);
    facts.shortcut = AccessKeyShortcut(accessKey);
  } else {
    facts.role = ROLE_SYSTEM_STATICTEXT;
    facts.state = STATE_SYSTEM_READONLY;
  }
  return facts;
}

void DrawnLabel::SetHtml(const Text& html) {
  if (html == html_) return;
  html_ = html;
  Invalidate();
}

void DrawnLabel::Place(const RECT& bounds) {
  if (::EqualRect(&bounds, &bounds_)) return;
  Invalidate();
  bounds_ = bounds;
  Invalidate();
}

void DrawnLabel::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Invalidate();
}

void DrawnLabel::Invalidate() const {
  if (!::IsRectEmpty(&bounds_)) ::InvalidateRect(host_, &bounds_, FALSE);
}

void DrawnLabel::Paint(HDC dc) const {
  if (!visible_) return;
  RenderHtml(dc, theme_.fonts, theme_.text, html_, bounds_, true);
}

SIZE DrawnLabel::TextSize() const {
  const HDC dc = ::GetDC(host_);
  const SIZE size = RenderHtml(dc, theme_.fonts, theme_.text, html_, bounds_, false);
  ::ReleaseDC(host_, dc);
  return size;
}

AccessibleFacts DrawnLabel::Facts() const {
  AccessibleFacts facts = LabelFacts(theme_, HtmlPlainText(html_), Clickable(), false, accessKey_);
  if (!visible_) facts.state |= STATE_SYSTEM_INVISIBLE;
  return facts;
}

bool DrawnLabel::DoDefaultAction() {
  if (!onClick_ || !visible_) return false;
  onClick_();
  return true;
}

DrawnLabel& DrawnLabels::Add(Theme& theme, std::function<void()> onClick) {
  labels_.push_back(std::make_unique<DrawnLabel>(host_, theme, std::move(onClick)));
  return *labels_.back();
}

DrawnLabel* DrawnLabels::ClickableAt(POINT client) const {
  for (const auto& label : labels_) {
    const RECT bounds = label->Bounds();
    if (label->Clickable() && label->Shown() && ::PtInRect(&bounds, client)) return label.get();
  }
  return nullptr;
}

bool DrawnLabels::HandleSetCursor(WPARAM wParam, LPARAM lParam) const {
  if (reinterpret_cast<HWND>(wParam) != host_ || LOWORD(lParam) != HTCLIENT) return false;
  POINT at{};
  ::GetCursorPos(&at);
  ::ScreenToClient(host_, &at);
  if (ClickableAt(at) == nullptr) return false;
  // The window decides first: the hourglass of a busy wizard wins over the hand.
  const HWND parent = ::GetParent(host_);
  if (parent == nullptr || ::SendMessageW(parent, WM_SETCURSOR, wParam, lParam) == FALSE) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
  }
  return true;
}

bool DrawnLabels::HandleMouse(UINT message, LPARAM lParam) const {
  if (message != WM_LBUTTONUP) return false;
  DrawnLabel* label = ClickableAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  return label != nullptr && label->DoDefaultAction();
}

void DrawnLabels::Paint(HDC dc) const {
  RECT painted{};
  ::GetClipBox(dc, &painted);
  for (const auto& label : labels_) {
    const RECT bounds = label->Bounds();
    RECT overlap{};
    if (::IntersectRect(&overlap, &bounds, &painted)) label->Paint(dc);
  }
}

}  // namespace kelvo::win32

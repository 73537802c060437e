#include "win32/controls/HtmlCheck.h"

#include <windowsx.h>

#include <algorithm>

#include "win32/ui/BufferedPaint.h"
#include "wizard/pages/HtmlText.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::win32 {

void HtmlCheck::Create(HWND parent, int id, const RECT& bounds, bool readOnly, bool tabStop,
                       std::function<void()> onClick) {
  readOnly_ = readOnly;
  onClick_ = std::move(onClick);
  CreateAs(L"KelvoHtmlCheck", WS_CHILD | WS_VISIBLE | (tabStop ? WS_TABSTOP : 0U), 0, parent, id,
           bounds, HtmlPlainText(html_));
}

void HtmlCheck::SetHtml(const Text& html) {
  UpdateCaption(html_, html, HtmlPlainText(html));
}

void HtmlCheck::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Invalidate();
}

void HtmlCheck::Click() {
  if (readOnly_ || !::IsWindowEnabled(hwnd())) return;
  if (mode_ == Mode::CheckBox) {
    SetChecked(!checked_);
  } else {
    SetChecked(true);
  }
  if (onClick_) onClick_();
}

AccessibleFacts HtmlCheck::Facts() const {
  AccessibleFacts facts = Control::Facts();
  facts.role = mode_ == Mode::CheckBox ? ROLE_SYSTEM_CHECKBUTTON : ROLE_SYSTEM_RADIOBUTTON;
  facts.state = STATE_SYSTEM_FOCUSABLE | (checked_ ? STATE_SYSTEM_CHECKED : 0);
  if (readOnly_) {
    facts.state |= STATE_SYSTEM_READONLY;
  } else if (mode_ == Mode::CheckBox && checked_) {
    facts.defaultAction = theme_.String(res::kActionUncheck);
  } else if (mode_ == Mode::CheckBox || !checked_) {
    facts.defaultAction = theme_.String(res::kActionCheck);
  }
  return facts;
}

bool HtmlCheck::DoDefaultAction() {
  if (readOnly_) return false;
  Click();
  return true;
}

void HtmlCheck::PaintContent(HDC dc, const RECT& client) {
  const int box = theme_.S(13);
  const int top = (client.bottom - box) / 2;
  const bool enabled = ::IsWindowEnabled(hwnd()) != FALSE;
  theme_.checks.Draw(dc, {0, top, box, top + box}, theme_.dpi,
                     {mode_ == Mode::RadioItem, checked_, enabled});
  HtmlStyle style = theme_.text;
  if (!enabled) style.color = ::GetSysColor(COLOR_GRAYTEXT);
  RECT textArea{box + theme_.S(6), 0, client.right, client.bottom};
  const SIZE text = RenderHtml(dc, theme_.fonts, style, html_, textArea, false);
  textArea.top = std::max(0L, (client.bottom - text.cy) / 2);
  RenderHtml(dc, theme_.fonts, style, html_, textArea, true);
  if (::GetFocus() == hwnd()) {
    // Around the text, as the system's boxes draw it, with a margin of two pixels at 100 %.
    const int margin = theme_.S(2);
    RECT focus{textArea.left - margin, textArea.top, textArea.left + text.cx + margin,
               textArea.top + text.cy};
    ::IntersectRect(&focus, &focus, &client);
    ::DrawFocusRect(dc, &focus);
  }
}

void HtmlCheck::Paint(HDC dc, const RECT& client) {
  FillSolid(dc, client, background_.value_or(kPageColor));
  PaintContent(dc, client);
}

LRESULT HtmlCheck::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_GETCHECK:
      return checked_ ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      SetChecked(wParam == BST_CHECKED);
      return 0;
    case BM_CLICK:
      Click();
      return 0;
    case WM_GETDLGCODE:
      // A radio item moves the selection with the arrows itself.
      return DLGC_BUTTON | (mode_ == Mode::RadioItem ? DLGC_RADIOBUTTON | DLGC_WANTARROWS : 0);
    case WM_KEYDOWN:
      if (mode_ == Mode::RadioItem && onArrow_) {
        if (wParam == VK_UP || wParam == VK_LEFT) onArrow_(-1);
        if (wParam == VK_DOWN || wParam == VK_RIGHT) onArrow_(1);
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!readOnly_) ::SetFocus(hwnd());
      pressed_ = true;
      ::SetCapture(hwnd());
      return 0;
    case WM_LBUTTONUP: {
      if (!pressed_) return 0;
      pressed_ = false;
      ::ReleaseCapture();
      RECT client{};
      ::GetClientRect(hwnd(), &client);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (::PtInRect(&client, at)) Click();
      return 0;
    }
    case WM_KEYUP:
      if (wParam == VK_SPACE) Click();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      Invalidate();
      break;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32

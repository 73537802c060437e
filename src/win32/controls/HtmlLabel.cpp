#include "win32/controls/HtmlLabel.h"

#include <algorithm>

#include "win32/WideText.h"
#include "win32/controls/DrawnLabel.h"
#include "wizard/pages/HtmlText.h"

namespace kelvo::win32 {

void HtmlLabel::Create(HWND parent, int id, const RECT& bounds, bool handCursor,
                       std::function<void()> onClick, bool tabStop) {
  handCursor_ = handCursor;
  tabStop_ = tabStop;
  onClick_ = std::move(onClick);
  CreateAs(L"KelvoHtmlLabel", WS_CHILD | WS_VISIBLE | (tabStop ? WS_TABSTOP : 0U), 0, parent, id,
           bounds, HtmlPlainText(html_));
}

void HtmlLabel::SetHtml(const Text& html) {
  UpdateCaption(html_, html, HtmlPlainText(html));
}

int HtmlLabel::TextHeight() const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  HDC dc = ::GetDC(hwnd());
  const int height = RenderHtml(dc, theme_.fonts, theme_.text, html_, client, false).cy;
  ::ReleaseDC(hwnd(), dc);
  return height;
}

int HtmlLabel::NaturalWidth(Theme& theme, const Text& html) {
  const Text plain = HtmlPlainText(html);
  HDC dc = ::GetDC(nullptr);  // the screen's metrics: it may be measured before it exists
  SIZE size{};
  {
    SelectObjectScope font(dc, theme.Font());
    ::GetTextExtentPoint32W(dc, Wide(plain), static_cast<int>(plain.size()), &size);
  }
  ::ReleaseDC(nullptr, dc);
  return size.cx;
}

AccessibleFacts HtmlLabel::Facts() const {
  return LabelFacts(theme_, Control::Facts().name, onClick_ != nullptr, tabStop_, 0);
}

bool HtmlLabel::DoDefaultAction() {
  if (!onClick_) return false;
  onClick_();
  return true;
}

void HtmlLabel::PaintContent(HDC dc, const RECT& client) {
  const SIZE text = RenderHtml(dc, theme_.fonts, theme_.text, html_, client, true);
  if (::GetFocus() == hwnd()) {
    // Around the text, as the boxes' focus rectangles are.
    RECT focus{0, 0, std::min<LONG>(text.cx + 1, client.right),
               std::min<LONG>(text.cy, client.bottom)};
    ::DrawFocusRect(dc, &focus);
  }
}

LRESULT HtmlLabel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      if (handCursor_ && LOWORD(lParam) == HTCLIENT) {
        // The window decides first: the hourglass of a busy wizard wins over the hand.
        HWND parent = ::GetParent(hwnd());
        if (parent != nullptr && ::SendMessageW(parent, WM_SETCURSOR, wParam, lParam) != FALSE) {
          return TRUE;
        }
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_LBUTTONUP:
      if (onClick_) onClick_();
      return 0;
    case WM_GETDLGCODE: {
      // Enter opens a focused link, as it does a system link, instead of pressing the page's
      // forward button.
      const auto* key = reinterpret_cast<const MSG*>(lParam);
      const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
      return tabStop_ && enter ? DLGC_WANTMESSAGE : 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_RETURN && onClick_) onClick_();
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && onClick_) onClick_();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      break;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32

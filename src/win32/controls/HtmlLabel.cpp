#include "win32/controls/HtmlLabel.h"

#include "win32/ui/BufferedPaint.h"
#include "wizard/HtmlText.h"

namespace kelvo::win32 {

void HtmlLabel::Create(HWND parent, int id, bool handCursor, std::function<void()> onClick) {
  handCursor_ = handCursor;
  onClick_ = std::move(onClick);
  CreateAs(L"KelvoHtmlLabel", WS_CHILD | WS_VISIBLE, 0, parent, id, HtmlPlainText(html_));
}

void HtmlLabel::SetHtml(const Text& html) {
  html_ = html;
  ::SetWindowTextW(hwnd(), reinterpret_cast<const wchar_t*>(HtmlPlainText(html).c_str()));
  Invalidate();
}

int HtmlLabel::TextHeight() const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  HDC dc = ::GetDC(hwnd());
  const int height = RenderHtml(dc, theme_.fonts, theme_.text, html_, client, false);
  ::ReleaseDC(hwnd(), dc);
  return height;
}

LRESULT HtmlLabel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      BufferedPaint paint(hwnd());
      FillSolid(paint.dc(), paint.client(), background_);
      RenderHtml(paint.dc(), theme_.fonts, theme_.text, html_, paint.client(), true);
      return 0;
    }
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
    case WM_SETTEXT: {
      // Keep the window text in step with the caption when someone sets it from outside.
      const LRESULT result = Default(message, wParam, lParam);
      Invalidate();
      return result;
    }
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32

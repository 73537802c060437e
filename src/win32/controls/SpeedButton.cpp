#include "win32/controls/SpeedButton.h"

#include <windowsx.h>

#include "wizard/strings/ResourceStrings.h"

namespace kelvo::win32 {

void SpeedButton::Create(HWND parent, int id, const RECT& bounds, std::function<void()> onClick) {
  onClick_ = std::move(onClick);
  CreateAs(L"KelvoSpeedButton", WS_CHILD | WS_VISIBLE, 0, parent, id, bounds, face_.Caption());
}

void SpeedButton::SetCaption(const Text& caption) {
  // A hidden caption is the button's name only: nothing on screen changes.
  Text stored = face_.Caption();
  UpdateCaption(stored, caption, caption, face_.CaptionShown());
  face_.SetCaption(caption);
}

void SpeedButton::SetGlyph(GlyphPainter painter, int glyphSize96, bool captionLeftOfGlyph) {
  face_.SetGlyph(std::move(painter), glyphSize96, captionLeftOfGlyph);
  Invalidate();
}

AccessibleFacts SpeedButton::Facts() const {
  AccessibleFacts facts = Control::Facts();
  facts.role = ROLE_SYSTEM_PUSHBUTTON;
  facts.defaultAction = theme_.String(res::kActionPress);
  return facts;
}

bool SpeedButton::DoDefaultAction() {
  if (!onClick_ || !::IsWindowEnabled(hwnd())) return false;
  onClick_();
  return true;
}

void SpeedButton::Paint(HDC dc, const RECT& client) {
  face_.Paint(dc, client, {hot_, pressed_, ::IsWindowEnabled(hwnd()) != FALSE});
}

LRESULT SpeedButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_CLICK:
      if (onClick_ && ::IsWindowEnabled(hwnd())) onClick_();
      return 0;
    case WM_ENABLE:
      // Disabled, it gets no mouse input: no highlight may stay from before.
      hot_ = false;
      pressed_ = false;
      Invalidate();
      return 0;
    case WM_MOUSEMOVE:
      if (!hot_) {
        hot_ = true;
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd(), 0};
        ::TrackMouseEvent(&track);
        Invalidate();
      }
      return 0;
    case WM_MOUSELEAVE:
      hot_ = false;
      Invalidate();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      pressed_ = true;
      ::SetCapture(hwnd());
      Invalidate();
      return 0;
    case WM_LBUTTONUP: {
      if (!pressed_) return 0;
      pressed_ = false;
      ::ReleaseCapture();
      Invalidate();
      RECT client{};
      ::GetClientRect(hwnd(), &client);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (::PtInRect(&client, at) && onClick_) onClick_();
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (pressed_) {
        pressed_ = false;
        Invalidate();
      }
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32

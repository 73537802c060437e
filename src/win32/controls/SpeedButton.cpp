#include "win32/controls/SpeedButton.h"

#include <windowsx.h>

#include "win32/WideText.h"
#include "win32/ui/BufferedPaint.h"
#include "wizard/handlers/PageKeys.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::win32 {

void SpeedButton::Create(HWND parent, int id, const RECT& bounds, std::function<void()> onClick) {
  onClick_ = std::move(onClick);
  CreateAs(L"KelvoSpeedButton", WS_CHILD | WS_VISIBLE, 0, parent, id, bounds, caption_);
}

void SpeedButton::SetCaption(const Text& caption) {
  // A hidden caption is the button's name only: nothing on screen changes.
  UpdateCaption(caption_, caption, caption, captionShown_);
}

void SpeedButton::SetGlyph(GlyphPainter painter, int glyphSize96, bool captionLeftOfGlyph) {
  glyph_ = std::move(painter);
  glyphSize96_ = glyphSize96;
  captionLeftOfGlyph_ = captionLeftOfGlyph;
  Invalidate();
}

void SpeedButton::SetAccessKey(char16_t key, bool cueShown) {
  if (accessKey_ == key && cueShown_ == cueShown) return;
  // The letter is underlined only while the cues are shown.
  const bool drawnChange = cueShown || cueShown_;
  accessKey_ = key;
  cueShown_ = cueShown;
  if (drawnChange) Invalidate();
}

AccessibleFacts SpeedButton::Facts() const {
  AccessibleFacts facts = Control::Facts();
  facts.role = ROLE_SYSTEM_PUSHBUTTON;
  facts.defaultAction = theme_.String(res::kActionPress);
  facts.shortcut = AccessKeyShortcut(accessKey_);
  return facts;
}

bool SpeedButton::DoDefaultAction() {
  if (!onClick_ || !::IsWindowEnabled(hwnd())) return false;
  onClick_();
  return true;
}

void SpeedButton::Paint(HDC dc, const RECT& client) {
  const COLORREF face = pressed_ && hot_ ? look_.pressedFace : (hot_ ? look_.hotFace : look_.face);
  FillSolid(dc, client, face);
  if (hot_ && look_.hotBorder != kNoColor) {
    UniqueBrush border(::CreateSolidBrush(look_.hotBorder));
    ::FrameRect(dc, &client, border.get());
  }
  // A disabled button is greyed; its glyph painter is told by the colour.
  COLORREF textColor = hot_ ? look_.hotText : look_.text;
  if (!::IsWindowEnabled(hwnd())) textColor = kDisabledTextColor;

  SelectObjectScope font(dc, theme_.Font());
  // Without keyboard cues the letter is not marked at all (not every DrawText hides it).
  const Text shown =
      captionShown_ ? MarkAccessKey(caption_, cueShown_ ? accessKey_ : char16_t{0}) : Text();
  const UINT format = DT_SINGLELINE | DT_NOCLIP;
  RECT measured{};
  ::DrawTextW(dc, Wide(shown), static_cast<int>(shown.size()), &measured, format | DT_CALCRECT);
  const SIZE textSize{measured.right - measured.left, measured.bottom - measured.top};
  const int glyph = glyph_ ? theme_.S(glyphSize96_) : 0;
  const int gap = glyph > 0 && !shown.empty() ? theme_.S(6) : 0;
  const int total = glyph + gap + textSize.cx;
  int x = (client.right - total) / 2;
  const int glyphX = captionLeftOfGlyph_ ? x + textSize.cx + gap : x;
  const int textX = captionLeftOfGlyph_ ? x : x + glyph + gap;
  if (glyph_) {
    const int glyphY = (client.bottom - glyph) / 2;
    glyph_(dc, RECT{glyphX, glyphY, glyphX + glyph, glyphY + glyph}, textColor);
  }
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, textColor);
  RECT textRect{textX, (client.bottom - textSize.cy) / 2, 0, 0};
  textRect.right = textRect.left + textSize.cx;
  textRect.bottom = textRect.top + textSize.cy;
  ::DrawTextW(dc, Wide(shown), static_cast<int>(shown.size()), &textRect, format);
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

/*
 * Draws a custom caption strip across the top of a window's client area and owns the strip's three
 * DrawnButtons. The constructor gives each button a look, a click action and a glyph callback,
 * places it with ButtonBounds, and registers a pass-through so the buttons that WorksDuringRun
 * allows still take clicks while input is blocked. The destructor removes that registration. The
 * owning window calls Place, Refresh and Paint after size changes and paints. NameButtons and the
 * Maximize glyph read IsZoomed each time, so both follow the window's current state without any
 * stored flag.
 */
#include "win32/window/CaptionStrip.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "win32/WideText.h"
#include "win32/platform/MessagePump.h"
#include "win32/ui/BufferedPaint.h"
#include "wizard/handlers/RunControls.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::win32 {

namespace {

// The width is in 96-DPI units; each use scales it through theme_.S.
constexpr int kButtonWidth = 46;
// The buttons from left to right.
constexpr StripButton kButtons[] = {StripButton::Minimize, StripButton::Maximize,
                                    StripButton::Close};
constexpr int kFrame = 1;  // the accent line around the strip

void DrawLine(HDC dc, int x1, int y1, int x2, int y2) {
  ::MoveToEx(dc, x1, y1, nullptr);
  ::LineTo(dc, x2, y2);
}

// The caption strip's glyphs, drawn as thin lines in the square's middle.
enum class StripGlyph { Minimize, Maximize, Restore, Close };

// The square's width serves as both its width and height, and pen is the stroke width in pixels.
void DrawStripGlyph(HDC dc, const RECT& square, COLORREF color, StripGlyph glyph, int pen) {
  UniquePen linePen(::CreatePen(PS_SOLID, pen, color));
  SelectObjectScope selectPen(dc, linePen.get());
  SelectObjectScope selectBrush(dc, ::GetStockObject(NULL_BRUSH));
  const int size = square.right - square.left;
  const int l = square.left;
  const int t = square.top;
  switch (glyph) {
    case StripGlyph::Minimize:
      DrawLine(dc, l, t + size / 2, l + size, t + size / 2);
      break;
    case StripGlyph::Maximize:
      ::Rectangle(dc, l, t, l + size, t + size);
      break;
    case StripGlyph::Restore: {
      // For example, with size 10 the offset is 2: the front box runs from (l, t+2) to (l+8,
      // t+10), and the lines trace the back box's top and right edge from x = l+2 to l+9 and down
      // to t+8.
      const int offset = size / 4;
      ::Rectangle(dc, l, t + offset, l + size - offset, t + size);
      DrawLine(dc, l + offset, t + offset, l + offset, t);
      DrawLine(dc, l + offset, t, l + size, t);
      DrawLine(dc, l + size - 1, t, l + size - 1, t + size - offset);
      DrawLine(dc, l + size - 1, t + size - offset, l + size - offset, t + size - offset);
      break;
    }
    case StripGlyph::Close:
      // LineTo leaves out its end point, so both diagonals are drawn one pixel past the square to
      // reach its corners.
      DrawLine(dc, l, t, l + size + 1, t + size + 1);
      DrawLine(dc, l + size, t, l - 1, t + size + 1);
      break;
  }
}

constexpr ButtonLook kStripLook{RGB(255, 255, 255), RGB(0xE5, 0xE5, 0xE5), RGB(0xCC, 0xCC, 0xCC),
                                kNoColor,           RGB(0x33, 0x33, 0x33), RGB(0, 0, 0)};
// Only the close button uses this separate look; the other two share kStripLook.
constexpr ButtonLook kCloseLook{RGB(255, 255, 255), RGB(0xE8, 0x11, 0x23), RGB(0xF1, 0x70, 0x7A),
                                kNoColor,           RGB(0x33, 0x33, 0x33), RGB(255, 255, 255)};

}  // namespace

CaptionStrip::CaptionStrip(Theme& theme, HWND window, HWND taskBarWindow, int height96)
    : theme_(theme), window_(window), height96_(height96), buttons_(window) {
  struct StripButtonLook {
    StripGlyph glyph;
    const ButtonLook* look;
    std::function<void()> onClick;
  };
  // The entries stand in kButtons order, so index i here, in buttons_ and in kButtons is the same
  // button.
  const StripButtonLook strip[] = {
      // The application window carries the task-bar entry: minimising it hides the wizard.
      {StripGlyph::Minimize, &kStripLook,
       [taskBarWindow] { ::ShowWindow(taskBarWindow, SW_MINIMIZE); }},
      {StripGlyph::Maximize, &kStripLook,
       [this] { ::ShowWindow(window_, ::IsZoomed(window_) ? SW_RESTORE : SW_MAXIMIZE); }},
      {StripGlyph::Close, &kCloseLook, [this] { ::PostMessageW(window_, WM_CLOSE, 0, 0); }},
  };
  for (std::size_t i = 0; i < std::size(strip); ++i) {
    // The callbacks capture this, so the strip must stay where it is; copying is deleted.
    DrawnButton& button = buttons_.Add(theme_, *strip[i].look, strip[i].onClick);
    button.Face().HideCaption();
    const StripGlyph glyph = strip[i].glyph;
    button.Face().SetGlyph(
        [this, glyph](HDC dc, const RECT& square, COLORREF color) {
          // The glyph is chosen at each draw, so the Maximize button shows Restore while the
          // window is zoomed without rebuilding anything.
          const StripGlyph shown =
              glyph == StripGlyph::Maximize && ::IsZoomed(window_) ? StripGlyph::Restore : glyph;
          // The stroke is at least one pixel even where the scaled value rounds to zero.
          DrawStripGlyph(dc, square, color, shown, std::max(1, theme_.S(1)));
        },
        10, false);
    button.Place(ButtonBounds(i));
  }
  // Minimising stays possible during the installation run.
  LetThroughWhileBusy(window_, [this](POINT client) {
    // A client point is let through only when it lies on a button whose kind WorksDuringRun
    // accepts.
    for (std::size_t i = 0; i < buttons_.Count(); ++i) {
      if (WorksDuringRun(kButtons[i]) && buttons_.ButtonAt(client) == &buttons_.At(i)) return true;
    }
    return false;
  });
  NameButtons();
}

CaptionStrip::~CaptionStrip() {
  // The callback captures this, so it is cleared before the strip goes away.
  LetThroughWhileBusy(nullptr, {});
}

void CaptionStrip::NameButtons() {
  // Their names are read out by screen readers, in the interface language.
  buttons_.At(kMinimizeButton).SetCaption(theme_.String(res::kStripMinimize));
  buttons_.At(kMaximizeButton)
      .SetCaption(theme_.String(::IsZoomed(window_) ? res::kStripRestore : res::kStripMaximize));
  buttons_.At(kCloseButton).SetCaption(theme_.String(res::kStripClose));
}

bool CaptionStrip::Framed() const {
  return !::IsZoomed(window_);
}

RECT CaptionStrip::ButtonBounds(std::size_t index) const {
  RECT client{};
  ::GetClientRect(window_, &client);
  // Inside the frame, as the system keeps its caption buttons inside a window's border; a
  // maximised window has none, and its buttons reach the screen's edge.
  const int frame = Framed() ? kFrame : 0;
  const int width = theme_.S(kButtonWidth);
  // Buttons count back from the close button. Where theme_.S(46) is 46, client.right is 800 and
  // the strip is framed, close spans 753 to 799, maximise spans 707 to 753 and minimise spans 661
  // to 707.
  const int right = client.right - frame - static_cast<int>(kCloseButton - index) * width;
  // The frame inset applies at top and bottom too, so the buttons never cover the accent line.
  return {right - width, frame, right, Height() - frame};
}

RECT CaptionStrip::Area() const {
  RECT client{};
  ::GetClientRect(window_, &client);
  // The strip always spans the full client width, framed or not.
  return {0, 0, client.right, Height()};
}

void CaptionStrip::Place() {
  // Positions depend on the client width and the zoom state, so this runs after every size change.
  for (std::size_t i = 0; i < buttons_.Count(); ++i) buttons_.At(i).Place(ButtonBounds(i));
}

void CaptionStrip::Refresh() {
  for (std::size_t i = 0; i < buttons_.Count(); ++i) buttons_.At(i).Invalidate();
  NameButtons();
}

void CaptionStrip::SetRunning(bool running) {
  for (std::size_t i = 0; i < buttons_.Count(); ++i) {
    // Buttons that work during the run stay enabled; the rest are greyed while running is true.
    if (!WorksDuringRun(kButtons[i])) buttons_.At(i).SetEnabled(!running);
  }
}

void CaptionStrip::Paint(HDC dc, const RECT& client, const Text& caption, HICON icon) const {
  const int strip = Height();
  const RECT area{0, 0, client.right, strip};
  FillSolid(dc, area, RGB(255, 255, 255));
  const int iconSize = theme_.S(16);
  const int margin = theme_.S(6);
  ::DrawIconEx(dc, margin, (strip - iconSize) / 2, icon, iconSize, iconSize, 0, nullptr, DI_NORMAL);
  SelectObjectScope font(dc, theme_.Font());
  ::SetBkMode(dc, TRANSPARENT);
  // The caption greys out when the window is inactive. MainWindow invalidates on WM_NCACTIVATE, so
  // the change shows at once.
  const bool active = ::GetActiveWindow() == window_;
  ::SetTextColor(dc, active ? RGB(0x1F, 0x1F, 0x1F) : RGB(0x80, 0x80, 0x80));
  // The text stops short of three button widths, so the ellipsis appears before the buttons rather
  // than under them.
  RECT text{margin * 2 + iconSize, 0, client.right - 3 * theme_.S(kButtonWidth), strip};
  ::DrawTextW(dc, Wide(caption), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  // An accent line frames the strip; the page control's border frames the rest.
  if (Framed()) {
    // The frame is coloured by activation as well: accent when active, border colour otherwise.
    UniqueBrush accent(::CreateSolidBrush(active ? kAccentColor : kBorderColor));
    ::FrameRect(dc, &area, accent.get());
  }
  // The buttons are drawn last, over the white fill.
  buttons_.Paint(dc);
}

}  // namespace kelvo::win32

#include "win32/ui/CheckGlyph.h"

#include <vsstyle.h>

#include <algorithm>
#include <array>

#include "win32/Handles.h"
#include "win32/platform/SystemFunction.h"
#include "win32/ui/Dpi.h"

namespace kelvo::win32 {

namespace {

// uxtheme is no known DLL: it comes from the system folder when the first box is drawn.
template <typename Function>
Function* Uxtheme(const char* name) {
  return SystemFunction<Function>(L"uxtheme.dll", name);
}

// The states of both parts run unchecked, then checked, each normal, hot, pressed, disabled.
int StateOf(const CheckLook& look) {
  const int base = look.checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
  return look.enabled ? base : base + (CBS_UNCHECKEDDISABLED - CBS_UNCHECKEDNORMAL);
}

bool DrawStyled(HTHEME style, HDC dc, const RECT& box, const CheckLook& look) {
  static const auto partSize = Uxtheme<decltype(::GetThemePartSize)>("GetThemePartSize");
  static const auto drawBackground =
      Uxtheme<decltype(::DrawThemeBackground)>("DrawThemeBackground");
  if (partSize == nullptr || drawBackground == nullptr) return false;
  const int part = look.radio ? BP_RADIOBUTTON : BP_CHECKBOX;
  const int state = StateOf(look);
  SIZE size{};
  if (FAILED(partSize(style, dc, part, state, nullptr, TS_DRAW, &size))) return false;
  const int x = (box.left + box.right - size.cx) / 2;
  const int y = (box.top + box.bottom - size.cy) / 2;
  const RECT glyph{x, y, x + size.cx, y + size.cy};
  return SUCCEEDED(drawBackground(style, dc, part, state, &glyph, nullptr));
}

// The classic box, flat, in the system's colours: a frame, and a tick or a dot when checked.
void DrawByHand(HDC dc, const RECT& box, const CheckLook& look) {
  const int side = box.right - box.left;
  const int line = std::max(1, side / 13);
  const COLORREF ink = ::GetSysColor(look.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  const COLORREF face = ::GetSysColor(look.enabled ? COLOR_WINDOW : COLOR_BTNFACE);
  UniquePen framePen(::CreatePen(PS_SOLID, line, ink));
  UniqueBrush faceBrush(::CreateSolidBrush(face));
  UniqueBrush inkBrush(::CreateSolidBrush(ink));
  SelectObjectScope pen(dc, framePen.get());
  SelectObjectScope brush(dc, faceBrush.get());
  // The pen is centred on the outline: inset by half its width, the frame stays in the box.
  const int inset = line / 2;
  const RECT frame{box.left + inset, box.top + inset, box.right - (line - inset) + 1,
                   box.bottom - (line - inset) + 1};
  if (look.radio) {
    ::Ellipse(dc, frame.left, frame.top, frame.right, frame.bottom);
    if (!look.checked) return;
    const int dot = side * 5 / 13;
    const int left = box.left + (side - dot) / 2;
    const int top = box.top + (side - dot) / 2;
    SelectObjectScope dotBrush(dc, inkBrush.get());
    SelectObjectScope noPen(dc, ::GetStockObject(NULL_PEN));
    ::Ellipse(dc, left, top, left + dot + 1, top + dot + 1);
    return;
  }
  ::Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
  if (!look.checked) return;
  // The tick on a grid of 13 x 13, two frame lines thick.
  const std::array<POINT, 3> grid = {{{3, 6}, {5, 8}, {10, 3}}};
  std::array<POINT, 3> tick{};
  for (std::size_t i = 0; i < grid.size(); ++i) {
    tick[i] = {box.left + grid[i].x * side / 13, box.top + grid[i].y * side / 13};
  }
  LOGBRUSH inkLog{BS_SOLID, ink, 0};
  UniquePen tickPen(::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER,
                                   static_cast<DWORD>(2 * line), &inkLog, 0, nullptr));
  SelectObjectScope tickSelected(dc, tickPen.get());
  ::Polyline(dc, tick.data(), static_cast<int>(tick.size()));
}

}  // namespace

void VisualStyleTraits::Close(HTHEME h) {
  static const auto close = Uxtheme<decltype(::CloseThemeData)>("CloseThemeData");
  if (close != nullptr) close(h);
}

HTHEME CheckGlyphs::StyleFor(UINT dpi) {
  if (opened_ && styleDpi_ == dpi) return style_.get();
  Forget();
  opened_ = true;
  styleDpi_ = dpi;
  static const auto openForDpi = Uxtheme<decltype(::OpenThemeDataForDpi)>("OpenThemeDataForDpi");
  static const auto open = Uxtheme<decltype(::OpenThemeData)>("OpenThemeData");
  if (openForDpi != nullptr) {
    style_.reset(openForDpi(nullptr, L"BUTTON", dpi));
  } else if (open != nullptr && dpi == WindowDpi(nullptr)) {
    // Before Windows 10 1703 a style is drawn at the system's DPI only.
    style_.reset(open(nullptr, L"BUTTON"));
  }
  return style_.get();
}

void CheckGlyphs::Forget() {
  style_.reset();
  opened_ = false;
}

void CheckGlyphs::Draw(HDC dc, const RECT& box, UINT dpi, const CheckLook& look) {
  const HTHEME style = StyleFor(dpi);
  if (style == nullptr || !DrawStyled(style, dc, box, look)) DrawByHand(dc, box, look);
}

}  // namespace kelvo::win32

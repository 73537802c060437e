#include "win32/form/BarButton.h"

#include "win32/controls/Panel.h"
#include "win32/ui/AlphaBitmap.h"

namespace kelvo::win32 {

namespace {

constexpr int kGlyphSize = 24;
// The black glyphs fade to about the grey of a disabled caption.
constexpr BYTE kDisabledGlyphOpacity = 90;
constexpr BYTE kOpaque = 255;
constexpr int kDesignedBarWidth = 805;  // the bar width the right-hand buttons are placed for

}  // namespace

BarButton::BarButton(FormContext& context, const ControlDefinition& definition)
    : FormControl(context, definition), handler_(ClickHandlerFor(definition.name)) {}

void BarButton::Create(HWND parent, const RECT& bounds) {
  auto& bar = dynamic_cast<Panel&>(*Control::FromWindow(parent));
  button_ = &bar.Buttons().Add(context_.theme, kBarButtonLook, [this] { Press(); });
  const auto glyph = static_cast<std::size_t>(definition_.glyph);
  Theme& theme = context_.theme;
  button_->Face().SetGlyph(
      [&theme, glyph](HDC dc, const RECT& square, COLORREF color) {
        if (glyph < theme.glyphs.size()) {
          DrawAlphaBitmap(dc, theme.glyphs[glyph], square.left, square.top,
                          square.right - square.left,
                          color == kDisabledTextColor ? kDisabledGlyphOpacity : kOpaque);
        }
      },
      kGlyphSize, definition_.captionLeftOfGlyph);
  button_->SetVisible(definition_.visible);
  Apply();
  button_->Place(bounds);
}

RECT BarButton::BoundsIn(const RECT& parent, const RECT& scaled) const {
  if (definition_.side == BarSide::Left) return scaled;
  const int left = parent.right - context_.theme.S(kDesignedBarWidth - definition_.bounds.left);
  return {left, scaled.top, left + scaled.right - scaled.left, scaled.bottom};
}

}  // namespace kelvo::win32

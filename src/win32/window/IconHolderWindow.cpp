#include "win32/window/IconHolderWindow.h"

#include <array>

#include "ResourceIds.h"
#include "win32/WideText.h"
#include "win32/WindowClass.h"
#include "win32/controls/Control.h"
#include "win32/ui/AlphaBitmap.h"

namespace kelvo::win32 {

namespace {

// The glyph list's pictures the wizard uses: index 2 check mark, 3 cross, 4 left, 5 right arrow,
// each drawn at 24, 36 and 48 pixels.
struct GlyphResources {
  int index;
  std::array<int, 3> ids;
};
constexpr std::array<GlyphResources, 4> kGlyphs = {{
    {2, {IDR_GLYPH_CHECK_24, IDR_GLYPH_CHECK_36, IDR_GLYPH_CHECK_48}},
    {3, {IDR_GLYPH_CROSS_24, IDR_GLYPH_CROSS_36, IDR_GLYPH_CROSS_48}},
    {4, {IDR_GLYPH_LEFT_24, IDR_GLYPH_LEFT_36, IDR_GLYPH_LEFT_48}},
    {5, {IDR_GLYPH_RIGHT_24, IDR_GLYPH_RIGHT_36, IDR_GLYPH_RIGHT_48}},
}};
constexpr std::array<int, 3> kDrawnSizes = {24, 36, 48};

}  // namespace

void IconHolderWindow::Create() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = ModuleInstance();
  windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"TxFrmIcons2010";
  RegisterWindowClass(windowClass);
  RECT frame{0, 0, IconHolderForm::kClientWidth, IconHolderForm::kClientHeight};
  ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  // Never shown: it only holds the pictures, so its place does not matter.
  window_.reset(CreateWindowChecked(
      {0, L"TxFrmIcons2010", Wide(form_.Caption()), WS_OVERLAPPEDWINDOW, frame}));
}

HBITMAP IconHolderWindow::Image(std::string_view list, int index, int size) {
  if (list != IconHolderForm::kGlyphList) return nullptr;
  for (const auto& glyph : kGlyphs) {
    if (glyph.index != index) continue;
    // The smallest drawing at least as large as wanted, scaled down when drawn: sharp at every
    // DPI.
    std::size_t pick = kDrawnSizes.size() - 1;
    for (std::size_t i = 0; i < kDrawnSizes.size(); ++i) {
      if (kDrawnSizes[i] >= size) {
        pick = i;
        break;
      }
    }
    const auto key = std::make_pair(index, kDrawnSizes[pick]);
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
      found = glyphs_.emplace(key, LoadAlphaBitmap(ModuleInstance(), glyph.ids[pick])).first;
    }
    return found->second.get();
  }
  return nullptr;
}

}  // namespace kelvo::win32

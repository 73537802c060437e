// The wizard window's look at the DPI and in the visual style it is shown with: its icons, the
// buttons' glyphs and the boxes' marks.
#include "ResourceIds.h"
#include "win32/window/MainWindow.h"

namespace kelvo::win32 {

namespace {

constexpr int kGlyphSize = 24;

}  // namespace

void MainWindow::LoadIcons() {
  bigIcon_.reset(static_cast<HICON>(::LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(IDI_MAINICON),
                                                 IMAGE_ICON, theme_.S(32), theme_.S(32), 0)));
  smallIcon_.reset(static_cast<HICON>(::LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(IDI_MAINICON),
                                                   IMAGE_ICON, theme_.S(16), theme_.S(16), 0)));
  for (HWND target : {window_, application_.Handle()}) {
    if (target == nullptr) continue;
    ::SendMessageW(target, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    ::SendMessageW(target, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
  }
}

void MainWindow::ApplyDpi(UINT dpi) {
  theme_.dpi = dpi;
  theme_.fonts.SetDpi(dpi);
  LoadIcons();
  ReloadGlyphs();
  ApplyTexts();
  Layout();
  ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::ResolveGlyphs(IconHolderWindow& icons) {
  icons_ = &icons;
  ReloadGlyphs();
}

void MainWindow::ReloadGlyphs() {
  theme_.glyphs.fill(nullptr);
  const auto& definition = form_.Definition();
  if (icons_ == nullptr || icons_->Form().FormName() != definition.glyphForm) return;
  for (std::size_t i = 0; i < theme_.glyphs.size(); ++i) {
    theme_.glyphs[i] =
        icons_->Image(definition.glyphList, static_cast<int>(i), theme_.S(kGlyphSize));
  }
  ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void MainWindow::ApplyVisualStyle() {
  // The boxes take their marks from the new style, or draw them by hand without one.
  theme_.checks.Forget();
  ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace kelvo::win32

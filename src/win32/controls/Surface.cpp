#include "win32/controls/Surface.h"

#include "win32/ui/BufferedPaint.h"

namespace kelvo::win32 {

void Surface::Create(HWND parent, int id, const RECT& bounds, const std::u16string& name,
                     bool visible, CommandHandler onCommand) {
  onCommand_ = std::move(onCommand);
  // Clipping its children leaves out the opaque ones only: transparent children
  // (WS_EX_TRANSPARENT) are drawn into its picture.
  CreateAs(L"KelvoSurface",
           WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0U),
           WS_EX_CONTROLPARENT, parent, id, bounds, name);
  labels_.emplace(hwnd());
}

void Surface::Paint(HDC dc, const RECT& client) {
  FillSolid(dc, client, color_);
  if (border_) {
    UniqueBrush brush(::CreateSolidBrush(kBorderColor));
    ::FrameRect(dc, &client, brush.get());
  }
  labels_->Paint(dc);
  // Transparent children draw onto this picture, bottom of the z-order first; the others
  // paint themselves and are left out of it.
  HWND child = ::GetWindow(hwnd(), GW_CHILD);
  if (child != nullptr) child = ::GetWindow(child, GW_HWNDLAST);
  RECT painted{};
  ::GetClipBox(dc, &painted);
  for (; child != nullptr; child = ::GetWindow(child, GW_HWNDPREV)) {
    if (!::IsWindowVisible(child)) continue;
    RECT area{};
    ::GetWindowRect(child, &area);
    ::MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&area), 2);
    RECT overlap{};
    if (!::IntersectRect(&overlap, &area, &painted)) continue;  // outside what is painted
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    ::OffsetViewportOrgEx(dc, area.left, area.top, nullptr);
    ::SendMessageW(child, kPaintOnParent, reinterpret_cast<WPARAM>(dc), 0);
    ::RestoreDC(dc, saved);
  }
}

AccessibleFacts Surface::Facts() const {
  AccessibleFacts facts;
  facts.role = border_ ? ROLE_SYSTEM_PAGETABLIST : ROLE_SYSTEM_PROPERTYPAGE;
  return facts;
}

LRESULT Surface::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (onCommand_) onCommand_(wParam, lParam);
      return 0;
    case WM_SETCURSOR:
      if (labels_->HandleSetCursor(wParam, lParam)) return TRUE;
      break;
    case WM_LBUTTONUP:
      if (labels_->HandleMouse(message, lParam)) return 0;
      break;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32

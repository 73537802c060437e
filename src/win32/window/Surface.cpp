#include "win32/window/Surface.h"

#include "win32/ui/BufferedPaint.h"

namespace kelvo::win32 {

void Surface::Create(HWND parent, int id, const std::u16string& name, bool visible,
                     CommandHandler onCommand) {
  onCommand_ = std::move(onCommand);
  // A page does not clip its children: its transparent children are drawn into its picture.
  CreateAs(L"KelvoSurface", WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0U),
           WS_EX_CONTROLPARENT, parent, id, name);
}

void Surface::Paint() {
  BufferedPaint paint(hwnd());
  const HDC dc = paint.dc();
  FillSolid(dc, paint.client(), color_);
  if (border_) {
    UniqueBrush brush(::CreateSolidBrush(kBorderColor));
    ::FrameRect(dc, &paint.client(), brush.get());
  }
  // Transparent children draw onto this picture, bottom of the z-order first; the others
  // paint themselves and are left out of it.
  HWND child = ::GetWindow(hwnd(), GW_CHILD);
  if (child != nullptr) child = ::GetWindow(child, GW_HWNDLAST);
  for (; child != nullptr; child = ::GetWindow(child, GW_HWNDPREV)) {
    if (!::IsWindowVisible(child)) continue;
    RECT area{};
    ::GetWindowRect(child, &area);
    ::MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&area), 2);
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    ::SetViewportOrgEx(dc, area.left, area.top, nullptr);
    const bool drawn = ::SendMessageW(child, kPaintOnParent, reinterpret_cast<WPARAM>(dc), 0) == 1;
    ::RestoreDC(dc, saved);
    if (!drawn) ::ExcludeClipRect(paint.target(), area.left, area.top, area.right, area.bottom);
  }
}

LRESULT Surface::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (onCommand_) onCommand_(wParam, lParam);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32

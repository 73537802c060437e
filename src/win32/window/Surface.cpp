#include "win32/window/Surface.h"

namespace kelvo::win32 {

void Surface::Create(HWND parent, int id, const std::u16string& name, bool visible,
                     CommandHandler onCommand) {
  onCommand_ = std::move(onCommand);
  CreateAs(L"KelvoSurface",
           WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0U),
           WS_EX_CONTROLPARENT, parent, id, name);
}

LRESULT Surface::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (onCommand_) onCommand_(wParam, lParam);
      return 0;
    case WM_ERASEBKGND: {
      RECT client{};
      ::GetClientRect(hwnd(), &client);
      const HDC dc = reinterpret_cast<HDC>(wParam);
      FillSolid(dc, client, color_);
      if (border_) {
        UniqueBrush brush(::CreateSolidBrush(kBorderColor));
        ::FrameRect(dc, &client, brush.get());
      }
      return 1;
    }
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32

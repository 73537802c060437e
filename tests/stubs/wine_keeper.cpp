// Stays resident with one hidden window so that Wine's helper processes stay warm between test
// programs. It ends when the window gets WM_CLOSE (or the session ends Wine).
#include <windows.h>

namespace {

LRESULT CALLBACK KeeperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    ::DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = KeeperProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"KelvoWineKeeper";
  if (::RegisterClassW(&windowClass) == 0) return 1;
  if (::CreateWindowW(windowClass.lpszClassName, L"Kelvo Wine keeper", WS_OVERLAPPEDWINDOW, 0, 0,
                      100, 100, nullptr, nullptr, instance, nullptr) == nullptr) {
    return 1;
  }
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return 0;
}

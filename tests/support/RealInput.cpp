#include "support/RealInput.h"

#include <string>

#include "win32/Handles.h"

namespace kelvo::test {

namespace {

// Wine starts a Unix program like any other, but gives no handle to wait on. So each script
// ends by parking the pointer on a mark of its own, and is done when the pointer is there.
bool XdoTool(const std::wstring& script) {
  static int calls = 0;
  const int call = ++calls;
  const POINT mark{1 + call % 7, 1 + call % 5};  // never the previous script's mark
  std::wstring commandLine = L"xdotool " + script + L" sleep 0.2 mousemove " +
                             std::to_wstring(mark.x) + L" " + std::to_wstring(mark.y);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(L"Z:\\usr\\bin\\xdotool", commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &info)) {
    return false;
  }
  const win32::UniqueKernelHandle process(info.hProcess);
  const win32::UniqueKernelHandle thread(info.hThread);
  const ULONGLONG end = ::GetTickCount64() + 20000;
  for (POINT at{}; ::GetTickCount64() < end; ::Sleep(20)) {
    if (::GetCursorPos(&at) && at.x == mark.x && at.y == mark.y) return true;
  }
  return false;
}

std::wstring At(POINT point) {
  return std::to_wstring(point.x) + L" " + std::to_wstring(point.y);
}

}  // namespace

bool Drag(POINT from, POINT to) {
  std::wstring steps = L"mousemove " + At(from) + L" sleep 0.2 mousedown 1 sleep 0.2";
  for (int i = 1; i <= 4; ++i) {
    const POINT between{from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4};
    steps += L" mousemove " + At(between) + L" sleep 0.15";
  }
  return XdoTool(steps + L" mouseup 1 sleep 0.2");
}

bool ClickAt(POINT at) {
  return XdoTool(L"mousemove " + At(at) + L" sleep 0.15 click 1 sleep 0.15");
}

bool ClickOn(HWND window) {
  RECT area{};
  ::GetWindowRect(window, &area);
  return ClickAt({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
}

}  // namespace kelvo::test

#include "support/RealInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/WindowFinder.h"

namespace kelvo::test {

namespace {

// Wine's own way to start a host program, as its browser launcher does.
using UnixSpawn = LONG(__cdecl*)(char* const argv[], int wait);

UnixSpawn Spawner() {
  static const auto spawn = reinterpret_cast<UnixSpawn>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "__wine_unix_spawnvp")));
  return spawn;
}

bool Run(std::vector<std::string> arguments) {
  const UnixSpawn spawn = Spawner();
  if (spawn == nullptr) return false;
  arguments.insert(arguments.begin(), "xdotool");
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return spawn(argv.data(), 1) == 0;
}

std::string Coordinate(LONG value) {
  return std::to_string(value);
}

bool Await(const std::string& input, const Awaited& awaited) {
  const ULONGLONG end = ::GetTickCount64() + awaited.timeoutMs;
  while (!awaited.holds()) {
    if (::GetTickCount64() > end) {
      ADD_FAILURE() << "after " << input << ": " << awaited.what << " did not come within "
                    << awaited.timeoutMs << " ms";
      return false;
    }
    ::Sleep(20);
  }
  return true;
}

}  // namespace

Awaited Until(std::string what, std::function<bool()> holds, DWORD timeoutMs) {
  return {std::move(what), std::move(holds), timeoutMs};
}

Awaited FocusOn(HWND window, HWND target) {
  return {"the focus on window " + std::to_string(reinterpret_cast<std::uintptr_t>(target)),
          [window, target] { return FocusedWindow(window) == target; }};
}

Awaited FocusMoved(HWND window) {
  const HWND before = FocusedWindow(window);
  return {"the focus moved on", [window, before] { return FocusedWindow(window) != before; }};
}

Awaited TextChanged(HWND window) {
  const std::wstring before = WindowText(window);
  return {"the text changed", [window, before] { return WindowText(window) != before; }};
}

Awaited Foreground(HWND window) {
  return {"the window in the foreground", [window] { return ::GetForegroundWindow() == window; }};
}

Awaited Gone(HWND window) {
  return {"the window gone", [window] { return !::IsWindow(window); }};
}

Awaited PointerAt(POINT screen) {
  return {"the pointer at " + Coordinate(screen.x) + "," + Coordinate(screen.y), [screen] {
            POINT now{};
            return ::GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
          }};
}

bool RealInputAvailable() {
  static const bool available = Run({"sleep", "0"});
  return available;
}

bool ClickAt(POINT screen, const Awaited& awaited) {
  // A synchronous move waits until the pointer has moved, for seconds when it is there already:
  // it comes from a pixel beside the point.
  Run({"mousemove", Coordinate(screen.x + 1), Coordinate(screen.y), "mousemove", "--sync",
       Coordinate(screen.x), Coordinate(screen.y), "click", "1"});
  return Await("a click at " + Coordinate(screen.x) + "," + Coordinate(screen.y), awaited);
}

bool MoveTo(POINT screen, const Awaited& awaited) {
  Run({"mousemove", Coordinate(screen.x + 1), Coordinate(screen.y), "mousemove", "--sync",
       Coordinate(screen.x), Coordinate(screen.y)});
  return Await("the pointer moved to " + Coordinate(screen.x) + "," + Coordinate(screen.y),
               awaited);
}

bool Drag(POINT from, POINT to, const Awaited& awaited) {
  Run({"mousemove", "--sync", Coordinate(from.x), Coordinate(from.y), "mousedown", "1"});
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    const LONG x = from.x + (to.x - from.x) * step / kSteps;
    const LONG y = from.y + (to.y - from.y) * step / kSteps;
    Run({"mousemove", "--sync", Coordinate(x), Coordinate(y)});
  }
  Run({"mouseup", "1"});
  return Await("a drag to " + Coordinate(to.x) + "," + Coordinate(to.y), awaited);
}

bool TypeText(const std::string& utf8, const Awaited& awaited) {
  Run({"type", "--delay", "40", utf8});
  return Await("typing \"" + utf8 + "\"", awaited);
}

bool PressKeys(const std::string& chord, const Awaited& awaited) {
  Run({"key", "--delay", "40", chord});
  return Await("the keys " + chord, awaited);
}

POINT CentreOf(HWND window) {
  RECT area{};
  ::GetWindowRect(window, &area);
  return CentreOf(area);
}

POINT CentreOf(const RECT& area) {
  return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

POINT InsideCorner(HWND window, int corner, int inset) {
  RECT area{};
  ::GetWindowRect(window, &area);
  return InsideCorner(area, corner, inset);
}

POINT InsideCorner(const RECT& area, int corner, int inset) {
  const bool right = corner == 1 || corner == 2;
  const bool bottom = corner == 2 || corner == 3;
  return {right ? area.right - 1 - inset : area.left + inset,
          bottom ? area.bottom - 1 - inset : area.top + inset};
}

}  // namespace kelvo::test

#include "support/RealInput.h"

#include <vector>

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

std::string Number(LONG value) {
  return std::to_string(value);
}

// Lets the program under test see the input before the next step.
void Settle() {
  ::Sleep(150);
}

}  // namespace

bool RealInputAvailable() {
  static const bool available = Run({"sleep", "0"});
  return available;
}

void ClickAt(POINT screen) {
  // A synchronous move waits until the pointer has moved, for seconds when it is there already:
  // it comes from a pixel beside the point.
  Run({"mousemove", Number(screen.x + 1), Number(screen.y), "mousemove", "--sync", Number(screen.x),
       Number(screen.y), "click", "1"});
  Settle();
}

void MoveTo(POINT screen) {
  Run({"mousemove", Number(screen.x + 1), Number(screen.y), "mousemove", "--sync", Number(screen.x),
       Number(screen.y)});
  Settle();
}

void Drag(POINT from, POINT to) {
  Run({"mousemove", "--sync", Number(from.x), Number(from.y), "mousedown", "1"});
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    const LONG x = from.x + (to.x - from.x) * step / kSteps;
    const LONG y = from.y + (to.y - from.y) * step / kSteps;
    Run({"mousemove", "--sync", Number(x), Number(y)});
    ::Sleep(30);
  }
  Run({"mouseup", "1"});
  Settle();
}

void TypeText(const std::string& utf8) {
  Run({"type", "--delay", "40", utf8});
  Settle();
}

void PressKeys(const std::string& chord) {
  Run({"key", "--delay", "40", chord});
  Settle();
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
  const bool right = corner == 1 || corner == 2;
  const bool bottom = corner == 2 || corner == 3;
  return {right ? area.right - 1 - inset : area.left + inset,
          bottom ? area.bottom - 1 - inset : area.top + inset};
}

}  // namespace kelvo::test

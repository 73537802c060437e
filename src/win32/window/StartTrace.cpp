#include "win32/window/StartTrace.h"

#include <array>

namespace kelvo::win32 {

namespace {

std::array<DWORD, static_cast<std::size_t>(StartStep::kCount)> marks{};

}  // namespace

void MarkStart(StartStep step) {
  DWORD& mark = marks[static_cast<std::size_t>(step)];
  if (mark != 0) return;
  LARGE_INTEGER counter{};
  ::QueryPerformanceCounter(&counter);
  // 0 means "not reached": a counter whose low bits are 0 is one tick later.
  mark = counter.LowPart != 0 ? counter.LowPart : 1;
}

LRESULT StartMark(WPARAM step) {
  return step < marks.size() ? static_cast<LRESULT>(marks[step]) : 0;
}

}  // namespace kelvo::win32

#include "win32/controls/WaitProgress.h"

#include <commctrl.h>

#include "win32/WideText.h"
#include "win32/controls/Control.h"
#include "wizard/run/ElapsedTime.h"

namespace kelvo::win32 {

namespace {

HWND MakeChild(const wchar_t* className, DWORD style, HWND parent, int id) {
  return ::CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ModuleInstance(),
                           nullptr);
}

}  // namespace

void WaitProgress::Create(HWND panel) {
  panel_ = panel;
  step_ = MakeChild(L"STATIC", SS_CENTER | SS_NOPREFIX | SS_ENDELLIPSIS, panel, kRunStepId);
  bar_ = MakeChild(PROGRESS_CLASSW, PBS_MARQUEE, panel, kRunBarId);
  elapsed_ = MakeChild(L"STATIC", SS_CENTER | SS_NOPREFIX, panel, kRunElapsedId);
  ::SendMessageW(bar_, PBM_SETMARQUEE, TRUE, 30);
  ApplyFont();
  Place();
}

void WaitProgress::Place() {
  if (panel_ == nullptr) return;
  RECT client{};
  ::GetClientRect(panel_, &client);
  const int margin = theme_.S(24);
  const int line = theme_.S(22);
  int top = theme_.S(kWaitCaptionBand);
  const int width = client.right - 2 * margin;
  PlaceWindow(step_, {margin, top, margin + width, top + line});
  top += line + theme_.S(6);
  PlaceWindow(bar_, {margin, top, margin + width, top + theme_.S(16)});
  top += theme_.S(16) + theme_.S(8);
  PlaceWindow(elapsed_, {margin, top, margin + width, top + line});
}

void WaitProgress::ApplyFont() {
  for (const HWND label : {step_, elapsed_}) {
    ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(theme_.Font()), TRUE);
  }
}

void WaitProgress::StartRun() {
  runStartedMs_ = ::GetTickCount64();
}

void WaitProgress::Start(const Text& step, const Text& elapsedPattern) {
  pattern_ = elapsedPattern;
  stepStartedMs_ = ::GetTickCount64();
  ::SetWindowTextW(step_, Wide(step));
  Tick();
}

void WaitProgress::Tick() {
  const std::uint64_t now = ::GetTickCount64();
  const Text text =
      ElapsedText(pattern_, (now - stepStartedMs_) / 1000, (now - runStartedMs_) / 1000);
  ::SetWindowTextW(elapsed_, Wide(text));
}

}  // namespace kelvo::win32

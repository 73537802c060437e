#include "win32/WindowProcedure.h"

#include "platform/ApplicationTitle.h"
#include "platform/Text.h"
#include "win32/WideText.h"

namespace kelvo::win32 {

namespace {

thread_local bool reporting = false;

std::function<void(const Text&)>& Sink() {
  static std::function<void(const Text&)> sink;
  return sink;
}

}  // namespace

void SetFailureSink(std::function<void(const Text& what)> sink) {
  Sink() = std::move(sink);
}

void ReportFailure(HWND window, const char* what) noexcept {
  ::OutputDebugStringA(what);
  if (reporting) return;
  reporting = true;
  if (Sink()) {
    try {
      Sink()(Utf8ToText(what == nullptr ? "" : what));
    } catch (...) {
      // The trace above is all there is.
    }
    reporting = false;
    return;
  }
  const HWND root = window == nullptr ? nullptr : ::GetAncestor(window, GA_ROOT);
  try {
    const Text message = Utf8ToText(what == nullptr ? "" : what);
    ::MessageBoxW(root != nullptr && ::IsWindow(root) ? root : nullptr, Wide(message),
                  Wide(Text(kApplicationTitle)), MB_OK | MB_ICONERROR);
  } catch (...) {
    // No memory left for the message: the trace above is all there is.
  }
  reporting = false;
}

WindowObject* WindowObject::FromWindow(HWND window) {
  if (window == nullptr ||
      ::GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&WindowProcedure)) {
    return nullptr;
  }
  return reinterpret_cast<WindowObject*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  const auto answer = Guarded(window, [&]() -> LRESULT {
    if (message == WM_NCCREATE) {
      auto* object =
          static_cast<WindowObject*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
      object->Attach(window);
    }
    auto* object = reinterpret_cast<WindowObject*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (object == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      object->Attach(nullptr);
      return ::DefWindowProcW(window, message, wParam, lParam);
    }
    return object->HandleMessage(window, message, wParam, lParam);
  });
  if (answer) return *answer;
  // A window that failed to come into being is not made; any other message is handled as if
  // the window had not answered it.
  if (message == WM_NCCREATE) return FALSE;
  if (message == WM_CREATE) return -1;
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace kelvo::win32

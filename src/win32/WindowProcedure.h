#pragma once
// The failure boundary: the one window procedure of every window of our classes, and the guard
// around every other callback the system calls. An exception must never unwind through the
// system's frames; it ends in an error box and the program goes on.
#include <windows.h>

#include <exception>
#include <functional>
#include <optional>

#include "platform/Text.h"

namespace kelvo::win32 {

// Shows the failure's message in an error box over the window's top-level window. A failure
// while such a box is up is only traced: a repeated failure (a paint) opens no second box.
// With a failure sink set, the message goes there instead and no box is shown.
void ReportFailure(HWND window, const char* what) noexcept;

// An unattended run has nobody to close a box: from now on failures go to `sink`. An empty
// sink brings the box back.
void SetFailureSink(std::function<void(const Text& what)> sink);

// Runs `body`; a failure is reported for `window` and the result is empty.
template <typename Body>
auto Guarded(HWND window, Body&& body) noexcept -> std::optional<decltype(body())> {
  try {
    return body();
  } catch (const std::exception& error) {
    ReportFailure(window, error.what());
  } catch (...) {
    ReportFailure(window, "an exception of unknown type");
  }
  return std::nullopt;
}

// An object that handles one window's messages through WindowProcedure. Its address (as
// CreationParameter gives it) is the window's creation parameter.
class WindowObject {
 public:
  virtual ~WindowObject() = default;
  // The object of a window made with WindowProcedure, or nullptr.
  static WindowObject* FromWindow(HWND window);

 protected:
  void* CreationParameter() { return this; }
  // The window at WM_NCCREATE; nullptr once it is destroyed.
  virtual void Attach(HWND window) = 0;
  // May throw: the failure is reported and the message gets the system's default handling.
  virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

 private:
  friend LRESULT CALLBACK WindowProcedure(HWND, UINT, WPARAM, LPARAM) noexcept;
};

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

}  // namespace kelvo::win32

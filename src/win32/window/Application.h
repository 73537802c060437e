#pragma once
// The application object: the hidden window that carries the task-bar entry and the
// application title, the screen cursor, the pumping of pending messages and the message loop.
#include <windows.h>

#include <functional>

#include "platform/Text.h"
#include "platform/WizardView.h"
#include "win32/Handles.h"
#include "win32/WindowProcedure.h"

namespace kelvo::win32 {

class Application final : public WindowObject {
 public:
  Application() = default;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Common controls 6.
  void Initialize();
  // The title is the task-bar entry and the caption of untitled message boxes.
  void SetTitle(const Text& title);
  HWND Handle() const { return window_.get(); }

  void SetScreenCursor(ScreenCursor cursor);
  // Sets the screen cursor if it is not the default; true when it did.
  bool ApplyScreenCursor() const;

  void ProcessMessages(bool dropInput);

  // Sees every message of the loop before the dialog keys do; true when it took the message.
  void SetKeyFilter(std::function<bool(const MSG&)> filter) { keyFilter_ = std::move(filter); }

  enum class Showing { Shown, Hidden };
  // Shows the main window unless hidden (running `onShow` first, before it is painted), runs
  // `afterShow` once, and dispatches messages until the window is destroyed.
  int Run(HWND mainWindow, const std::function<void()>& onShow,
          const std::function<void()>& afterShow = {}, Showing showing = Showing::Shown);

 private:
  void Attach(HWND) override {}
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  UniqueWindow window_;
  HWND mainWindow_ = nullptr;
  ScreenCursor cursor_ = ScreenCursor::Default;
  std::function<bool(const MSG&)> keyFilter_;
};

}  // namespace kelvo::win32

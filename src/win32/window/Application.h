#pragma once
// The application object: the hidden window that carries the task-bar entry and the
// application title, the screen cursor, the pumping of pending messages and the message loop.
#include <windows.h>

#include <functional>

#include "platform/Text.h"
#include "platform/WizardView.h"
#include "win32/Handles.h"

namespace kelvo::win32 {

class Application {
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

  // Shows the main window (running `onShow` first, before it is painted) and dispatches
  // messages until it is destroyed.
  int Run(HWND mainWindow, const std::function<void()>& onShow);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  UniqueWindow window_;
  ScreenCursor cursor_ = ScreenCursor::Default;
};

}  // namespace kelvo::win32

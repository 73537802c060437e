#pragma once
// The window's own caption strip, drawn in its client area: the icon, the caption, and the
// minimise, maximise and close buttons, named for screen readers in the interface language.
#include <windows.h>

#include <array>
#include <memory>

#include "platform/Text.h"
#include "win32/controls/SpeedButton.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

// Control ids of the strip's buttons.
inline constexpr int kMinimizeButtonId = 901;
inline constexpr int kMaximizeButtonId = 902;
inline constexpr int kCloseButtonId = 903;

class CaptionStrip {
 public:
  // Minimising hides `taskBarWindow`, the window that carries the task-bar entry.
  CaptionStrip(Theme& theme, HWND window, HWND taskBarWindow, int height96);

  int Height() const { return theme_.S(height96_); }
  void NameButtons();
  // The buttons at the window's right edge.
  void Place();
  // After a size change: the maximise button shows and names the new state.
  void Refresh();
  // While the installation run waits the buttons that do not work then show disabled.
  void SetRunning(bool running);
  void Paint(HDC dc, const RECT& client, const Text& caption, HICON icon) const;

 private:
  // Not maximised: an accent line frames the strip, with the buttons inside it.
  bool Framed() const;
  RECT ButtonBounds(std::size_t index) const;

  Theme& theme_;
  HWND window_;
  int height96_;
  std::array<std::unique_ptr<SpeedButton>, 3> buttons_;
};

}  // namespace kelvo::win32

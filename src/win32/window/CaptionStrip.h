#pragma once
// The window's own caption strip, drawn in its client area: the icon, the caption, and the
// minimise, maximise and close buttons, named for screen readers in the interface language.
#include <windows.h>

#include "platform/Text.h"
#include "win32/controls/DrawnButtons.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

// The strip's buttons in the order they stand and screen readers list them.
inline constexpr std::size_t kMinimizeButton = 0;
inline constexpr std::size_t kMaximizeButton = 1;
inline constexpr std::size_t kCloseButton = 2;

class CaptionStrip {
 public:
  // Minimising hides `taskBarWindow`, the window that carries the task-bar entry.
  CaptionStrip(Theme& theme, HWND window, HWND taskBarWindow, int height96);
  ~CaptionStrip();
  CaptionStrip(const CaptionStrip&) = delete;
  CaptionStrip& operator=(const CaptionStrip&) = delete;

  int Height() const { return theme_.S(height96_); }
  // Where it stands in the window's client area: across its top.
  RECT Area() const;
  void NameButtons();
  // The buttons at the window's right edge.
  void Place();
  // After a size change: the maximise button shows and names the new state.
  void Refresh();
  // While the installation run waits the buttons that do not work then show disabled.
  void SetRunning(bool running);
  void Paint(HDC dc, const RECT& client, const Text& caption, HICON icon) const;
  // Drawn by the window: it hands them its mouse input.
  DrawnButtons& Buttons() { return buttons_; }

 private:
  // Not maximised: an accent line frames the strip, with the buttons inside it.
  bool Framed() const;
  RECT ButtonBounds(std::size_t index) const;

  Theme& theme_;
  HWND window_;
  int height96_;
  DrawnButtons buttons_;
};

}  // namespace kelvo::win32

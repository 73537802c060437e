#pragma once
// What a person sees of a dialog of another process: its title, texts, icon and buttons.
#include <windows.h>

#include <string>
#include <vector>

namespace kelvo::test {

enum class ShownIcon { None, Warning, Error, Information, Question };

struct DialogView {
  std::wstring title;
  std::vector<std::wstring> texts;    // visible non-button texts, in window order
  std::vector<std::wstring> buttons;  // visible push buttons, left to right
  std::wstring defaultButton;         // caption of the button drawn as the default
  ShownIcon icon = ShownIcon::None;
  bool closeBox = false;  // a caption close button that is offered (not greyed)

  bool Shows(const std::wstring& text) const;
};

// Reads the dialog; its icon off the screen (see IconShownBy).
DialogView LookAt(HWND dialog);

// The system icon that the icon control holds: the candidate whose picture is closest to the
// pixels on screen; None when it holds no icon. Moves the dialog to the screen's bottom right
// corner, where other tests' windows rarely are.
ShownIcon IconShownBy(HWND iconControl);

}  // namespace kelvo::test

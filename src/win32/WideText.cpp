#include "win32/WideText.h"

namespace kelvo::win32 {

Text WindowText(HWND window) {
  Text text(static_cast<std::size_t>(::GetWindowTextLengthW(window)), u'\0');
  // The API writes the terminator into the text's own one.
  const int copied = ::GetWindowTextW(window, WideBuffer(text), static_cast<int>(text.size()) + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace kelvo::win32

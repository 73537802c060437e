#pragma once
// Reading and answering the wizard's message boxes (our own dialog: a text, an optional icon
// and push buttons) from another process.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace kelvo::test {

// One of our message boxes as the operator saw it.
struct SeenBox {
  Text caption;
  Text text;
  std::vector<std::wstring> buttons;
  bool icon = false;

  bool operator==(const SeenBox&) const = default;
};
SeenBox ReadBox(HWND box);

// The shapes the run's boxes take: the error box and the plain one.
SeenBox ErrorBox(const Text& text);
SeenBox PlainBox(const Text& text);

// Presses the box's "OK" and waits until it is gone.
void Acknowledge(HWND box);

void PrintTo(const SeenBox& box, std::ostream* out);

}  // namespace kelvo::test

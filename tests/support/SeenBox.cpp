#include "support/SeenBox.h"

#include "support/WindowFinder.h"
#include "support/WizardProcess.h"

namespace kelvo::test {

namespace {

// The message box's text and icon.
constexpr int kMessageTextId = 100;
constexpr int kMessageIconId = 101;

}  // namespace

SeenBox ReadBox(HWND box) {
  return {TextOfWindow(box), TextOfWindow(::GetDlgItem(box, kMessageTextId)), ButtonCaptions(box),
          ::GetDlgItem(box, kMessageIconId) != nullptr};
}

SeenBox ErrorBox(const Text& text) {
  return {u"Fehler", text, {L"OK"}, true};
}

SeenBox PlainBox(const Text& text) {
  return {u"Kelvo-Installation", text, {L"OK"}, false};
}

void PrintTo(const SeenBox& box, std::ostream* out) {
  *out << "[" << TextToUtf8(box.caption) << (box.icon ? ", icon" : "") << "] "
       << TextToUtf8(box.text) << " (" << box.buttons.size() << " buttons)";
}

void Acknowledge(HWND box) {
  ClickButton(box, L"OK");
  WaitForWindowGone(box);
}

}  // namespace kelvo::test

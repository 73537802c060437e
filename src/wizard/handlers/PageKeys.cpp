/*
 * Works out keyboard access keys for the bar buttons and clickable HTML labels of one wizard page,
 * from a form definition. Bar buttons are found through the page's button bar and ordered left to
 * right. AccessKeys gives each caption a distinct letter or digit, MarkAccessKey writes the
 * ampersand marker into the caption, and AccessKeyShortcut gives the matching Alt text.
 */
#include "wizard/handlers/PageKeys.h"

#include <algorithm>

#include "platform/StableSort.h"
#include "wizard/handlers/EventBindings.h"
#include "wizard/pages/HtmlText.h"

namespace kelvo {

namespace {

// Only uppercase ASCII letters and digits qualify, so callers upper-case first.
bool IsKeyCharacter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Returns the first button bar whose parent is the page, or null when the page has none.
const ControlDefinition* BarOf(const FormDefinition& form, std::string_view page) {
  for (const auto& control : form.controls) {
    if (control.kind == ControlKind::ButtonBar && control.parent == page) return &control;
  }
  return nullptr;
}

}  // namespace

std::vector<const ControlDefinition*> BarButtonsOf(const FormDefinition& form,
                                                   std::string_view page) {
  std::vector<const ControlDefinition*> buttons;
  const ControlDefinition* bar = BarOf(form, page);
  if (bar == nullptr) return buttons;
  for (const auto& control : form.controls) {
    if (control.kind == ControlKind::SpeedButton && control.parent == bar->name) {
      buttons.push_back(&control);
    }
  }
  // The sort is stable, so buttons with the same left edge keep their form order.
  StableSort(buttons, [](const auto* a, const auto* b) { return a->bounds.left < b->bounds.left; });
  return buttons;
}

namespace {

// Returns the leftmost button with the role, but a Finish button matches too, whichever comes
// first. The result is an empty view when neither is found.
std::string_view ButtonWithRole(const FormDefinition& form, std::string_view page, BarRole role) {
  for (const auto* button : BarButtonsOf(form, page)) {
    if (button->role == role || button->role == BarRole::Finish) return button->name;
  }
  return {};
}

}  // namespace

std::string_view ForwardButtonOf(const FormDefinition& form, std::string_view page) {
  return ButtonWithRole(form, page, BarRole::Forward);
}

std::string_view CancelButtonOf(const FormDefinition& form, std::string_view page) {
  return ButtonWithRole(form, page, BarRole::Cancel);
}

std::vector<const ControlDefinition*> AccessKeyControlsOf(const FormDefinition& form,
                                                          std::string_view page) {
  // Bar buttons come first and labels follow in form order, so captions taken in this order give
  // the buttons first pick of keys.
  std::vector<const ControlDefinition*> controls = BarButtonsOf(form, page);
  for (const auto& control : form.controls) {
    if (control.kind == ControlKind::HtmlLabel && form.PageOf(control.name) == page &&
        ClickHandlerFor(control.name) != nullptr) {
      controls.push_back(&control);
    }
  }
  return controls;
}

Text AccessKeySource(const ControlDefinition& control, TextView caption) {
  return control.kind == ControlKind::HtmlLabel ? HtmlLinkText(caption) : Text(caption);
}

// Each caption gets its first character that, upper-cased, is a letter or digit not yet taken, and
// 0 when none is left. For example, "Next" then "No" give 'N' and 'O'.
std::vector<char16_t> AccessKeys(const std::vector<Text>& captions) {
  std::vector<char16_t> keys;
  for (const auto& caption : captions) {
    char16_t key = 0;
    for (const char16_t c : caption) {
      const char16_t upper = AsciiUpper(c);
      if (IsKeyCharacter(upper) && std::find(keys.begin(), keys.end(), upper) == keys.end()) {
        key = upper;
        break;
      }
    }
    keys.push_back(key);
  }
  return keys;
}

// Each existing ampersand is doubled so it shows as itself, and one is placed before the first
// character matching the key case-insensitively; key 0 marks nothing. For example, "Save & Exit"
// with 'E' becomes "Save && &Exit".
Text MarkAccessKey(const Text& caption, char16_t key) {
  Text marked;
  bool placed = key == 0;
  for (const char16_t c : caption) {
    if (c == u'&') {
      marked += u"&&";
      continue;
    }
    if (!placed && AsciiUpper(c) == key) {
      marked += u'&';
      placed = true;
    }
    marked += c;
  }
  return marked;
}

// Key 0 gives empty text.
Text AccessKeyShortcut(char16_t key) {
  return key == 0 ? Text() : Text(u"Alt+") + key;
}

}  // namespace kelvo

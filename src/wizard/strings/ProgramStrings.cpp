/*
 * Gathers the wizard's, dialogs' and localizer's native string tables into one list, built once,
 * and finds a string's text by its number.
 */
#include "wizard/strings/ProgramStrings.h"

#include "dialogs/DialogStrings.h"
#include "localizer/LocalizerStrings.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

const std::vector<NativeString>& ProgramStrings() {
  static const std::vector<NativeString> all = [] {
    std::vector<NativeString> strings;
    for (const auto table : {res::WizardStrings(), res::DialogStrings(), res::LocalizerStrings()}) {
      strings.insert(strings.end(), table.begin(), table.end());
    }
    return strings;
  }();
  return all;
}

Text NativeStringText(int id) {
  for (const auto& entry : ProgramStrings()) {
    // The first match wins, so a number in two tables reads with the wizard's text; an unknown
    // number gives empty text.
    if (entry.id == id) return Text(entry.text);
  }
  return {};
}

}  // namespace kelvo

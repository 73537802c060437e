/*
 * Looks up test strings in two compiled string tables and supplies W, which copies a text view
 * into a wide string one code unit at a time.
 */
#pragma once
// The program's German resource strings, as the dialogs look them up.
#include <algorithm>

#include "dialogs/DialogStrings.h"
#include "platform/StringSource.h"
#include "wizard/ResourceStrings.h"

namespace kelvo::test {

class NativeStrings : public StringSource {
 public:
  // The dialog table is searched before the wizard table, so an id in both returns the dialog
  // text; an id in neither gives an empty Text.
  Text Load(int id) const override {
    for (const auto& table : {res::DialogStrings(), res::WizardStrings()}) {
      const auto found = std::find_if(table.begin(), table.end(),
                                      [id](const NativeString& s) { return s.id == id; });
      if (found != table.end()) return Text(found->text);
    }
    return {};
  }
};

inline std::wstring W(TextView text) {
  return std::wstring(text.begin(), text.end());
}

}  // namespace kelvo::test

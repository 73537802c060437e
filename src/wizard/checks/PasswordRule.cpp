#include "wizard/checks/PasswordRule.h"

namespace kelvo {

namespace {

// Letters beyond ASCII count as "other": the rule is about what a keyboard layout may lack.
int CharacterClasses(TextView password) {
  bool upper = false, lower = false, digit = false, other = false;
  for (const char16_t c : password) {
    if (c >= u'A' && c <= u'Z') {
      upper = true;
    } else if (c >= u'a' && c <= u'z') {
      lower = true;
    } else if (c >= u'0' && c <= u'9') {
      digit = true;
    } else {
      other = true;
    }
  }
  return int{upper} + int{lower} + int{digit} + int{other};
}

}  // namespace

std::optional<Text> ComplexityFailure(TextView password, TextView account) {
  std::optional<Text> failure;
  const auto add = [&failure](const Text& reason) {
    failure = failure ? Concat({*failure, u"; ", reason}) : reason;
  };
  if (password.size() < kComplexPasswordLength) {
    add(Concat({u"fewer than ", DecimalText(kComplexPasswordLength), u" characters"}));
  }
  const int classes = CharacterClasses(password);
  if (classes < 3) {
    add(Concat({u"characters of ", DecimalText(classes), u" of the 4 classes, not 3"}));
  }
  // Windows skips account names of less than three characters.
  if (account.size() >= 3 && AsciiUpper(password).find(AsciiUpper(account)) != Text::npos) {
    add(u"contains the account's name");
  }
  return failure;
}

}  // namespace kelvo

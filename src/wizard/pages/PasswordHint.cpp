/*
 * Replaces the built-in password named in the start page's hint caption with the configured one,
 * escaping it first so the HTML label shows it as typed. Only one control's caption is rewritten,
 * and only when a password is configured.
 */
#include "wizard/pages/PasswordHint.h"

namespace kelvo {

namespace {

constexpr TextView kBuiltInPassword = u"QelBurow";

Text HtmlEscaped(const Text& text) {
  Text escaped;
  for (const char16_t c : text) {
    switch (c) {
      case u'<':
        escaped += u"&lt;";
        break;
      case u'>':
        escaped += u"&gt;";
        break;
      case u'&':
        escaped += u"&amp;";
        break;
      default:
        escaped.push_back(c);
    }
  }
  return escaped;
}

}  // namespace

Text HintWithPassword(const Text& caption, const Text& password) {
  const Text shown = HtmlEscaped(password);
  Text result;
  std::size_t from = 0;
  for (std::size_t at = caption.find(kBuiltInPassword); at != Text::npos;
       at = caption.find(kBuiltInPassword, from)) {
    result.append(caption, from, at - from);
    result += shown;
    from = at + kBuiltInPassword.size();
  }
  result.append(caption, from);
  return result;
}

Text CaptionShown(std::string_view control, const Text& caption, const Text& password) {
  if (control != "LMDHTMLLabel9" || password.empty()) return caption;
  return HintWithPassword(caption, password);
}

}  // namespace kelvo

/*
 * Checks HintWithPassword, which puts the configured password in place of each occurrence of the
 * built-in one in an HTML hint and escapes it as HTML. Also checks CaptionShown, which does this
 * only for LMDHTMLLabel9 and only when a password is configured.
 */
#include <gtest/gtest.h>

#include "wizard/pages/PasswordHint.h"

namespace kelvo::test {
namespace {

// The hint as the label holds it, naming the built-in password in quotes.
constexpr TextView kHint =
    u"<b>Hinweis:</b><BR>\r\nDer Sys-Admin des SQL-Servers wird mit dem Passwort \"QelBurow\" "
    u"angelegt.";

struct HintCase {
  Text password;
  Text shown;  // what stands between the quotes afterwards
};

class PasswordHint : public testing::TestWithParam<HintCase> {};

TEST_P(PasswordHint, NamesThePasswordInUseAsTheLabelShowsIt) {
  const Text expected =
      u"<b>Hinweis:</b><BR>\r\nDer Sys-Admin des SQL-Servers wird mit dem "
      u"Passwort \"" +
      GetParam().shown + u"\" angelegt.";
  EXPECT_EQ(HintWithPassword(Text(kHint), GetParam().password), expected);
}

// The replacement is escaped: <, > and & become entities, so an already escaped a&lt; shows as
// a&amp;lt;. A password that contains the built-in one twice is not replaced again.
INSTANTIATE_TEST_SUITE_P(Wizard, PasswordHint,
                         testing::Values(HintCase{u"QelBurow", u"QelBurow"},
                                         HintCase{u"Geheim", u"Geheim"},
                                         HintCase{u"<b>x</b>", u"&lt;b&gt;x&lt;/b&gt;"},
                                         HintCase{u"a&lt;", u"a&amp;lt;"},
                                         HintCase{u"QelBurowQelBurow", u"QelBurowQelBurow"},
                                         HintCase{u"Süß 😀", u"Süß 😀"}));

TEST(PasswordHintText, WithoutTheBuiltInPasswordStaysAsItIs) {
  // A hint without the built-in password comes back unchanged.
  EXPECT_EQ(HintWithPassword(u"The password is shown elsewhere.", u"x"),
            u"The password is shown elsewhere.");
  // Every occurrence is replaced, not only the first.
  EXPECT_EQ(HintWithPassword(u"QelBurow/QelBurow", u"p"), u"p/p");
}

TEST(PasswordHintText, OnlyTheStartPagesHintShowsTheConfiguredPassword) {
  EXPECT_EQ(CaptionShown("LMDHTMLLabel9", u"sa: QelBurow", u"geheim"), u"sa: geheim");
  // An empty configured password leaves the caption as it is.
  EXPECT_EQ(CaptionShown("LMDHTMLLabel9", u"sa: QelBurow", u""), u"sa: QelBurow");
  // Other labels keep their caption even when a password is configured.
  EXPECT_EQ(CaptionShown("LMDHTMLLabel8", u"sa: QelBurow", u"geheim"), u"sa: QelBurow");
}

}  // namespace
}  // namespace kelvo::test

#include "wizard/pages/HtmlText.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Renders tokens compactly: words with their style, "_" for a space, "|" for a break, "+" glue.
std::string Render(TextView html) {
  std::string out;
  for (const auto& token : ParseHtml(html)) {
    switch (token.kind) {
      case HtmlToken::Kind::Word:
        out += token.bold ? "B(" : (token.underline ? "U(" : "(");
        out += TextToUtf8(token.text) + ")";
        if (token.gluedToNext) out += "+";
        break;
      case HtmlToken::Kind::Space:
        out += "_";
        break;
      case HtmlToken::Kind::LineBreak:
        out += "|";
        break;
    }
  }
  return out;
}

TEST(HtmlText, TokensCarryStyleBreaksAndGlue) {
  const struct {
    const char16_t* html;
    const char* tokens;
  } cases[] = {
      {u"<b>Hinweis:</b><BR>\r\nEs", "B(Hinweis:)|(Es)"},
      {u"a\r\nb", "(ab)"},       // a stored line end is dropped without a space
      {u"a   \t b", "(a)_(b)"},  // a run of blanks shows as one
      {u"<b>64-Bit</b>-Version", "B(64-Bit)+(-Version)"},
      {u"<B>ohne Tools</B> x", "B(ohne)_B(Tools)_(x)"},
      {u"klicken Sie <U>hier</U>.", "(klicken)_(Sie)_U(hier)+(.)"},
      {u"x <br> y", "(x)|(y)"},
      {u"  lead", "(lead)"},
      {u"a<Br/>b<br />c", "(a)|(b)|(c)"},
      {u"1 &lt; 2 &amp;&gt;", "(1)_(<)_(2)_(&>)"},
      {u"<i>kein Tag</i>", "(<i>kein)_(Tag</i>)"},  // anything else shows as it stands
      {u"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Render(c.html), c.tokens) << TextToUtf8(c.html);
  }
}

TEST(HtmlText, PlainTextIsWhatAScreenReaderReads) {
  EXPECT_EQ(HtmlPlainText(u"<b>Willkommen</b><BR><BR>\r\nDieser  Assistent"),
            u"Willkommen\r\n\r\nDieser Assistent");
  EXPECT_EQ(HtmlPlainText(u"Programmdateien <b>nicht</b> installieren!"),
            u"Programmdateien nicht installieren!");
  EXPECT_EQ(HtmlPlainText(u"<b>64-Bit</b>-Version"), u"64-Bit-Version");
}

TEST(HtmlText, TheLinkIsTheUnderlinedWords) {
  const struct {
    const char16_t* html;
    const char16_t* link;
  } cases[] = {
      {u"klicken Sie <U>hier</U>.", u"hier"},
      {u"<u>SQL Management</u> Studio", u"SQL Management"},
      {u"<b>Hinweis:</b><BR>kein Verweis", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlLinkText(c.html), c.link) << TextToUtf8(c.html);
}

// A file name or an installer's message shows as it stands, whatever characters it holds.
TEST(HtmlText, EscapedTextShowsAsItStands) {
  for (const Text& plain :
       {Text(u"C:\\Temp\\a&b <1>.log"), Text(u"<b>not bold</b> &amp;"), Text(u"")}) {
    EXPECT_EQ(HtmlPlainText(HtmlEscaped(plain)), plain) << TextToUtf8(plain);
  }
  EXPECT_EQ(HtmlEscaped(u"a<b>&"), u"a&lt;b&gt;&amp;");
}

}  // namespace
}  // namespace kelvo

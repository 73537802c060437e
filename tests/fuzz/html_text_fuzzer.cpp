// The label HTML reader on arbitrary UTF-8: its tokens keep their own rules (no empty word, no
// blank inside one, no space first or twice, glue only before a word), the tokens written back
// as HTML read as the same tokens, and escaped plain text shows as itself with blanks folded.
#include <algorithm>

#include "FuzzSupport.h"
#include "wizard/pages/HtmlText.h"

using kelvo::HtmlToken;
using kelvo::Text;
using kelvo::fuzz::Require;

namespace {

bool Blank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// The tokens as HTML: a tag wherever the style changes, and one that changes nothing where a
// word is glued to the next in the same style.
Text Written(const std::vector<HtmlToken>& tokens) {
  Text html;
  bool bold = false;
  bool underline = false;
  for (const HtmlToken& token : tokens) {
    if (token.bold != bold) html += token.bold ? u"<b>" : u"</b>";
    if (token.underline != underline) html += token.underline ? u"<u>" : u"</u>";
    bold = token.bold;
    underline = token.underline;
    switch (token.kind) {
      case HtmlToken::Kind::Word:
        html += kelvo::HtmlEscaped(token.text);
        if (token.gluedToNext) html += bold ? u"<b>" : u"</b>";
        break;
      case HtmlToken::Kind::Space:
        html += u' ';
        break;
      case HtmlToken::Kind::LineBreak:
        html += u"<br>";
        break;
    }
  }
  return html;
}

bool Same(const std::vector<HtmlToken>& a, const std::vector<HtmlToken>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.kind == y.kind && x.text == y.text && x.bold == y.bold && x.underline == y.underline &&
           x.gluedToNext == y.gluedToNext;
  });
}

// Plain text as a label shows it: line ends dropped, each run of blanks one space, none first.
Text Folded(const Text& text) {
  Text folded;
  for (const char16_t c : text) {
    if (c == u'\r' || c == u'\n') continue;
    if (!Blank(c)) {
      folded += c;
    } else if (!folded.empty() && folded.back() != u' ') {
      folded += u' ';
    }
  }
  return folded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Text html = kelvo::Utf8ToText(kelvo::fuzz::Bytes(data, size));
  const auto exact = kelvo::fuzz::ExactCopy(html);
  const auto tokens = kelvo::ParseHtml({exact.data(), exact.size()});
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const HtmlToken& token = tokens[i];
    const bool word = token.kind == HtmlToken::Kind::Word;
    Require(word != token.text.empty());
    Require(std::none_of(token.text.begin(), token.text.end(),
                         [](char16_t c) { return Blank(c) || c == u'\r' || c == u'\n'; }));
    if (token.kind == HtmlToken::Kind::Space) {
      Require(i > 0 && tokens[i - 1].kind == HtmlToken::Kind::Word);
    }
    if (token.gluedToNext) {
      Require(word && i + 1 < tokens.size() && tokens[i + 1].kind == HtmlToken::Kind::Word);
    }
  }
  Require(Same(kelvo::ParseHtml(Written(tokens)), tokens));
  Require(kelvo::HtmlPlainText(kelvo::HtmlEscaped(html)) == Folded(html));
  return 0;
}

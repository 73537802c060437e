/*
 * Turns the wizard's small HTML subset into a flat list of Word, Space and LineBreak tokens, each
 * carrying the bold and underline state in force where it was read. ParseHtml does the scanning
 * once; HtmlPlainText and HtmlLinkText walk its tokens to build a screen-reader text and a link
 * text. HtmlEscaped goes the other way, using the same entity table.
 */
#include "wizard/pages/HtmlText.h"

#include <algorithm>
#include <array>

namespace kelvo {

namespace {

// Compares with ASCII case folding, so "<B>" and "<Br />" match; `at` must not lie beyond the end
// of the text.
bool StartsWithNoCase(TextView text, std::size_t at, TextView prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (AsciiUpper(text[at + i]) != AsciiUpper(prefix[i])) return false;
  }
  return true;
}

struct Tag {
  TextView spelling;
  enum class Effect { BoldOn, BoldOff, UnderlineOn, UnderlineOff, Break } effect;
};

constexpr std::array<Tag, 7> kTags = {{
    {u"<b>", Tag::Effect::BoldOn},
    {u"</b>", Tag::Effect::BoldOff},
    {u"<u>", Tag::Effect::UnderlineOn},
    {u"</u>", Tag::Effect::UnderlineOff},
    {u"<br>", Tag::Effect::Break},
    {u"<br/>", Tag::Effect::Break},
    {u"<br />", Tag::Effect::Break},
}};

constexpr std::array<std::pair<TextView, char16_t>, 3> kEntities = {{
    {u"&lt;", u'<'},
    {u"&gt;", u'>'},
    {u"&amp;", u'&'},
}};

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

}  // namespace

std::vector<HtmlToken> ParseHtml(TextView html) {
  std::vector<HtmlToken> tokens;
  bool bold = false;
  bool underline = false;
  Text word;
  // The current style is captured when the word is flushed, so a style tag affects only words
  // after it.
  auto flushWord = [&] {
    if (word.empty()) return;
    tokens.push_back({HtmlToken::Kind::Word, std::move(word), bold, underline});
    word.clear();
  };
  auto addSpace = [&] {
    flushWord();
    // No space at the start of a line or after another space.
    if (tokens.empty() || tokens.back().kind != HtmlToken::Kind::Word) return;
    tokens.push_back({HtmlToken::Kind::Space, {}, bold, underline});
  };

  std::size_t i = 0;
  while (i < html.size()) {
    const char16_t c = html[i];
    if (c == u'\r' || c == u'\n') {
      ++i;
      continue;
    }
    if (IsBlank(c)) {
      addSpace();
      ++i;
      continue;
    }
    // Only the listed spellings count as markup; any other "<", as in "<i>" or "a < b", falls
    // through and is kept as a character of the word.
    if (c == u'<') {
      const Tag* found = nullptr;
      for (const auto& tag : kTags) {
        if (StartsWithNoCase(html, i, tag.spelling)) {
          found = &tag;
          break;
        }
      }
      if (found != nullptr) {
        if (!word.empty()) {
          // A style tag directly after letters marks the word before it as glued, since "ab<b>cd"
          // is one word in two styles; a line break never glues.
          const bool glue = found->effect != Tag::Effect::Break;
          flushWord();
          tokens.back().gluedToNext = glue;
        }
        switch (found->effect) {
          case Tag::Effect::BoldOn:
            bold = true;
            break;
          case Tag::Effect::BoldOff:
            bold = false;
            break;
          case Tag::Effect::UnderlineOn:
            underline = true;
            break;
          case Tag::Effect::UnderlineOff:
            underline = false;
            break;
          case Tag::Effect::Break:
            // A blank just before a line break would show as a trailing space, so it is dropped.
            if (!tokens.empty() && tokens.back().kind == HtmlToken::Kind::Space) tokens.pop_back();
            tokens.push_back({HtmlToken::Kind::LineBreak, {}, bold, underline});
            break;
        }
        i += found->spelling.size();
        continue;
      }
    }
    if (c == u'&') {
      bool decoded = false;
      for (const auto& [entity, character] : kEntities) {
        if (StartsWithNoCase(html, i, entity)) {
          word.push_back(character);
          i += entity.size();
          decoded = true;
          break;
        }
      }
      // An unknown entity such as "&nbsp;" is kept as plain characters.
      if (decoded) continue;
    }
    word.push_back(c);
    ++i;
  }
  flushWord();
  // Glue holds only between two words.
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    // For "ab<b> cd" the tag glues "ab", but a Space follows it, so this pass clears the glue.
    const bool nextIsWord = k + 1 < tokens.size() && tokens[k + 1].kind == HtmlToken::Kind::Word;
    if (!nextIsWord) tokens[k].gluedToNext = false;
  }
  return tokens;
}

Text HtmlPlainText(TextView html) {
  Text plain;
  for (const auto& token : ParseHtml(html)) {
    switch (token.kind) {
      case HtmlToken::Kind::Word:
        plain += token.text;
        break;
      case HtmlToken::Kind::Space:
        plain.push_back(u' ');
        break;
      case HtmlToken::Kind::LineBreak:
        plain += u"\r\n";
        break;
    }
  }
  return plain;
}

Text HtmlLinkText(TextView html) {
  Text link;
  for (const auto& token : ParseHtml(html)) {
    // Line breaks and non-underlined tokens are skipped and underlined spaces become blanks, so
    // "<u>foo<br>bar</u>" gives "foobar".
    if (token.kind == HtmlToken::Kind::LineBreak || !token.underline) continue;
    link += token.kind == HtmlToken::Kind::Word ? token.text : Text(u" ");
  }
  return link;
}

Text HtmlEscaped(TextView text) {
  Text html;
  for (const char16_t c : text) {
    const auto entity = std::find_if(kEntities.begin(), kEntities.end(),
                                     [c](const auto& known) { return known.second == c; });
    if (entity == kEntities.end()) {
      html.push_back(c);
    } else {
      html += entity->first;
    }
  }
  return html;
}

}  // namespace kelvo

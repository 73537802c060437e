#pragma once
// The small HTML subset of the wizard's labels, check boxes and radio items: <b>, <u> and <br>
// (tag names in any case), the entities &lt; &gt; &amp;, stored line ends dropped without a
// space, and runs of blanks shown as one.
#include <vector>

#include "platform/Text.h"

namespace kelvo {

struct HtmlToken {
  enum class Kind { Word, Space, LineBreak };
  Kind kind;
  Text text;  // Word only
  bool bold = false;
  bool underline = false;
  bool gluedToNext = false;  // a style change inside a word: no space and no wrap before the next
};

std::vector<HtmlToken> ParseHtml(TextView html);

// The text without markup, as a screen reader should read it: line breaks as CR LF.
Text HtmlPlainText(TextView html);

// The underlined words of a label that opens something: its link, as the label shows it.
Text HtmlLinkText(TextView html);
// Plain text as HTML that shows it as it is: "<", ">" and "&" as entities.
Text HtmlEscaped(TextView text);

}  // namespace kelvo

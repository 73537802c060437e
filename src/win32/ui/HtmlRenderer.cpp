#include "win32/ui/HtmlRenderer.h"

#include <algorithm>
#include <vector>

#include "win32/WideText.h"
#include "wizard/pages/HtmlText.h"

namespace kelvo::win32 {

namespace {

struct Placed {
  const HtmlToken* token;
  int x;
  HFONT font;
};

struct Line {
  std::vector<Placed> words;
  int width = 0;
};

int TextWidth(HDC dc, HFONT font, const Text& text) {
  SelectObjectScope select(dc, font);
  SIZE size{};
  ::GetTextExtentPoint32W(dc, Wide(text), static_cast<int>(text.size()), &size);
  return size.cx;
}

}  // namespace

SIZE RenderHtml(HDC dc, FontCache& fonts, const HtmlStyle& style, TextView html, const RECT& box,
                bool draw, HtmlAlign align) {
  const auto tokens = ParseHtml(html);
  auto fontFor = [&](const HtmlToken& token) {
    return fonts.Get({style.fontName, style.fontHeight96, token.bold, token.underline});
  };
  const HFONT regular = fonts.Get({style.fontName, style.fontHeight96, false, false});
  TEXTMETRICW metrics{};
  {
    SelectObjectScope select(dc, regular);
    ::GetTextMetricsW(dc, &metrics);
  }
  const int lineHeight = metrics.tmHeight;
  const int width = box.right - box.left;

  std::vector<Line> lines(1);
  int pendingSpace = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const HtmlToken& token = tokens[i];
    if (token.kind == HtmlToken::Kind::LineBreak) {
      lines.emplace_back();
      pendingSpace = 0;
      continue;
    }
    if (token.kind == HtmlToken::Kind::Space) {
      if (!lines.back().words.empty()) pendingSpace = TextWidth(dc, fontFor(token), u" ");
      continue;
    }
    // A word and the words glued to it wrap as one piece.
    std::size_t end = i;
    int chunkWidth = 0;
    std::vector<int> widths;
    while (true) {
      widths.push_back(TextWidth(dc, fontFor(tokens[end]), tokens[end].text));
      chunkWidth += widths.back();
      if (!tokens[end].gluedToNext) break;
      ++end;
    }
    Line* line = &lines.back();
    if (!line->words.empty() && line->width + pendingSpace + chunkWidth > width) {
      lines.emplace_back();
      line = &lines.back();
      pendingSpace = 0;
    }
    int x = line->width + (line->words.empty() ? 0 : pendingSpace);
    for (std::size_t k = i; k <= end; ++k) {
      line->words.push_back({&tokens[k], x, fontFor(tokens[k])});
      x += widths[k - i];
    }
    line->width = x;
    pendingSpace = 0;
    i = end;
  }

  const int height = static_cast<int>(lines.size()) * lineHeight;
  int widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.width);
  if (draw) {
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = ::SetTextColor(dc, style.color);
    int y = box.top;
    for (const auto& line : lines) {
      const int offset = align == HtmlAlign::Center ? std::max(0, (width - line.width) / 2) : 0;
      for (const auto& word : line.words) {
        SelectObjectScope select(dc, word.font);
        const Text& text = word.token->text;
        ::ExtTextOutW(dc, box.left + offset + word.x, y, ETO_CLIPPED, &box, Wide(text),
                      static_cast<UINT>(text.size()), nullptr);
      }
      y += lineHeight;
    }
    ::SetTextColor(dc, oldColor);
    ::SetBkMode(dc, oldMode);
  }
  return {std::min(widest, width), height};
}

}  // namespace kelvo::win32

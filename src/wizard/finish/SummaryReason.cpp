#include "wizard/finish/SummaryReason.h"

#include <vector>

namespace kelvo {

namespace {

// In the order they are looked for.
constexpr TextView kKeys[] = {u"Exit message:", u"Error description:", u"Final result:"};

Text Decode(std::string_view bytes, ByteOrderMark mark) {
  if (mark == ByteOrderMark::Utf16LittleEndian || mark == ByteOrderMark::Utf16BigEndian) {
    return Utf16BytesToText(bytes, mark == ByteOrderMark::Utf16BigEndian);
  }
  return Utf8ToText(bytes);
}

// The lines of a part that end with a line break; with `cutAtStart` the piece before the first
// break is left out too, as the part may begin inside a line.
void AddLines(TextView text, bool cutAtStart, std::vector<TextView>& lines) {
  std::size_t start = 0;
  if (cutAtStart) {
    const std::size_t first = text.find(u'\n');
    if (first == TextView::npos) return;
    start = first + 1;
  }
  for (std::size_t end = text.find(u'\n', start); end != TextView::npos;
       end = text.find(u'\n', start)) {
    TextView line = text.substr(start, end - start);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
}

bool StartsWithNoCase(TextView text, TextView prefix) {
  return text.size() >= prefix.size() &&
         AsciiUpper(text.substr(0, prefix.size())) == AsciiUpper(prefix);
}

// One line of bounded length without control characters, as the finished page shows it.
Text OneShortLine(TextView value) {
  Text shown;
  for (const char16_t c : value.substr(0, kSummaryReasonLength)) {
    shown.push_back(c < u' ' ? u' ' : c);
  }
  if (value.size() <= kSummaryReasonLength) return shown;
  // Never half a surrogate pair.
  if (!shown.empty() && shown.back() >= 0xD800 && shown.back() <= 0xDBFF) shown.pop_back();
  return shown + u"…";
}

std::optional<Text> ValueOf(TextView line, TextView key) {
  const TextView trimmed = TrimBlanks(line);
  if (!StartsWithNoCase(trimmed, key)) return std::nullopt;
  const TextView value = TrimBlanks(trimmed.substr(key.size()));
  if (value.empty()) return std::nullopt;
  return OneShortLine(value);
}

}  // namespace

std::optional<Text> SummaryReason(std::string_view head, std::string_view tail) {
  const ByteOrderMark mark = FindByteOrderMark(head);
  const Text headText = Decode(head.substr(ByteOrderMarkLength(mark)), mark);
  const Text tailText = Decode(tail, mark);
  std::vector<TextView> lines;
  AddLines(headText, false, lines);
  AddLines(tailText, true, lines);
  for (const TextView key : kKeys) {
    for (const TextView line : lines) {
      if (auto value = ValueOf(line, key)) return value;
    }
  }
  return std::nullopt;
}

}  // namespace kelvo

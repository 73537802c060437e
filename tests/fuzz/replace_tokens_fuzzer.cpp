// Properties of ReplaceTokens on arbitrary short inputs, beyond "it returns":
// - the caller's texts are unchanged;
// - a negative count or an empty search (or text) gives the text back;
// - with count 0 and a replacement that neither contains the search text nor involves a bar,
//   no occurrence is left, unless it is a growing run that never ends and was cut;
// - a positive count makes exactly as many replacements as asked for when the text has enough.
#include "FuzzSupport.h"
#include "dialogs/ReplaceTokens.h"
#include "platform/Text.h"

namespace {

using kelvo::Text;
using kelvo::fuzz::Require;

// Few distinct code units make occurrences likely: letters of both cases, brackets, a bar, an
// umlaut and a lone surrogate.
constexpr char16_t kAlphabet[] = {u'a', u'A',  u'b',      u'B',      u's',   u'S', u'[', u']',
                                  u'|', u'\r', u'\u00E4', u'\u00C4', 0xD800, u'x', u'L', u'F'};

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  Text Piece(std::size_t maxLength) {
    const std::size_t length = Byte() % (maxLength + 1);
    Text text;
    for (std::size_t i = 0; i < length; ++i)
      text.push_back(kAlphabet[Byte() % std::size(kAlphabet)]);
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

bool Contains(const Text& text, const Text& search, bool caseSensitive) {
  return caseSensitive ? text.find(search) != Text::npos
                       : kelvo::AsciiUpper(text).find(kelvo::AsciiUpper(search)) != Text::npos;
}

// Occurrences that do not overlap, as many as can be replaced one after the other.
std::size_t Occurrences(const Text& text, const Text& search, bool caseSensitive) {
  const Text hay = caseSensitive ? text : kelvo::AsciiUpper(text);
  const Text needle = caseSensitive ? search : kelvo::AsciiUpper(search);
  std::size_t found = 0;
  for (std::size_t at = hay.find(needle); at != Text::npos;
       at = hay.find(needle, at + needle.size()))
    ++found;
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const bool caseSensitive = (in.Byte() & 1) != 0;
  const auto count = static_cast<std::int32_t>(static_cast<std::int8_t>(in.Byte()) % 4);
  const Text text = in.Piece(40);
  const Text search = in.Piece(4);
  const Text replacement = in.Piece(6);
  const Text textCopy = text, searchCopy = search, replacementCopy = replacement;

  const Text result = kelvo::ReplaceTokens(text, search, replacement, count, caseSensitive);

  Require(text == textCopy && search == searchCopy && replacement == replacementCopy);
  if (count < 0 || search.empty() || text.empty()) Require(result == text);

  const bool involvesBar = search.find(u'|') != Text::npos || replacement.find(u'|') != Text::npos;
  const bool plain =
      !search.empty() && !involvesBar && !Contains(replacement, search, caseSensitive);
  const auto delta =
      static_cast<long long>(replacement.size()) - static_cast<long long>(search.size());
  const long long grown =
      static_cast<long long>(result.size()) - static_cast<long long>(text.size());
  if (count == 0 && plain && Contains(result, search, caseSensitive)) {
    // Only a growing run that never ends may leave occurrences, cut at length squared.
    const auto n = static_cast<long long>(text.size());
    Require(delta > 0 && grown == n * n * delta);
  }
  // Without the placeholder, each replacement changes the length by the same amount: the
  // result shows how many were made.
  if (count > 0 && plain && replacement.size() != search.size()) {
    Require(grown % delta == 0);
    const long long made = grown / delta;
    Require(made >= 0 && made <= count);
    if (Occurrences(text, search, caseSensitive) >= static_cast<std::size_t>(count))
      Require(made == count);
  }
  return 0;
}

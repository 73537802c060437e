#include "dialogs/ReplaceTokens.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace kelvo {

namespace {

constexpr TextView kPlaceholder = u"|||";

// The text and, when case is ignored, its upper-cased copy, kept in step: both have the same
// length because ASCII folding maps one code unit to one.
class Haystack {
 public:
  Haystack(Text text, bool caseSensitive)
      : text_(std::move(text)),
        folded_(caseSensitive ? Text() : AsciiUpper(text_)),
        caseSensitive_(caseSensitive) {}

  // `needle` is already folded when case is ignored.
  std::size_t Find(TextView needle, std::size_t from = 0) const {
    return (caseSensitive_ ? text_ : folded_).find(needle, from);
  }

  void Replace(std::size_t at, std::size_t length, TextView with) {
    text_.replace(at, length, with);
    if (!caseSensitive_) folded_.replace(at, length, AsciiUpper(with));
  }

  std::size_t size() const { return text_.size(); }
  Text Take() { return std::move(text_); }

 private:
  Text text_;
  Text folded_;
  bool caseSensitive_;
};

// Replacements that never shrink the text can keep forming new occurrences from the inserted
// text and its neighbours without end ("ab" -> "bbaa" on "aab"); such a run stops after as many
// replacements as the original text's length squared, more than any finite run of a short
// message needs.
std::uint64_t ReplacementCeiling(std::size_t textLength, std::size_t searchLength,
                                 std::size_t replacementLength) {
  if (replacementLength < searchLength) return std::numeric_limits<std::uint64_t>::max();
  const auto n = static_cast<std::uint64_t>(textLength);
  return n * n;
}

std::uint64_t Limit(std::int32_t count) {
  return count == 0 ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(count);
}

// Every search from the first character.
void ReplaceFromStart(Haystack& hay, TextView needle, TextView with, std::uint64_t limit) {
  for (std::uint64_t made = 0; made < limit; ++made) {
    const std::size_t at = hay.Find(needle);
    if (at == Text::npos) return;
    hay.Replace(at, needle.size(), with);
  }
}

// One pass from left to right that never searches inside an inserted replacement.
void ReplaceInOnePass(Haystack& hay, TextView needle, TextView with, std::uint64_t limit) {
  std::size_t from = 0;
  for (std::uint64_t made = 0; made < limit; ++made) {
    const std::size_t at = hay.Find(needle, from);
    if (at == Text::npos) return;
    hay.Replace(at, needle.size(), with);
    from = at + with.size();
  }
}

}  // namespace

Text ReplaceTokens(Text text, Text search, Text replacement, std::int32_t count,
                   bool caseSensitive) {
  if (text.empty() || search.empty() || count < 0) return text;

  const std::size_t originalLength = text.size();
  const Text needle = caseSensitive ? search : AsciiUpper(search);
  Haystack hay(std::move(text), caseSensitive);
  const Text foldedReplacement = caseSensitive ? replacement : AsciiUpper(replacement);
  const bool swap = foldedReplacement.find(needle) != Text::npos;

  if (swap && (TextView(kPlaceholder).find(needle) != TextView::npos ||
               replacement.find(kPlaceholder) != Text::npos)) {
    // The placeholder cannot stand in here: it would itself be found again (a search of bars),
    // or restoring it would insert new placeholders without end. What the placeholder achieves,
    // a replacement that is not searched again, a single left-to-right pass achieves directly;
    // "|||" already in the text stays as it is.
    ReplaceInOnePass(hay, needle, replacement, Limit(count));
    return hay.Take();
  }

  const TextView inUse = swap ? kPlaceholder : TextView(replacement);
  // With the placeholder in use, each replacement removes a code unit that is not a bar (the
  // search holds one, as it does not lie within "|||") and inserts only bars: it ends by itself.
  const std::uint64_t ceiling =
      swap ? std::numeric_limits<std::uint64_t>::max()
           : ReplacementCeiling(originalLength, search.size(), replacement.size());
  const std::uint64_t limit = std::min(Limit(count), ceiling);
  ReplaceFromStart(hay, needle, inUse, limit);

  if (inUse == kPlaceholder) {
    // The saved replacement holds no "|||", so a restore never forms one to its left: this ends.
    ReplaceFromStart(hay, kPlaceholder, swap ? TextView(replacement) : TextView(),
                     std::numeric_limits<std::uint64_t>::max());
  }
  return hay.Take();
}

Text FillArguments(Text text, const std::vector<Text>& args) {
  for (const Text& arg : args) text = ReplaceTokens(std::move(text), u"[s]", arg, 1, false);
  return text;
}

}  // namespace kelvo

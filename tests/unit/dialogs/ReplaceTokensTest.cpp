/*
 * Checks ReplaceTokens, which takes a text, a search, a replacement, a count and a case flag,
 * against tables of expected results. Each table is one parameterised instantiation of the same
 * fixture, and each Case is named after the behaviour it pins down. The behaviours covered are
 * limits on the count, a search that restarts at the start after each replacement, a "|||"
 * placeholder used when the replacement contains the search, inputs that placeholder cannot serve,
 * and case folding that covers ASCII letters only. A separate test bounds a rewrite that keeps
 * producing new occurrences.
 */
#include "dialogs/ReplaceTokens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "platform/Text.h"

namespace kelvo {
namespace {

// One row of a table; name must be unique within its instantiation because it becomes the test's
// name.
struct Case {
  const char* name;
  Text text;
  Text search;
  Text replacement;
  // 0 replaces every occurrence, a positive value stops after that many replacements, and the
  // NegativeCount row expects a negative value to leave the text as it is.
  std::int32_t count;
  bool caseSensitive;
  Text expected;
};

// googletest prints a parameter with this overload in failure messages, so a failing row shows
// only its name instead of the bytes of every field.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class ReplaceTokensTest : public testing::TestWithParam<Case> {};

TEST_P(ReplaceTokensTest, GivesTheExpectedText) {
  const Case& c = GetParam();
  // The rows only compare the returned text, so a result that differs in any code unit fails the
  // row.
  EXPECT_EQ(ReplaceTokens(c.text, c.search, c.replacement, c.count, c.caseSensitive), c.expected);
}

// The lambda turns each Case's name into the test suffix, and googletest accepts only letters,
// digits and underscores there. A duplicate or a name with other characters would break the
// instantiation.
INSTANTIATE_TEST_SUITE_P(
    Basics, ReplaceTokensTest,
    testing::Values(
        Case{"LineBreaksIgnoringCase", u"a[LF]b[lf]c", u"[LF]", u"\r\n", 0, false, u"a\r\nb\r\nc"},
        Case{"LineBreaksExactCase", u"a[LF]b[lf]c", u"[LF]", u"\r\n", 0, true, u"a\r\nb[lf]c"},
        Case{"FirstArgument", u"x [s] y [S]", u"[s]", u"1", 1, false, u"x 1 y [S]"},
        Case{"SecondArgument", u"x 1 y [S]", u"[s]", u"2", 1, false, u"x 1 y 2"},
        Case{"DeleteAll", u"a[s]b[s]c", u"[s]", u"", 0, false, u"abc"},
        Case{"CountBeyondOccurrences", u"a-b-c", u"-", u"+", 7, true, u"a+b+c"},
        Case{"CountTwo", u"a-b-c-d", u"-", u"+", 2, true, u"a+b+c-d"},
        Case{"NegativeCount", u"a[s]", u"[s]", u"x", -1, false, u"a[s]"},
        Case{"EmptySearch", u"abc", u"", u"x", 0, false, u"abc"},
        Case{"EmptyText", u"", u"[s]", u"x", 0, false, u""},
        Case{"NoOccurrence", u"abc", u"x", u"y", 0, true, u"abc"},
        Case{"WholeText", u"[s]", u"[s]", u"value", 1, false, u"value"},
        Case{"FoldedMatchReplacesOriginalPositions", u"xAB ab aB", u"ab", u"-", 0, false,
             u"x- - -"}),
    [](const auto& p) { return std::string(p.param.name); });

// Trace of FormedWithReplacement: "aaab" becomes "aab", then "ab", then "b". Each replacement
// forms a new "ab" that the next search from the start finds. SortingRunEnds likewise moves every
// b in front of every a.
INSTANTIATE_TEST_SUITE_P(
    SearchRestartsAtTheStart, ReplaceTokensTest,
    testing::Values(Case{"FormedTokenDeleted", u"[[s]s]", u"[s]", u"", 0, false, u""},
                    Case{"FormedTokenLeftAtCountOne", u"[[s]s]", u"[s]", u"", 1, false, u"[s]"},
                    Case{"NestedThreeDeep", u"[[[s]s]s]x", u"[s]", u"", 0, false, u"x"},
                    Case{"FormedWithReplacement", u"aaab", u"ab", u"b", 0, true, u"b"},
                    Case{"SortingRunEnds", u"aaaabbb", u"ab", u"ba", 0, true, u"bbbaaaa"}),
    [](const auto& p) { return std::string(p.param.name); });

// When the replacement contains the search, the rows expect the inserted text never to be matched
// again. Doubling would otherwise grow "ab" without end.
INSTANTIATE_TEST_SUITE_P(
    Placeholder, ReplaceTokensTest,
    testing::Values(
        Case{"ReplacementHoldsSearch", u"a[s]b[s]c", u"[s]", u"<[s]>", 0, false, u"a<[s]>b<[s]>c"},
        Case{"ReplacementHoldsSearchCountOne", u"a[s]b[s]c", u"[s]", u"<[s]>", 1, false,
             u"a<[s]>b[s]c"},
        Case{"Doubling", u"ab", u"b", u"bb", 0, true, u"abb"},
        Case{"SwapTestIgnoresCase", u"p [s]", u"[s]", u"C:\\[S]", 1, false, u"p C:\\[S]"},
        Case{"SwapTestExactCase", u"p [s]", u"[s]", u"C:\\[S]", 1, true, u"p C:\\[S]"},
        Case{"TextPlaceholderTakesSavedReplacement", u"x|||y[s]", u"[s]", u"<[s]>", 1, false,
             u"x<[s]>y<[s]>"},
        Case{"TextPlaceholderStaysWithoutSwap", u"x|||y[s]", u"[s]", u"z", 1, false, u"x|||yz"},
        Case{"CallersPlaceholderRemovesAll", u"a[s]b|||c", u"[s]", u"|||", 0, false, u"abc"},
        Case{"RestoreNeighbourBars", u"|x|||", u"x", u"[x]", 0, true, u"[x][x]|"}),
    [](const auto& p) { return std::string(p.param.name); });

// Only A to Z fold when caseSensitive is false. "Ä" stays distinct from "ä", and "ß" matches only
// itself. A character outside the BMP is matched as its two UTF-16 code units.
INSTANTIATE_TEST_SUITE_P(
    AsciiFoldingOnly, ReplaceTokensTest,
    testing::Values(
        Case{"AsciiLetterFolds", u"Aä", u"a", u"x", 0, false, u"xä"},
        Case{"UmlautDoesNotFold", u"Ä-ä", u"ä", u"x", 0, false, u"Ä-x"},
        Case{"SharpSDoesNotFold", u"STRASSE Straße", u"ß", u"ss", 0, false, u"STRASSE Strasse"},
        Case{"SurrogatePairsAreCodeUnits", u"a\U0001F600b", u"\U0001F600", u"-", 0, true, u"a-b"}),
    [](const auto& p) { return std::string(p.param.name); });

// Inputs the placeholder cannot serve: a search of bars whose replacement contains it, and a
// replacement that contains the search and "|||". They are replaced in one pass from left to
// right, an inserted replacement is never searched again, and a "|||" of the text stays.
INSTANTIATE_TEST_SUITE_P(
    PlaceholderCannotStandIn, ReplaceTokensTest,
    testing::Values(Case{"SingleBar", u"a|b|", u"|", u"<|>", 0, true, u"a<|>b<|>"},
                    Case{"DoubleBar", u"||||", u"||", u"x||", 0, true, u"x||x||"},
                    Case{"TripleBarCountOne", u"|||a|||", u"|||", u"(|||)", 1, true, u"(|||)a|||"},
                    Case{"ReplacementHoldsSearchAndPlaceholder", u"a[s]b[s]|||", u"[s]",
                         u"<[S]|||>", 0, false, u"a<[S]|||>b<[S]|||>|||"},
                    Case{"ReplacementHoldsSearchAndPlaceholderCountOne", u"a[s]b[s]", u"[s]",
                         u"[s]|||", 1, false, u"a[s]|||b[s]"}),
    [](const auto& p) { return std::string(p.param.name); });

// A run that does not shrink the text may never stop forming new occurrences: "ab" -> "bbaa"
// doubles the text's letters at each pass. It ends after the text's length squared
// replacements, each adding two code units.
TEST(ReplaceTokensCeiling, EndlessRewritingStops) {
  // Trace of the first step: "aab" holds "ab" at index 1 and becomes "abbaa", which again holds
  // "ab" at index 0. With count 0 only the ceiling ends the run.
  const Text result = ReplaceTokens(u"aab", u"ab", u"bbaa", 0, true);
  EXPECT_EQ(result.size(), 3u + 2u * 9u);
}

}  // namespace
}  // namespace kelvo

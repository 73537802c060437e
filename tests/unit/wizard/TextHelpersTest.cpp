// The small text helpers the log lines, the saved run and the checks share.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/StableSort.h"
#include "platform/Text.h"

namespace kelvo::test {
namespace {

TEST(TextHelpers, ConcatJoinsThePiecesInOrder) {
  const Text folder = u"C:\\Kelvo";
  EXPECT_EQ(Concat({u"Folder ", folder, u"", u" (", DecimalText(5), u")"}),
            u"Folder C:\\Kelvo (5)");
  EXPECT_EQ(Concat({}), u"");
}

TEST(TextHelpers, DecimalNumberTakesDigitsAloneUpToTheLargestNumber) {
  EXPECT_EQ(DecimalNumber(u"0004096"), 4096u);
  EXPECT_EQ(DecimalNumber(u"18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(DecimalNumber(u"18446744073709551616"), std::nullopt);
  for (const TextView bad : {u"", u" 1", u"1 ", u"-1", u"+1", u"1a", u"\uFF11"}) {
    EXPECT_EQ(DecimalNumber(bad), std::nullopt) << TextToUtf8(bad);
  }
}

TEST(TextHelpers, SplitAndJoin) {
  EXPECT_TRUE(SplitText(u"", u',').empty());
  // Joining undoes splitting, also when the first pieces are empty.
  for (const TextView text : {u"a,,b,", u",", u",,a", u"a"}) {
    EXPECT_EQ(Joined(SplitText(text, u','), u","), text) << TextToUtf8(text);
  }
  const std::vector<Text> pieces = {u"a", u"", u"b", u""};
  EXPECT_EQ(SplitText(u"a,,b,", u','), pieces);
  EXPECT_EQ(Joined({}, u"; "), u"");
}

TEST(TextHelpers, StableSortKeepsTheOrderOfEqualItems) {
  std::vector<std::pair<int, char>> items = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}};
  StableSort(items, [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::vector<std::pair<int, char>> sorted = {
      {0, 'd'}, {1, 'b'}, {1, 'e'}, {2, 'a'}, {2, 'c'}};
  EXPECT_EQ(items, sorted);
}

}  // namespace
}  // namespace kelvo::test

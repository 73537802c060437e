#include "icons/CoverageRuns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kelvo::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(CoverageRuns, ExpandsClearAndCoveredRunsRowAfterRow) {
  // A 3 x 3 square: a diagonal line with soft ends; the last clear run ends the square.
  const Coverage coverage = ExpandCoverageRuns(Bytes{3, 0, 1, 128, 3, 1, 255, 3, 1, 64, 0, 0});
  EXPECT_EQ(coverage.side, 3);
  EXPECT_EQ(coverage.alpha, (Bytes{128, 0, 0, 0, 255, 0, 0, 0, 64}));

  // Runs of the longest kind: a whole 16 x 16 square of one value, in two pairs.
  Bytes full{16, 0, 255};
  full.insert(full.end(), 255, 7);
  full.insert(full.end(), {0, 1, 7});
  EXPECT_EQ(ExpandCoverageRuns(full).alpha, Bytes(256, 7));
}

TEST(CoverageRuns, RunsThatDoNotFillTheSquareExactlyGiveNothing) {
  const struct {
    const char* what;
    Bytes runs;
  } cases[] = {
      {"no data", {}},
      {"side 0", {0}},
      {"no runs", {2}},
      {"short of the square", {2, 3, 0}},
      {"clear run past the square", {2, 5, 0}},
      {"covered run past the square", {2, 0, 5, 1, 1, 1, 1, 1}},
      {"covered bytes cut off", {2, 2, 2, 9}},
      {"pair cut in half", {2, 4, 0, 0}},
      {"a run after the square is full", {2, 4, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    const Coverage coverage = ExpandCoverageRuns(c.runs);
    EXPECT_EQ(coverage.side, 0) << c.what;
    EXPECT_TRUE(coverage.alpha.empty()) << c.what;
  }
}

}  // namespace
}  // namespace kelvo::test

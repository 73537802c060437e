#pragma once
// The button glyphs are drawn in one colour, so the program file holds only their coverage (the
// alpha channel), run-length coded: the side length, then pairs of (clear, covered) pixel counts,
// each pair followed by the covered pixels' alpha bytes; rows top to bottom.
#include <cstdint>
#include <span>
#include <vector>

namespace kelvo {

struct Coverage {
  int side = 0;
  std::vector<std::uint8_t> alpha;  // side * side values, rows top to bottom
};

// The square the runs describe; side 0 when they stop short of it or run past it.
Coverage ExpandCoverageRuns(std::span<const std::uint8_t> runs);

}  // namespace kelvo

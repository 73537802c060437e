#include "icons/CoverageRuns.h"

#include <utility>

namespace kelvo {

Coverage ExpandCoverageRuns(std::span<const std::uint8_t> runs) {
  if (runs.empty() || runs[0] == 0) return {};
  const int side = runs[0];
  const auto pixels = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
  std::vector<std::uint8_t> alpha;
  alpha.reserve(pixels);
  std::size_t at = 1;
  while (at < runs.size()) {
    if (runs.size() - at < 2) return {};
    const std::size_t clear = runs[at];
    const std::size_t covered = runs[at + 1];
    at += 2;
    if (covered > runs.size() - at || clear + covered > pixels - alpha.size()) return {};
    alpha.insert(alpha.end(), clear, std::uint8_t{0});
    const auto first = runs.begin() + static_cast<std::ptrdiff_t>(at);
    alpha.insert(alpha.end(), first, first + static_cast<std::ptrdiff_t>(covered));
    at += covered;
  }
  if (alpha.size() != pixels) return {};
  return {side, std::move(alpha)};
}

}  // namespace kelvo

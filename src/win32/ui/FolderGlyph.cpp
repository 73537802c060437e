#include "win32/ui/FolderGlyph.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "win32/Handles.h"

namespace kelvo::win32 {

namespace {

// The folder on a grid of 14 x 14 (one unit is a pixel at 100 %): its outline with the tab,
// and the light edge inside its front.
constexpr std::array<POINT, 11> kOutline = {{{1, 3},
                                             {4, 3},
                                             {5, 4},
                                             {5, 5},
                                             {11, 5},
                                             {12, 6},
                                             {12, 11},
                                             {11, 12},
                                             {1, 12},
                                             {0, 11},
                                             {0, 4}}};
constexpr std::array<POINT, 3> kEdge = {{{2, 10}, {2, 6}, {10, 6}}};
constexpr int kGrid = 14;

constexpr COLORREF kOutlineColor = RGB(128, 128, 0);
constexpr COLORREF kFillColor = RGB(255, 255, 0);
constexpr COLORREF kEdgeColor = RGB(255, 255, 255);

template <std::size_t Count>
std::array<POINT, Count> Scaled(const std::array<POINT, Count>& grid, const RECT& square) {
  const double unit = static_cast<double>(square.right - square.left) / kGrid;
  std::array<POINT, Count> out{};
  for (std::size_t i = 0; i < Count; ++i) {
    out[i] = {square.left + static_cast<LONG>(std::lround(grid[i].x * unit)),
              square.top + static_cast<LONG>(std::lround(grid[i].y * unit))};
  }
  return out;
}

}  // namespace

void DrawFolderGlyph(HDC dc, const RECT& square) {
  const int line = std::max(1L, std::lround((square.right - square.left) / double{kGrid}));
  const auto outline = Scaled(kOutline, square);
  const auto edge = Scaled(kEdge, square);

  UniquePen outlinePen(::CreatePen(PS_SOLID, line, kOutlineColor));
  UniqueBrush fill(::CreateSolidBrush(kFillColor));
  {
    SelectObjectScope pen(dc, outlinePen.get());
    SelectObjectScope brush(dc, fill.get());
    ::Polygon(dc, outline.data(), static_cast<int>(outline.size()));
  }
  UniquePen edgePen(::CreatePen(PS_SOLID, line, kEdgeColor));
  SelectObjectScope pen(dc, edgePen.get());
  ::Polyline(dc, edge.data(), static_cast<int>(edge.size()));
}

}  // namespace kelvo::win32

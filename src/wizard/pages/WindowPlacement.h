#pragma once
// Where the wizard window opens: centred in its monitor's work area and never beyond it, so
// that its caption strip can always be reached and dragged.
namespace kelvo {

struct ScreenBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// A window of the wanted size centred in `work`; a size larger than the work area shrinks to it.
ScreenBox CentredInWorkArea(int width, int height, const ScreenBox& work);

}  // namespace kelvo

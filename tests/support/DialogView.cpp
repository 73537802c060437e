#include "support/DialogView.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "support/WindowFinder.h"

namespace kelvo::test {

namespace {

// A 32-bit top-down bitmap in memory that GDI can draw into.
class Pixels {
 public:
  Pixels(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = ::GetDC(nullptr);
    dc_ = ::CreateCompatibleDC(screen);
    bitmap_ = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    ::ReleaseDC(nullptr, screen);
    old_ = ::SelectObject(dc_, bitmap_);
  }
  ~Pixels() {
    ::SelectObject(dc_, old_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
  }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;

  HDC Dc() const { return dc_; }
  // Blue, green and red of one pixel.
  const std::uint8_t* At(int x, int y) const {
    ::GdiFlush();
    return static_cast<const std::uint8_t*>(bits_) +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)) *
               4;
  }

  // Sum of the colour differences to another picture of the same size.
  long Distance(const Pixels& other) const {
    long sum = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        for (int c = 0; c < 3; ++c) sum += std::abs(At(x, y)[c] - other.At(x, y)[c]);
      }
    }
    return sum;
  }

 private:
  int width_;
  int height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  void* bits_ = nullptr;
};

bool IsIconControl(const ChildWindow& child) {
  return child.visible && child.className == L"Static" &&
         (static_cast<DWORD>(::GetWindowLongW(child.handle, GWL_STYLE)) & SS_TYPEMASK) == SS_ICON;
}

bool IsPushButton(const ChildWindow& child) {
  const auto type = static_cast<DWORD>(::GetWindowLongW(child.handle, GWL_STYLE)) & BS_TYPEMASK;
  return child.className == L"Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool HasOfferedCloseBox(HWND dialog) {
  if ((::GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU) == 0) return false;
  TITLEBARINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetTitleBarInfo(dialog, &info)) return true;
  return (info.rgstate[5] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE)) == 0;
}

}  // namespace

bool DialogView::Shows(const std::wstring& text) const {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

DialogView LookAt(HWND dialog) {
  DialogView view;
  view.title = WindowText(dialog);
  view.buttons = ButtonCaptions(dialog);
  if (HWND button = DefaultButton(dialog)) view.defaultButton = WindowText(button);
  view.closeBox = HasOfferedCloseBox(dialog);
  for (const auto& child : Children(dialog)) {
    if (IsIconControl(child)) {
      view.icon = IconShownBy(child.handle);
    } else if (child.visible && !IsPushButton(child) && !child.text.empty()) {
      view.texts.push_back(child.text);
    }
  }
  return view;
}

ShownIcon IconShownBy(HWND iconControl) {
  if (::SendMessageW(iconControl, STM_GETICON, 0, 0) == 0) return ShownIcon::None;
  // Other tests show their windows in the middle of the same screen: read the picture in the
  // bottom right corner, above everything else.
  const HWND dialog = ::GetAncestor(iconControl, GA_ROOT);
  RECT frame{};
  ::GetWindowRect(dialog, &frame);
  ::SetWindowPos(dialog, HWND_TOPMOST, ::GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left),
                 ::GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top), 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
  RECT bounds{};
  ::GetWindowRect(iconControl, &bounds);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  if (width <= 0 || height <= 0) return ShownIcon::None;

  // The control paints when its thread is idle and the window manager restacks in its own time:
  // read the screen until two readings agree.
  Pixels shown(width, height);
  Pixels before(width, height);
  bool steady = false;
  for (int reading = 0; reading < 50 && !steady; ++reading) {
    ::RedrawWindow(iconControl, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ::Sleep(40);
    ::BitBlt(before.Dc(), 0, 0, width, height, shown.Dc(), 0, 0, SRCCOPY);
    HDC screen = ::GetDC(nullptr);
    ::BitBlt(shown.Dc(), 0, 0, width, height, screen, bounds.left, bounds.top, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
    steady = reading > 0 && shown.Distance(before) == 0;
  }

  // Each candidate drawn at the control's size on the background the control shows.
  const std::uint8_t* corner = shown.At(0, 0);
  const COLORREF background = RGB(corner[2], corner[1], corner[0]);
  const auto onBackground = [&](const wchar_t* iconId) {
    auto picture = std::make_unique<Pixels>(width, height);
    HBRUSH brush = ::CreateSolidBrush(background);
    RECT all{0, 0, width, height};
    ::FillRect(picture->Dc(), &all, brush);
    ::DeleteObject(brush);
    const int size = std::min(width, height);
    auto icon =
        static_cast<HICON>(::LoadImageW(nullptr, iconId, IMAGE_ICON, size, size, LR_SHARED));
    ::DrawIconEx(picture->Dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    return picture;
  };
  const struct {
    const wchar_t* id;
    ShownIcon icon;
  } candidates[] = {{IDI_WARNING, ShownIcon::Warning},
                    {IDI_ERROR, ShownIcon::Error},
                    {IDI_INFORMATION, ShownIcon::Information},
                    {IDI_QUESTION, ShownIcon::Question}};
  ShownIcon best = ShownIcon::Warning;
  long bestDistance = std::numeric_limits<long>::max();
  for (const auto& candidate : candidates) {
    const long distance = shown.Distance(*onBackground(candidate.id));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate.icon;
    }
  }
  return best;
}

}  // namespace kelvo::test

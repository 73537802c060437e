#include "win32/controls/Control.h"

#include <set>

#include "win32/WideText.h"
#include "win32/WindowClass.h"
#include "win32/ui/BufferedPaint.h"

namespace kelvo::win32 {

HINSTANCE ModuleInstance() {
  return ::GetModuleHandleW(nullptr);
}

Control* Control::FromWindow(HWND window) {
  return dynamic_cast<Control*>(WindowObject::FromWindow(window));
}

AccessibleFacts Control::Facts() const {
  AccessibleFacts facts;
  facts.name = WindowText(hwnd_);
  return facts;
}

Control::~Control() {
  if (hwnd_ != nullptr) {
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
  }
}

void Control::Place(const RECT& bounds) {
  if (::EqualRect(&placed_, &bounds)) return;
  placed_ = bounds;
  MoveWindowTo(hwnd_, bounds);
}

void Control::UpdateCaption(std::u16string& stored, const std::u16string& caption,
                            const std::u16string& windowText, bool drawn) {
  if (stored == caption) return;
  stored = caption;
  if (hwnd_ == nullptr) return;  // the window takes it when it is created
  ::SetWindowTextW(hwnd_, Wide(windowText));
  if (drawn) Invalidate();
}

void MoveWindowTo(HWND window, const RECT& bounds) {
  ::SetWindowPos(window, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceWindow(HWND window, const RECT& bounds) {
  RECT current{};
  ::GetWindowRect(window, &current);
  ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&current), 2);
  if (!::EqualRect(&current, &bounds)) MoveWindowTo(window, bounds);
}

void Control::Invalidate() const {
  if (!paintedByParent_) {
    ::InvalidateRect(hwnd_, nullptr, TRUE);
    return;
  }
  RECT area{};
  ::GetWindowRect(hwnd_, &area);
  const HWND parent = ::GetParent(hwnd_);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
  ::InvalidateRect(parent, &area, FALSE);
}

void Control::CreateAs(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, int id,
                       const RECT& bounds, const std::u16string& text) {
  static std::set<std::wstring> registered;
  if (!registered.contains(className)) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = &WindowProcedure;
    windowClass.hInstance = ModuleInstance();
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    RegisterWindowClass(windowClass);
    registered.insert(className);
  }
  // The parent's clipping leaves transparent children in its picture, where they are drawn.
  if (paintedByParent_) exStyle |= WS_EX_TRANSPARENT;
  placed_ = bounds;
  // Siblings may overlap (the wait panel lies over the hint): none paints over another.
  CreateWindowChecked({exStyle, className, Wide(text), style | WS_CLIPSIBLINGS, bounds, parent, id,
                       CreationParameter()});
}

LRESULT Control::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT Control::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST: {
      // The window's resizing edges lie under its children: let the mouse through there.
      const HWND root = ::GetAncestor(window, GA_ROOT);
      if (root != nullptr && root != window) {
        const LRESULT rootHit = ::SendMessageW(root, WM_NCHITTEST, wParam, lParam);
        if (rootHit >= HTLEFT && rootHit <= HTBOTTOMRIGHT) return HTTRANSPARENT;
      }
      if (MouseTransparent()) return HTTRANSPARENT;
      break;
    }
    case WM_GETOBJECT:
      if (const LRESULT answer =
              AnswerGetObject(window, wParam, lParam,
                              [](HWND target) {
                                return static_cast<AccessibleSource*>(Control::FromWindow(target));
                              });
          answer != 0) {
        return answer;
      }
      break;
    default:
      if (RunPostedDefaultAction(window, message, wParam, this)) return 0;
      break;
  }
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      if (paintedByParent_) {
        ::ValidateRect(window, nullptr);
      } else {
        for (BufferedPaint paint(window); paint.NextBand();) Paint(paint.dc(), paint.client());
      }
      return 0;
    case kPaintOnParent:
      if (paintedByParent_) {
        RECT client{};
        ::GetClientRect(window, &client);
        PaintContent(reinterpret_cast<HDC>(wParam), client);
        return 1;
      }
      break;
    default:
      break;
  }
  return OnMessage(message, wParam, lParam);
}

}  // namespace kelvo::win32

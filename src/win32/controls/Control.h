#pragma once
// Base of every control of the window: a real child window of its own class whose object is
// attached at WM_NCCREATE and detached at WM_NCDESTROY.
#include <windows.h>

#include <string>

#include "win32/WideText.h"
#include "win32/WindowProcedure.h"
#include "win32/accessibility/AccessibleFacts.h"

namespace kelvo::win32 {

class Control : public AccessibleSource, public WindowObject {
 public:
  Control() = default;
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND hwnd() const { return hwnd_; }
  // The control object of a window of our classes, or nullptr.
  static Control* FromWindow(HWND window);
  // Moves the window only when its place changes: a language switch re-lays every control.
  void Place(const RECT& bounds);
  // Repaints the control; a control its parent paints repaints that part of the parent.
  void Invalidate() const;

 protected:
  // Registers the class on first use and creates the window with this object attached.
  void CreateAs(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, int id,
                const RECT& bounds, const std::u16string& text);
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Transparent controls draw only their content, onto their parent's picture, so that
  // overlapping labels and boxes never hide each other's text.
  void SetPaintedByParent() { paintedByParent_ = true; }
  virtual void PaintContent(HDC, const RECT&) {}
  // The others paint their whole client area here, double-buffered, with no erasing before.
  virtual void Paint(HDC, const RECT&) {}
  // A control that lets the mouse through to what lies below it, as the system's labels do.
  virtual bool MouseTransparent() const { return false; }
  // Screen readers: a plain client named by its window text unless the control says more.
  AccessibleFacts Facts() const override;
  // Stores and shows a new caption; the window text (without markup) is what screen readers and
  // tests read. An unchanged caption costs nothing; one that is not drawn is not repainted.
  void UpdateCaption(std::u16string& stored, const std::u16string& caption,
                     const std::u16string& windowText, bool drawn = true);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
  }

 private:
  void Attach(HWND window) override { hwnd_ = window; }
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  HWND hwnd_ = nullptr;
  bool paintedByParent_ = false;
  RECT placed_{};  // where Place last put it, in the parent's client coordinates
};

// Sent by a parent to a transparent child: draw your content into this DC (wParam), whose
// origin is your top-left corner. Returns 1 when the child drew itself.
inline constexpr UINT kPaintOnParent = WM_APP + 1;

// Moves and sizes a window to `bounds` (a child's in its parent's client coordinates), keeping
// its z-order and activation.
void MoveWindowTo(HWND window, const RECT& bounds);

// Moves a child window to `bounds` (in its parent's client coordinates) unless it is there.
void PlaceWindow(HWND window, const RECT& bounds);

// The program's module, for classes and resources.
HINSTANCE ModuleInstance();

}  // namespace kelvo::win32

#include "win32/controls/BrowseEdit.h"

#include <commctrl.h>

#include "win32/WideText.h"
#include "win32/WindowClass.h"
#include "win32/WindowProcedure.h"
#include "win32/platform/FolderChooser.h"
#include "win32/ui/BufferedPaint.h"
#include "win32/ui/FolderGlyph.h"

namespace kelvo::win32 {

namespace {

constexpr int kEditId = 1;
constexpr int kButtonWidth = 40;
constexpr UINT_PTR kKeysSubclassId = 2;

// The keys that open a drop-down's list open the chooser from the field: Alt + Down and F4.
bool OpensTheChooser(UINT message, WPARAM key) {
  return (message == WM_SYSKEYDOWN && key == VK_DOWN) || (message == WM_KEYDOWN && key == VK_F4);
}

}  // namespace

LRESULT CALLBACK BrowseEdit::FieldKeys(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self) noexcept {
  if (OpensTheChooser(message, wParam)) {
    Guarded(field, [&] {
      reinterpret_cast<BrowseEdit*>(self)->Browse();
      return true;
    });
    return 0;
  }
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(field, &BrowseEdit::FieldKeys, kKeysSubclassId);
  }
  return ::DefSubclassProc(field, message, wParam, lParam);
}

void BrowseEdit::Create(HWND parent, int id, const RECT& bounds, bool tabStop) {
  CreateAs(L"KelvoBrowseEdit", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent,
           id, bounds, {});
  edit_ = CreateWindowChecked({0, L"EDIT", L"",
                               WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (tabStop ? WS_TABSTOP : 0U),
                               RECT{}, hwnd(), kEditId});
  ::SendMessageW(edit_, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
  ::SetWindowSubclass(edit_, &BrowseEdit::FieldKeys, kKeysSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
  button_.HideCaption();
  button_.Create(hwnd(), id + 1, {}, [this] { Browse(); });
  button_.SetGlyph([](HDC dc, const RECT& square, COLORREF) { DrawFolderGlyph(dc, square); }, 14,
                   false);
  SetFont(fontName_, fontHeight96_);
}

void BrowseEdit::SetFont(const std::u16string& name, int height96) {
  fontName_ = name;
  fontHeight96_ = height96;
  const HFONT font = theme_.fonts.Get({name, height96, false, false});
  if (font == font_ || edit_ == nullptr) return;  // Create applies it
  font_ = font;
  ::SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  Layout();
}

Text BrowseEdit::Value() const {
  return WindowText(edit_);
}

void BrowseEdit::SetValue(const Text& value) {
  ::SetWindowTextW(edit_, Wide(value));
}

void BrowseEdit::Layout() {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  const int border = 1;
  const int buttonWidth = theme_.S(kButtonWidth);
  button_.Place(
      {client.right - border - buttonWidth, border, client.right - border, client.bottom - border});
  HDC dc = ::GetDC(edit_);
  TEXTMETRICW metrics{};
  {
    SelectObjectScope font(dc, theme_.fonts.Get({fontName_, fontHeight96_, false, false}));
    ::GetTextMetricsW(dc, &metrics);
  }
  ::ReleaseDC(edit_, dc);
  const int height = metrics.tmHeight + 2;
  const int top = (client.bottom - height) / 2;
  ::SetWindowPos(edit_, nullptr, theme_.S(5), top,
                 client.right - border - buttonWidth - theme_.S(7), height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void BrowseEdit::Browse() {
  // Cancelling leaves the text as it is.
  if (const auto chosen = ChooseFolder(::GetAncestor(hwnd(), GA_ROOT), Value())) SetValue(*chosen);
  // The field has the keyboard afterwards, as a drop-down has after its list: Enter goes on.
  ::SetFocus(edit_);
}

void BrowseEdit::Focus() {
  ::SetFocus(edit_);
  ::SendMessageW(edit_, EM_SETSEL, 0, -1);
}

AccessibleFacts BrowseEdit::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_GROUPING;
  return facts;
}

void BrowseEdit::Paint(HDC dc, const RECT& client) {
  FillSolid(dc, client, RGB(255, 255, 255));
  const bool focused = ::GetFocus() == edit_;
  UniqueBrush border(::CreateSolidBrush(focused ? kAccentColor : RGB(0x7A, 0x7A, 0x7A)));
  ::FrameRect(dc, &client, border.get());
}

LRESULT BrowseEdit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return ::SendMessageW(edit_, message, wParam, lParam);
    case WM_SETFOCUS:
      ::SetFocus(edit_);
      return 0;
    case WM_SIZE:
      Layout();
      break;
    case WM_LBUTTONDOWN:
      ::SetFocus(edit_);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kEditId &&
          (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == EN_KILLFOCUS)) {
        Invalidate();
      }
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32

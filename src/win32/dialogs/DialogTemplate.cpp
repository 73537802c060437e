#include "win32/dialogs/DialogTemplate.h"

namespace kelvo::win32 {

namespace {

constexpr std::size_t kItemCountIndex = 8;  // dlgVer, signature, helpID(2), exStyle(2), style(2)

}  // namespace

DialogTemplate::DialogTemplate(DWORD style, std::wstring_view title, const Font& font) {
  Add(1);       // dlgVer
  Add(0xFFFF);  // signature: extended template
  AddDword(0);  // helpID
  AddDword(0);  // exStyle
  AddDword(style | DS_SETFONT);
  Add(0);                              // cDlgItems, counted by AddControl
  for (int i = 0; i < 4; ++i) Add(0);  // x, y, cx, cy: sized at WM_INITDIALOG
  Add(0);                              // no menu
  Add(0);                              // the predefined dialog class
  AddString(title);
  Add(font.pointSize);
  Add(font.weight);
  Add(static_cast<WORD>(font.italic | (font.charset << 8)));
  AddString(font.face);
}

void DialogTemplate::AddControl(WORD windowClass, DWORD style, int id, std::wstring_view text) {
  AlignToDword();
  AddDword(0);  // helpID
  AddDword(0);  // exStyle
  AddDword(style | WS_CHILD | WS_VISIBLE);
  for (int i = 0; i < 4; ++i) Add(0);  // x, y, cx, cy
  AddDword(static_cast<DWORD>(id));
  Add(0xFFFF);
  Add(windowClass);
  AddString(text);
  Add(0);  // no creation data
  ++words_[kItemCountIndex];
}

void DialogTemplate::AddDword(DWORD value) {
  Add(LOWORD(value));
  Add(HIWORD(value));
}

void DialogTemplate::AddString(std::wstring_view text) {
  for (const wchar_t c : text) Add(static_cast<WORD>(c));
  Add(0);
}

void DialogTemplate::AlignToDword() {
  if (words_.size() % 2 != 0) Add(0);
}

}  // namespace kelvo::win32

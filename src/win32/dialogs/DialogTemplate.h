#pragma once
// An extended dialog template (DLGTEMPLATEEX) built in memory, for DialogBoxIndirectParamW.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelvo::win32 {

class DialogTemplate {
 public:
  struct Font {
    std::wstring face;
    WORD pointSize;
    WORD weight;
    BYTE italic;
    BYTE charset;
  };

  // Positions are in dialog units; controls may be laid out again at WM_INITDIALOG.
  DialogTemplate(DWORD style, std::wstring_view title, const Font& font);

  // `windowClass` is one of the predefined class atoms (0x0080 Button, 0x0082 Static).
  void AddControl(WORD windowClass, DWORD style, int id, std::wstring_view text);

  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Add(WORD word) { words_.push_back(word); }
  void AddDword(DWORD value);
  void AddString(std::wstring_view text);
  void AlignToDword();

  std::vector<WORD> words_;
};

inline constexpr WORD kButtonClass = 0x0080;
inline constexpr WORD kStaticClass = 0x0082;

}  // namespace kelvo::win32

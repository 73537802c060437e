#include "win32/localizer/ModuleStringSource.h"

#include "win32/WideText.h"

namespace kelvo::win32 {

ModuleStringSource::ModuleStringSource(HMODULE module)
    : module_(module != nullptr ? module : ::GetModuleHandleW(nullptr)) {}

Text ModuleStringSource::Load(int id) const {
  // With a zero buffer size LoadStringW hands out the resource itself, so no length limit applies.
  const wchar_t* text = nullptr;
  const int length =
      ::LoadStringW(module_, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 && text != nullptr ? FromWide(text, static_cast<std::size_t>(length)) : Text();
}

}  // namespace kelvo::win32

#include "win32/localizer/SystemLocalizerPlatform.h"

#include <windows.h>

#include <iterator>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/WindowProcedure.h"
#include "win32/platform/ProgramFolder.h"
#include "win32/platform/WholeFile.h"

namespace kelvo::win32 {

namespace {

Text LocaleInfo(const wchar_t* locale, LCTYPE type) {
  wchar_t buffer[LOCALE_NAME_MAX_LENGTH * 4] = {};
  const int length = ::GetLocaleInfoEx(locale, type, buffer, static_cast<int>(std::size(buffer)));
  return length > 0 ? FromWide(buffer) : Text();
}

struct LocaleSearch {
  LCTYPE keyType;
  Text key;  // upper case
  LCTYPE nameType;
  std::optional<Text> name;
};

BOOL CALLBACK VisitLocale(LPWSTR locale, DWORD, LPARAM context) noexcept {
  return Guarded(nullptr,
                 [&] {
                   auto& search = *reinterpret_cast<LocaleSearch*>(context);
                   if (AsciiUpper(LocaleInfo(locale, search.keyType)) != search.key) return TRUE;
                   search.name = LocaleInfo(locale, search.nameType);
                   return FALSE;
                 })
      .value_or(FALSE);
}

// The first system locale of `kind` whose `keyType` value equals `key` (ASCII case ignored)
// gives its `nameType` value.
std::optional<Text> FindLocale(DWORD kind, LCTYPE keyType, const Text& key, LCTYPE nameType) {
  if (key.empty()) return std::nullopt;
  LocaleSearch search{keyType, AsciiUpper(key), nameType, std::nullopt};
  ::EnumSystemLocalesEx(VisitLocale, kind, reinterpret_cast<LPARAM>(&search), nullptr);
  if (search.name && search.name->empty()) return std::nullopt;
  return search.name;
}

}  // namespace

Text SystemLocalizerPlatform::ProgramPath() const {
  return programPath_.empty() ? ProgramFile() : programPath_;
}

FileBytes SystemLocalizerPlatform::ReadWholeFile(const Text& path, std::size_t maxBytes) const {
  return ReadFileBytes(path, maxBytes);
}

std::optional<Text> SystemLocalizerPlatform::LocaleNameByAbbreviation(
    const Text& abbreviation) const {
  return FindLocale(LOCALE_SPECIFICDATA, LOCALE_SABBREVLANGNAME, abbreviation,
                    LOCALE_SENGLISHDISPLAYNAME);
}

std::optional<Text> SystemLocalizerPlatform::LanguageNameByIsoCode(const Text& code) const {
  return FindLocale(LOCALE_NEUTRALDATA, LOCALE_SISO639LANGNAME, code, LOCALE_SENGLISHLANGUAGENAME);
}

}  // namespace kelvo::win32

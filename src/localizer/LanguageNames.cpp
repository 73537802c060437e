#include "localizer/LanguageNames.h"

namespace kelvo {

Text EnglishLanguageName(const LocalizerPlatform& platform, const Text& extension) {
  if (auto name = platform.LocaleNameByAbbreviation(extension)) return std::move(*name);
  if (auto name = platform.LanguageNameByIsoCode(extension)) return std::move(*name);
  return extension;
}

}  // namespace kelvo

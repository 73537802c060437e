#include "localizer/LocalizerStrings.h"

namespace kelvo::res {

namespace {

constexpr NativeString kStrings[] = {
    {kLocalizerErrorTitle, u"Localizer Error"},
    {kLanguageFileNotFound, u"Language file \"%s\" is not found"},
    {kLanguageNotFound, u"Language \"%s\" is not found"},
    {kNotInitialized, u"Localizer is not initialized"},
    {kLanguageFileInvalid, u"Language file \"%s\" is not valid: line %s: %s"},
    {kLanguageFileTooLarge, u"Language file \"%s\" is larger than %s bytes"},
};

}  // namespace

std::span<const NativeString> LocalizerStrings() {
  return kStrings;
}

}  // namespace kelvo::res

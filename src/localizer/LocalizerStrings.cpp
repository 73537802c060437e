#include "localizer/LocalizerStrings.h"

namespace kelvo::res {

namespace {

constexpr NativeString kStrings[] = {
    {kLocalizerErrorTitle, u"Localizer Error"},
    {kLanguageFileNotFound, u"Language file \"%s\" is not found"},
    {kLanguageNotFound, u"Language \"%s\" is not found"},
    {kNotInitialized, u"Localizer is not initialized"},
    {kLanguageFileInvalid, u"Language file \"%s\" is not valid"},
};

}  // namespace

std::span<const NativeString> LocalizerStrings() { return kStrings; }

}  // namespace kelvo::res

#pragma once
// The English name the "not found" message shows for a language extension.
#include "localizer/LocalizerPlatform.h"

namespace kelvo {

// The system locale whose three-letter abbreviation is the extension ("ENG": "English (United
// Kingdom)"); else the language whose ISO 639-1 code it is ("IT": "Italian"); else the
// extension itself.
Text EnglishLanguageName(const LocalizerPlatform& platform, const Text& extension);

}  // namespace kelvo

#pragma once
// The localisation run time's own messages (English, like its resources).
#include <span>

#include "platform/StringSource.h"

namespace kelvo::res {

inline constexpr int kLocalizerErrorTitle = 65200;   // "Localizer Error"
inline constexpr int kLanguageFileNotFound = 65201;  // %s: the full path
inline constexpr int kLanguageNotFound = 65202;      // %s: the language's English name
inline constexpr int kNotInitialized = 65203;
inline constexpr int kLanguageFileInvalid = 65204;   // %s: path, line number, what is wrong
inline constexpr int kLanguageFileTooLarge = 65205;  // %s: path, the size limit in bytes

std::span<const NativeString> LocalizerStrings();

}  // namespace kelvo::res

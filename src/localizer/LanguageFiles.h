#pragma once
// Where the language data lies: one file per language beside the program, named after it:
// "<folder>\<base name>.<extension>.lng", the native texts under the extension "ntv".
#include "platform/Text.h"

namespace kelvo {

inline constexpr TextView kNativeExtension = u"ntv";

struct LanguageFiles {
  Text folder;    // ends in a path separator, or is empty for the current directory
  Text baseName;  // the program file's name without its extension

  Text PathFor(TextView extension) const;
};

// The program's folder and base name; a non-empty `languageFolder` replaces the folder.
LanguageFiles LanguageFilesFor(TextView programPath, TextView languageFolder);

// False for an empty text and for one with characters that would lead out of the folder or
// that no file name holds.
bool IsFileNamePart(TextView extension);

}  // namespace kelvo

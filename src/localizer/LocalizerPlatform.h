#pragma once
// What the localisation run time needs of the system.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/Text.h"

namespace kelvo {

enum class FileReadStatus { Ok, Missing, TooLarge };

struct FileBytes {
  FileReadStatus status = FileReadStatus::Missing;
  std::string bytes;  // the whole file when Ok
};

class LocalizerPlatform {
 public:
  virtual ~LocalizerPlatform() = default;
  // The full path of the running program file.
  virtual Text ProgramPath() const = 0;
  // The whole file, or Missing when it cannot be opened, or TooLarge past maxBytes.
  virtual FileBytes ReadWholeFile(const Text& path, std::size_t maxBytes) const = 0;
  // English display name of the system locale whose three-letter language abbreviation is
  // `abbreviation` ("ENG": "English (United Kingdom)"); letter case is ignored.
  virtual std::optional<Text> LocaleNameByAbbreviation(const Text& abbreviation) const = 0;
  // English name of the language whose ISO 639-1 code is `code` ("IT": "Italian"), ignoring case.
  virtual std::optional<Text> LanguageNameByIsoCode(const Text& code) const = 0;
};

}  // namespace kelvo

#pragma once
// What the localisation run time needs of the system.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/Text.h"

namespace kelvo {

enum class FileReadStatus { Ok, Missing, TooLarge, Unreadable };

struct FileBytes {
  FileReadStatus status = FileReadStatus::Missing;
  std::string bytes;  // the whole file when Ok
  Text error;         // when Unreadable: the system's error number and message
};

class LocalizerPlatform {
 public:
  virtual ~LocalizerPlatform() = default;
  // The full path of the running program file.
  virtual Text ProgramPath() const = 0;
  // The whole file; Missing when there is no file of that name, Unreadable when there is one
  // that cannot be opened or read (locked, a folder), TooLarge past maxBytes.
  virtual FileBytes ReadWholeFile(const Text& path, std::size_t maxBytes) const = 0;
  // English display name of the system locale whose three-letter language abbreviation is
  // `abbreviation` ("ENG": "English (United Kingdom)"); letter case is ignored.
  virtual std::optional<Text> LocaleNameByAbbreviation(const Text& abbreviation) const = 0;
  // English name of the language whose ISO 639-1 code is `code` ("IT": "Italian"), ignoring case.
  virtual std::optional<Text> LanguageNameByIsoCode(const Text& code) const = 0;
};

}  // namespace kelvo

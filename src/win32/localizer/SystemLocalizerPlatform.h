#pragma once
// The localisation run time's system services on Windows: the program's path, whole-file reads
// and the system's locale names.
#include <utility>

#include "localizer/LocalizerPlatform.h"

namespace kelvo::win32 {

class SystemLocalizerPlatform final : public LocalizerPlatform {
 public:
  // `programPath`: the medium's program, beside which its language data lies; the running
  // program when empty.
  explicit SystemLocalizerPlatform(Text programPath = {}) : programPath_(std::move(programPath)) {}
  Text ProgramPath() const override;
  FileBytes ReadWholeFile(const Text& path, std::size_t maxBytes) const override;
  std::optional<Text> LocaleNameByAbbreviation(const Text& abbreviation) const override;
  std::optional<Text> LanguageNameByIsoCode(const Text& code) const override;

 private:
  Text programPath_;
};

}  // namespace kelvo::win32

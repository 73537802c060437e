#pragma once
// What the program read from the medium before its run (its settings, its language files): the
// run's check compares the SHA-256 of the bytes it used with the seal, not the file as it may be
// by then. The bytes are kept, each content once, and hashed only when the check asks: the
// system's hash library is not loaded at every start for a check that may never come.
#include <string>
#include <utility>
#include <vector>

#include "localizer/LocalizerPlatform.h"
#include "platform/MediumFiles.h"

namespace kelvo {

class ReadRecord final : public LocalizerPlatform {
 public:
  ReadRecord(const LocalizerPlatform& system, const MediumFiles& hasher)
      : system_(system), hasher_(hasher) {}

  Text ProgramPath() const override { return system_.ProgramPath(); }
  FileBytes ReadWholeFile(const Text& path, std::size_t maxBytes) const override;
  std::optional<Text> LocaleNameByAbbreviation(const Text& abbreviation) const override {
    return system_.LocaleNameByAbbreviation(abbreviation);
  }
  std::optional<Text> LanguageNameByIsoCode(const Text& code) const override {
    return system_.LanguageNameByIsoCode(code);
  }

  // One digest for each read of the file, in order: empty text for a read that found no file
  // or could not hash it; none when it was never read. Paths compare without regard to case.
  std::vector<Text> DigestsOf(const Text& path) const;

 private:
  const LocalizerPlatform& system_;
  const MediumFiles& hasher_;
  static constexpr std::size_t kNoFile = static_cast<std::size_t>(-1);
  // Upper-case path, index of the bytes read in contents_ or kNoFile.
  mutable std::vector<std::pair<Text, std::size_t>> reads_;
  mutable std::vector<std::string> contents_;
};

}  // namespace kelvo

#pragma once
// What sealing and checking the medium needs of the system: its files, their SHA-256, and the
// seal file itself.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "localizer/LocalizerPlatform.h"
#include "platform/SystemError.h"
#include "platform/Text.h"

namespace kelvo {

class MediumFiles {
 public:
  virtual ~MediumFiles() = default;
  // The files in the folder, with those of its sub-folders when `deep`, as names relative to it
  // ("Sub\\Setup.exe"), sorted; none when there is no such folder.
  virtual std::vector<Text> FilesIn(const Text& folder, bool deep) const = 0;
  // The file's SHA-256 as 64 lower-case hex digits, or the error that stopped reading it.
  // `progress` is called now and then while a large file is read.
  virtual std::optional<Text> Sha256(const Text& path, const std::function<void()>& progress,
                                     SystemError& error) const = 0;
  virtual FileBytes Read(const Text& path, std::size_t maxBytes) const = 0;
  // Creates or replaces the file with these bytes.
  virtual SystemError Write(const Text& path, std::string_view bytes) = 0;
};

}  // namespace kelvo

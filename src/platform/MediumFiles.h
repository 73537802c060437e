#pragma once
// What sealing and checking the medium needs of the system: its files, their SHA-256, and the
// seal file itself.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "localizer/LocalizerPlatform.h"
#include "platform/SystemError.h"
#include "platform/Text.h"

namespace kelvo {

// A file kept open so that others may read it but not change, replace or delete it; let go when
// destroyed.
class HeldFile {
 public:
  virtual ~HeldFile() = default;
};

class MediumFiles {
 public:
  virtual ~MediumFiles() = default;
  // The files in the folder, with those of its sub-folders when `deep`, as names relative to it
  // ("Sub\\Setup.exe"), sorted; none when there is no such folder.
  virtual std::vector<Text> FilesIn(const Text& folder, bool deep) const = 0;
  // The file's SHA-256 as 64 lower-case hex digits, or the error that stopped reading it.
  // `progress` is called now and then while a large file is read. With `hold`, the file stays
  // open as it was read, so that what was hashed is what a later start runs.
  virtual std::optional<Text> Sha256(const Text& path, const std::function<void()>& progress,
                                     SystemError& error,
                                     std::unique_ptr<HeldFile>* hold = nullptr) const = 0;
  // The SHA-256 of bytes already read; none when the system cannot hash.
  virtual std::optional<Text> Sha256Of(std::string_view bytes) const = 0;
  virtual FileBytes Read(const Text& path, std::size_t maxBytes) const = 0;
  // Creates or replaces the file with these bytes.
  virtual SystemError Write(const Text& path, std::string_view bytes) = 0;
};

}  // namespace kelvo

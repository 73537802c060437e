#include "wizard/medium/MediumCheck.h"

namespace kelvo {

std::vector<SealEntry> SealOf(const MediumFiles& files, const Text& medium,
                              const std::function<void()>& progress, SystemError& error) {
  std::vector<Text> paths;
  for (const Text& name : files.FilesIn(medium, false)) {
    if (SealedTopLevelFile(name)) paths.push_back(name);
  }
  for (const TextView folder : kSealedFolders) {
    for (const Text& name : files.FilesIn(Concat({medium, u"\\", folder}), true)) {
      paths.push_back(Concat({folder, u"\\", name}));
    }
  }
  std::vector<SealEntry> entries;
  for (const Text& path : paths) {
    const auto digest = files.Sha256(Concat({medium, u"\\", path}), progress, error);
    if (!digest) return {};
    entries.push_back({*digest, path});
  }
  return entries;
}

std::optional<MediumFinding> CheckMedium(const MediumFiles& files, const Text& medium,
                                         const std::vector<SealEntry>& entries,
                                         const std::function<void()>& progress) {
  for (const SealEntry& entry : entries) {
    SystemError error;
    const auto digest = files.Sha256(Concat({medium, u"\\", entry.path}), progress, error);
    if (!digest) return MediumFinding{MediumFinding::Kind::Missing, entry.path, error.Describe()};
    if (*digest != entry.digest) {
      return MediumFinding{MediumFinding::Kind::Differs, entry.path,
                           Concat({u"SHA-256 ", *digest, u", sealed ", entry.digest})};
    }
  }
  return std::nullopt;
}

}  // namespace kelvo

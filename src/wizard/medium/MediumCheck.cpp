#include "wizard/medium/MediumCheck.h"

#include <algorithm>

namespace kelvo {

namespace {

bool SamePath(TextView a, TextView b) {
  return AsciiUpper(a) == AsciiUpper(b);
}

bool Listed(const std::vector<SealEntry>& seal, const Text& path) {
  return std::any_of(seal.begin(), seal.end(),
                     [&](const SealEntry& entry) { return SamePath(entry.path, path); });
}

bool IsOneOf(const std::vector<Text>& paths, const Text& path) {
  return std::any_of(paths.begin(), paths.end(),
                     [&](const Text& other) { return SamePath(other, path); });
}

Text Mismatch(const Text& digest, const Text& sealed) {
  return Concat({u"SHA-256 ", digest, u", sealed ", sealed});
}

}  // namespace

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

MediumCheck CheckMedium(const MediumFiles& files, const Text& medium,
                        const MediumCheckRequest& request, const ReadRecord& reads,
                        const std::function<void()>& progress) {
  MediumCheck check;
  for (const auto* required : {&request.programs, &request.mustBeSealed}) {
    for (const Text& path : *required) {
      if (!Listed(request.seal, path)) {
        check.finding = MediumFinding{MediumFinding::Kind::NotSealed, path, {}};
        return check;
      }
    }
  }
  for (const SealEntry& entry : EntriesForFolders(request.seal, request.stepFolders)) {
    const Text full = Concat({medium, u"\\", entry.path});
    ++check.checked;
    // What the program has read, it has used: those bytes are what count.
    const std::vector<Text> read = reads.DigestsOf(full);
    for (const Text& digest : read) {
      if (digest.empty()) {
        check.finding = MediumFinding{MediumFinding::Kind::Missing, entry.path,
                                      u"missing or unreadable when the program read it"};
        return check;
      }
      if (digest != entry.digest) {
        check.finding = MediumFinding{MediumFinding::Kind::Differs, entry.path,
                                      Mismatch(digest, entry.digest) + u" as read at the start"};
        return check;
      }
    }
    if (!read.empty()) continue;
    SystemError error;
    std::unique_ptr<HeldFile> hold;
    const bool program = IsOneOf(request.programs, entry.path);
    const auto digest = files.Sha256(full, progress, error, program ? &hold : nullptr);
    if (!digest) {
      check.finding = MediumFinding{MediumFinding::Kind::Missing, entry.path, error.Describe()};
      return check;
    }
    if (*digest != entry.digest) {
      check.finding =
          MediumFinding{MediumFinding::Kind::Differs, entry.path, Mismatch(*digest, entry.digest)};
      return check;
    }
    if (hold) check.held.push_back(std::move(hold));
  }
  return check;
}

}  // namespace kelvo

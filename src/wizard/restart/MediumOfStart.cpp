/*
 * Chooses the medium folder a start uses: normally the running program's folder, but when the
 * program runs from the cache folder and a readable saved run names a medium, that medium and the
 * program file of the running name inside it. When nothing answers at a saved drive-letter medium,
 * the same path is tried on each other drive letter, and the first whose identity equals the saved
 * one is taken.
 */
#include "wizard/restart/MediumOfStart.h"

#include "platform/PathRoot.h"
#include "wizard/restart/ResumeState.h"

namespace kelvo {

namespace {

struct SplitPath {
  Text folder;
  Text name;
};

// Splits at the last backslash or slash; a bare name gives an empty folder.
SplitPath Split(const Text& path) {
  const auto slash = path.find_last_of(u"\\/");
  if (slash == Text::npos) return {Text(), path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// "F:\Kelvo", not a share or a volume name.
bool OnDriveLetter(const Text& path) {
  return PathRootLength(path) == 2 && path[1] == u':';
}

}  // namespace

MediumOfStart MediumForStart(const Text& runningProgram, const Text& cacheFolder,
                             const std::optional<Text>& stored,
                             const std::vector<char16_t>& driveLetters,
                             const IdentityAt& identityAt) {
  const SplitPath running = Split(runningProgram);
  MediumOfStart start{running.folder, runningProgram, {}};
  if (cacheFolder.empty() || !stored || AsciiUpper(running.folder) != AsciiUpper(cacheFolder)) {
    return start;
  }
  const auto state = ParseResumeState(*stored);
  if (!state || state->medium.empty()) return start;
  // The copy bears the name the medium's program had.
  const auto programAt = [&running](const Text& medium) {
    return Concat({medium, u"\\", running.name});
  };
  start.medium = state->medium;
  start.programFile = programAt(state->medium);
  start.note =
      Concat({u"Resume: the wizard's copy goes on with the saved run's medium ", state->medium});
  // Other letters are searched only when the run saved an identity, its medium starts with a drive
  // letter, and nothing is found at the saved path.
  if (state->mediumIdentity.empty() || !OnDriveLetter(state->medium) ||
      !identityAt(start.medium, start.programFile).empty()) {
    return start;
  }
  for (const char16_t letter : driveLetters) {
    // Saved "F:\Kelvo" is tried as "G:\Kelvo" and so on in the order of driveLetters; its own
    // letter is skipped.
    if (AsciiUpper(letter) == AsciiUpper(state->medium[0])) continue;
    Text moved = state->medium;
    moved[0] = letter;
    if (identityAt(moved, programAt(moved)) != state->mediumIdentity) continue;
    start.note += Concat({u", found at ", moved});
    start.medium = moved;
    start.programFile = programAt(moved);
    break;
  }
  return start;
}

}  // namespace kelvo

/*
 * Picks the medium a start works with. By default that is the running program's folder. Only when
 * that folder equals the cache folder (compared in ASCII upper case) and the stored state parses
 * with a medium does the start switch to the saved run's medium, with a program of the same file
 * name there.
 */
#include "wizard/resume/MediumOfStart.h"

#include "wizard/resume/ResumeState.h"

namespace kelvo {

namespace {

struct SplitPath {
  Text folder;
  Text name;
};

// With no slash or backslash the folder is empty and the whole path is the name; "C:\a\b.exe"
// gives "C:\a" and "b.exe".
SplitPath Split(const Text& path) {
  const auto slash = path.find_last_of(u"\\/");
  if (slash == Text::npos) return {Text(), path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

MediumOfStart MediumForStart(const Text& runningProgram, const Text& cacheFolder,
                             const std::optional<Text>& stored) {
  const SplitPath running = Split(runningProgram);
  MediumOfStart start{running.folder, runningProgram, {}};
  if (cacheFolder.empty() || !stored || AsciiUpper(running.folder) != AsciiUpper(cacheFolder)) {
    return start;
  }
  const auto state = ParseResumeState(*stored);
  if (!state || state->medium.empty()) return start;
  // The copy bears the name the medium's program had.
  start.medium = state->medium;
  start.programFile = Concat({state->medium, u"\\", running.name});
  start.note =
      Concat({u"Resume: the wizard's copy goes on with the saved run's medium ", state->medium});
  return start;
}

}  // namespace kelvo

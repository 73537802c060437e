// The saved run's reader on arbitrary text (UTF-8 decoded, as the stored value is text): a state
// it takes names its medium and time, and what it takes, written again, reads back the same.
#include "FuzzSupport.h"
#include "wizard/restart/ResumeState.h"

using kelvo::fuzz::Require;

namespace {

bool Same(const kelvo::ResumeState& a, const kelvo::ResumeState& b) {
  const auto& x = a.switches;
  const auto& y = b.switches;
  return a.medium == b.medium && a.savedAt == b.savedAt && a.done == b.done && x.mode == y.mode &&
         x.language == y.language && x.programFiles == y.programFiles && x.sql == y.sql &&
         x.dataFolder == y.dataFolder && x.startConfiguration == y.startConfiguration &&
         x.logFile == y.logFile && x.forceRestart == y.forceRestart && x.skip == y.skip;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto exact = kelvo::fuzz::ExactCopy(kelvo::Utf8ToText(kelvo::fuzz::Bytes(data, size)));
  const auto state = kelvo::ParseResumeState({exact.data(), exact.size()});
  if (!state) return 0;
  Require(!state->medium.empty() && state->savedAt != 0);
  const auto again = kelvo::ParseResumeState(kelvo::ResumeStateText(*state));
  Require(again && Same(*again, *state));
  return 0;
}

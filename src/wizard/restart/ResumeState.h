#pragma once
// What a run that waits for a restart keeps: its choices and the steps it has done. Never a
// secret: the settings file is read again when it goes on.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Text.h"
#include "wizard/run/RunPlan.h"
#include "wizard/run/Switches.h"

namespace kelvo {

// A state older than this is from another occasion and is not taken.
inline constexpr std::uint64_t kResumeStateLifetime = 7ull * 24 * 3600 * 10'000'000;  // 100 ns

struct ResumeState {
  Text medium;                // the program's folder when it was saved
  Text mediumIdentity;        // what that medium is (MediumIdentity); empty when unknown
  std::uint64_t savedAt = 0;  // 100 ns units since 1601, UTC
  // The choices, as switches: the run goes on as if started with them.
  Switches switches;
  std::vector<StepKind> done;
  // The Windows session it was saved in: the same one until the system restarts.
  Text session;
  // The step that asked for the restart the run waits for; empty when the checks found it.
  Text restartAskedBy;
  // The restarts the wizard started for this run, and the pending-restart records it started
  // them for.
  std::uint32_t restarts = 0;
  std::vector<Text> restartedFor;

  bool Done(StepKind kind) const;
};

Text ResumeStateText(const ResumeState& state);
// None when the text is no state this program wrote.
std::optional<ResumeState> ParseResumeState(TextView text);
// The medium where a start finds itself: its path and what it is.
struct MediumSeen {
  TextView path;
  TextView identity;
};
// The state's own medium: the same path, or the same identity under another path.
bool SavedOn(const ResumeState& state, const MediumSeen& medium);
// Why the state is of no use any more (too old, from the future), in English for the log; empty
// when it may be taken.
Text ResumeRefusal(const ResumeState& state, std::uint64_t now);

// Whether a start goes on with a saved run: with /resume, or started again with the same
// choices unattended, as a deployment tool does after the restart.
struct ResumeChoice {
  std::optional<ResumeState> state;  // the run to go on with
  Text note;                         // for the log; empty when there is nothing to say
  bool discard = false;              // the saved state is of no use and is removed
};
// A state of another medium is left alone for the wizard of that medium.
ResumeChoice ChooseResume(const Switches& given, const std::optional<Text>& stored,
                          const MediumSeen& medium, std::uint64_t now);

}  // namespace kelvo

#pragma once
// What a run came to, for the tools that deploy the wizard: the registry record detection rules
// read and the result file. In English: tools read it, not the operator.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Text.h"
#include "wizard/run/RunPlan.h"

namespace kelvo {

struct StepResult {
  StepKind kind;
  Text program;                           // its full path
  std::optional<std::uint32_t> exitCode;  // none: it did not run
  TextView outcome;                       // "success", "restart-required", "failed", ...
  Text reason;                            // as the log says it
};

struct CheckResult {
  TextView name;
  TextView weight;  // "blocking", "warning", "skipped"
  Text detail;
};

struct RunResult {
  bool stepStarted = false;  // a step's program was started
  bool paused = false;       // a saved run waits for a restart
  bool completed = false;    // every step of the plan came to its end
  std::vector<StepResult> steps{};
  std::vector<CheckResult> checks{};
};

enum class RunState { Complete, Paused, Failed };

// Complete: the plan ran to its end without a failure (0 or 3010); paused: it waits for a
// restart, and its exit code says so; anything else failed.
RunState StateOfRun(const RunResult& result, int exitCode);
TextView RunStateName(RunState state);
// A step's outcome by its exit code; "not-run" is a step that could not run.
TextView OutcomeName(ExitReading reading);
inline constexpr TextView kNotRun = u"not-run";
// Whether the end of the run said it needs a restart (3010, 1641, 350).
bool RestartNeeded(int exitCode);

}  // namespace kelvo

#pragma once
// The result file (/result=<file>): what the run came to, as UTF-8 JSON for deployment tools.
#include <string>

#include "wizard/run/RunResult.h"

namespace kelvo {

// {"exitCode", "state", "restartNeeded", "log", "steps": [{"kind", "program", "exitCode",
// "outcome", "reason"}], "checks": [{"name", "weight", "detail"}]}; a step that did not run has
// "exitCode": null, a run without a log "log": null.
std::string ResultJson(const RunResult& result, int exitCode, const Text& log);

}  // namespace kelvo

#pragma once
// The result file (/result=<file>): what the run came to, as UTF-8 JSON for deployment tools.
#include <string>

#include "platform/FileSystem.h"
#include "wizard/RunResult.h"

namespace kelvo {

// {"exitCode", "state", "restartNeeded", "log", "steps": [{"kind", "program", "exitCode",
// "outcome", "reason"}], "checks": [{"name", "weight", "detail"}]}; a step that did not run has
// "exitCode": null, a run without a log "log": null.
std::string ResultJson(const RunResult& result, int exitCode, const Text& log);

// Why the result file may not be written there, in English for the log; empty when it may. As
// the log, it never overwrites a file of the medium.
Text ResultFileRefusal(const Text& asked, const Text& medium, const FileSystem& files);

}  // namespace kelvo

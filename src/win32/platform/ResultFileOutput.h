#pragma once
// Writes the result file of /result=<file> at the run's end, and logs where it went or why not.
#include "platform/FileSystem.h"
#include "wizard/run/RunLog.h"
#include "wizard/run/RunResult.h"

namespace kelvo::win32 {

void WriteResultFile(const Text& asked, const RunResult& result, int exitCode, const Text& medium,
                     const FileSystem& files, RunLog& log);

}  // namespace kelvo::win32

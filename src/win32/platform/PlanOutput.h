#pragma once
// Where /plan writes: the file it names, else standard output (a handle the caller passed on,
// or the console the program was started from); and why it could not, on standard error.
#include "platform/FileSystem.h"
#include "platform/SystemError.h"
#include "platform/Text.h"
#include "wizard/run/RunLog.h"

namespace kelvo::win32 {

// `text` ends its lines in CR LF. A file is written as UTF-8 with its mark; a console gets the
// text as it is, a pipe or file handle UTF-8.
SystemError WritePlan(const Text& text, const Text& file);

// Delivers the plan where /plan= names, never into the medium nor onto a device (87), and says
// on standard error and in the log why it could not (1603). The exit code.
int DeliverPlan(const Text& plan, const Text& planFile, const Text& medium, const FileSystem& files,
                RunLog& log);

// One line on standard error, where the caller has one (a window program may have none).
void WriteErrorLine(const Text& text);

}  // namespace kelvo::win32

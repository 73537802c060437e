#include "win32/platform/ResultFileOutput.h"

#include "win32/platform/WholeFile.h"
#include "wizard/run/OutputTarget.h"
#include "wizard/run/ResultFile.h"

namespace kelvo::win32 {

void WriteResultFile(const Text& asked, const RunResult& result, int exitCode, const Text& medium,
                     const FileSystem& files, RunLog& log) {
  if (asked.empty()) return;
  // As a plan: never onto the medium, whose files the run starts and reads, and no device.
  if (const Text refusal = OutputTargetRefusal(asked, medium, files); !refusal.empty()) {
    log.Write(Concat({u"Result file: ", refusal, u"; nothing written"}), LogSeverity::Warning);
    return;
  }
  const SystemError error = WriteFileBytes(asked, ResultJson(result, exitCode, log.Path()));
  log.Write(error ? Concat({u"Result file: ", asked, u" not written (", error.Describe(), u")"})
                  : Concat({u"Result file: ", asked, u" written"}));
}

}  // namespace kelvo::win32

#pragma once
// The run's record for detection rules, in the machine's hive (its 64-bit view, which every
// deployment tool reads): HKLM\SOFTWARE\Kelvo\KelvoInstall.
#include "platform/SystemError.h"
#include "wizard/run/RunLog.h"
#include "wizard/run/RunRecord.h"

namespace kelvo::win32 {

inline constexpr TextView kRunRecordKey = u"HKLM\\SOFTWARE\\Kelvo\\KelvoInstall";

// Replaces the values of the last record; the system's error when the key cannot be written
// (a run that is not elevated).
SystemError WriteRunRecord(const RunRecord& record);

// Writes the record of a run that started a step or paused, and logs it or why it could not.
void RecordRun(const RunResult& result, int exitCode, const LocalTime& now, RunLog& log);

}  // namespace kelvo::win32

// The record detection rules read: "complete" only for a run that came to its end, "paused" for
// one that waits for a restart, "failed" for every other end of a run that started a step.
#include <gtest/gtest.h>

#include "wizard/run/RunRecord.h"

namespace kelvo::test {
namespace {

const LocalTime kFinished{2026, 3, 7, 9, 5, 2};

TEST(RunRecord, ItsStateTellsCompleteFromPausedAndFailed) {
  const struct {
    const char* name;
    bool stepStarted;
    bool paused;
    bool completed;
    int exitCode;
    const char* state;  // nullptr: no record
  } cases[] = {
      {"finished", true, false, true, 0, "complete"},
      {"finished, restart needed", true, false, true, 3010, "complete"},
      {"saved for a restart", true, true, false, 3010, "paused"},
      {"the wizard restarts", false, true, false, 1641, "paused"},
      {"started again before the restart", false, true, false, 350, "paused"},
      {"an installer failed", true, false, true, 1603, "failed"},
      {"stopped by a step's 1618", true, false, false, 1618, "failed"},
      {"saved, but its medium is missing", false, true, false, 1603, "failed"},
      {"the pause failed", true, false, false, 1603, "failed"},
      {"nothing started", false, false, false, 1603, nullptr},
      {"a bad switch", false, false, false, 87, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult result{
        .stepStarted = c.stepStarted, .paused = c.paused, .completed = c.completed};
    const auto record =
        MakeRunRecord(result, c.exitCode, kFinished, u"C:\\Temp\\k.log", u"1.4.0.2");
    ASSERT_EQ(record.has_value(), c.state != nullptr);
    if (!record) continue;
    EXPECT_EQ(TextToUtf8(record->state), c.state);
    EXPECT_EQ(record->exitCode, static_cast<std::uint32_t>(c.exitCode));
    EXPECT_EQ(record->finished, u"2026-03-07T09:05:02");
    EXPECT_EQ(record->log, u"C:\\Temp\\k.log");
    EXPECT_EQ(record->version, u"1.4.0.2");
  }
}

}  // namespace
}  // namespace kelvo::test

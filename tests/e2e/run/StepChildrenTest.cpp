// A setup program that starts its real installer and ends at once, as bootstrappers do: the
// step is over only when that installer has ended, and the SQL installer starts after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/run/RunFixture.h"

namespace kelvo::test {
namespace {

bool IsChild(const StubRecord& record) {
  return std::find(record.args.begin(), record.args.end(), u"/stub-child") != record.args.end();
}

TEST(StepChildren, TheNextStepStartsOnlyAfterTheStepsOwnChildHasEnded) {
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, u"/quiet \"/datadir=%M%\\Daten\" /log=%M%\\run.log",
                  {{u"KELVO_STUB_SETUP_CHILD_MS", u"3000"}});
  EXPECT_EQ(run.WaitForEnd(), 0u);
  const std::vector<StubRecord> records = run.Log();
  // The records are appended as each program ends: setup, its child, the SQL installer.
  ASSERT_EQ(records.size(), 3u);
  const auto child = std::find_if(records.begin(), records.end(), IsChild);
  const auto sql = std::find_if(records.begin(), records.end(), [](const StubRecord& record) {
    return record.ProgramName() == u"SQLEXPR_x64_DEU.exe";
  });
  ASSERT_NE(child, records.end());
  ASSERT_NE(sql, records.end());
  EXPECT_EQ(child->ProgramName(), u"Setup.exe");
  EXPECT_GE(sql->start, child->end) << "the SQL installer started while the child still ran";
  const std::string log = ReadBytes(medium / u"run.log");
  EXPECT_NE(
      log.find("Programs started by " + TextToUtf8(medium / u"Setup\\Setup.exe") + " ran on for "),
      std::string::npos)
      << log;
}

}  // namespace
}  // namespace kelvo::test

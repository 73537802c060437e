// The done steps as the wait panel, the log and the saved run's entry list them.
#include "wizard/run/StepNames.h"

#include <gtest/gtest.h>

#include "unit/wizard/FakeServices.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::test {
namespace {

TEST(StepNames, TheDoneStepsInTheOrderDoneInTheInterfaceLanguage) {
  FakeStrings strings;
  const struct {
    std::vector<StepKind> done;
    Text german;
  } cases[] = {
      {{}, u""},
      {{StepKind::ProgramFiles}, u"Programmdateien"},
      {{StepKind::SqlServer}, u"Microsoft SQL-Server"},
      {{StepKind::ProgramFiles, StepKind::SqlServer}, u"Programmdateien, Microsoft SQL-Server"},
      {{StepKind::SqlServer, StepKind::ProgramFiles}, u"Microsoft SQL-Server, Programmdateien"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DoneStepNames(c.done, strings), c.german);
  }
  strings.replaced = {{res::kStepProgramFiles, u"Program files"}, {res::kStepSqlServer, u"SQL"}};
  EXPECT_EQ(DoneStepNames({StepKind::ProgramFiles, StepKind::SqlServer}, strings),
            u"Program files, SQL");
}

}  // namespace
}  // namespace kelvo::test

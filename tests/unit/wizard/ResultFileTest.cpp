// The result file of /result=: JSON that a JSON reader takes, for every end of a run.
#include <gtest/gtest.h>

#include "support/JsonReader.h"
#include "unit/wizard/WizardFixture.h"
#include "wizard/run/ResultFile.h"

namespace kelvo::test {
namespace {

const Text kSetup = u"D:\\Kelvo\\Setup\\Setup.exe";
const Text kSql = u"D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe";

// The result is written as JSON text and read back with a separate reader, so each test checks
// what a JSON consumer sees.
JsonValue Parsed(const RunResult& result, int exitCode, const Text& log) {
  return JsonReader::Parse(ResultJson(result, exitCode, log));
}

TEST(ResultFile, SaysEachEndOfARun) {
  // A program-files step that ended with 3010; restartNeeded is true where such a step is present
  // or the run is paused, as the 350 case with no steps shows, and false otherwise.
  const StepResult setupDone{StepKind::ProgramFiles, kSetup, 3010, u"restart-required",
                             u"success, restart required"};
  const struct {
    const char* name;
    RunResult result;
    int exitCode;
    Text log;
    std::string state;
    bool restartNeeded;
  } cases[] = {
      {"complete", {.stepStarted = true, .completed = true}, 0, u"C:\\k.log", "complete", false},
      {"complete, restart needed",
       {.stepStarted = true, .completed = true, .steps = {setupDone}},
       3010,
       u"C:\\k.log",
       "complete",
       true},
      {"paused",
       {.stepStarted = true, .paused = true, .steps = {setupDone}},
       3010,
       u"C:\\k.log",
       "paused",
       true},
      {"a restart pending: 350", {.paused = true}, 350, u"C:\\k.log", "paused", true},
      {"a bad switch: 87", {}, 87, u"C:\\k.log", "failed", false},
      {"another wizard runs: 1618, no log", {}, 1618, u"", "failed", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const JsonValue json = Parsed(c.result, c.exitCode, c.log);
    EXPECT_EQ(json["exitCode"].Number(), c.exitCode);
    EXPECT_EQ(json["state"].String(), c.state);
    EXPECT_EQ(json["restartNeeded"].Bool(), c.restartNeeded);
    // An empty log path is written as JSON null, never as an empty string.
    if (c.log.empty()) {
      EXPECT_TRUE(json["log"].IsNull());
    } else {
      EXPECT_EQ(json["log"].String(), TextToUtf8(c.log));
    }
    EXPECT_EQ(json["steps"].Items().size(), c.result.steps.size());
    // No case gives any check, so the array is present and empty.
    EXPECT_TRUE(json["checks"].Items().empty());
  }
}

// Paths, reasons and details go through as written: quotes, backslashes, line breaks, control
// characters, non-ASCII.
TEST(ResultFile, CarriesAnyTextThrough) {
  // Holds a quote, backslashes, a line break, a tab, the control character 0x01 and non-ASCII
  // letters, each of which the JSON writer has to escape or encode.
  const Text awkward = u"C:\\Pfad \"mit\" Anführung\n\tund\x01 Steuerzeichen \u20AC";
  RunResult result{.stepStarted = true, .completed = true};
  // A step with no exit code (std::nullopt) is written as null, and kNotRun as the text "not-run".
  result.steps = {{StepKind::SqlServer, awkward, std::nullopt, kNotRun, awkward}};
  result.checks = {{u"free-space", u"blocking", awkward}};
  const JsonValue json = Parsed(result, 1603, awkward);
  const JsonValue& step = json["steps"].Items().at(0);
  EXPECT_EQ(step["kind"].String(), "sql-server");
  EXPECT_EQ(step["program"].String(), TextToUtf8(awkward));
  EXPECT_TRUE(step["exitCode"].IsNull());
  EXPECT_EQ(step["outcome"].String(), "not-run");
  EXPECT_EQ(step["reason"].String(), TextToUtf8(awkward));
  const JsonValue& check = json["checks"].Items().at(0);
  EXPECT_EQ(check["name"].String(), "free-space");
  EXPECT_EQ(check["weight"].String(), "blocking");
  EXPECT_EQ(check["detail"].String(), TextToUtf8(awkward));
  EXPECT_EQ(json["log"].String(), TextToUtf8(awkward));
}

// What the wizard gathers in a run: each step's end, each finding of the checks.
TEST(ResultFile, HoldsTheStepsAndChecksOfTheRun) {
  UnattendedRig rig;
  rig.machine.folder.databaseFiles = {u"alt.mdf"};
  // The setup ends with 0 and the server with a failing code, so the run ends with 1603 and
  // records both steps; the leftover alt.mdf in the data folder gives one warning.
  rig.launcher.script = {{{{}, 0}}, {{{}, 0x84BE0001}}};
  Wizard wizard = rig.Make();
  UnattendedRig::Run(wizard, {u"/quiet", u"/datadir=D:\\SQL"});
  ASSERT_EQ(wizard.ExitCode(), 1603);
  const JsonValue json = Parsed(wizard.Result(), wizard.ExitCode(), u"C:\\k.log");
  EXPECT_EQ(json["state"].String(), "failed");
  const auto& steps = json["steps"].Items();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0]["kind"].String(), "program-files");
  EXPECT_EQ(steps[0]["program"].String(), TextToUtf8(kSetup));
  EXPECT_EQ(steps[0]["exitCode"].Number(), 0);
  EXPECT_EQ(steps[0]["outcome"].String(), "success");
  EXPECT_EQ(steps[1]["program"].String(), TextToUtf8(kSql));
  // The exit code is compared as an unsigned value, so the JSON number holds the full 32-bit code
  // and not a negative one.
  EXPECT_EQ(steps[1]["exitCode"].Number(), 0x84BE0001u);
  EXPECT_EQ(steps[1]["outcome"].String(), "failed");
  const auto& checks = json["checks"].Items();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0]["name"].String(), "instance-leftover");
  EXPECT_EQ(checks[0]["weight"].String(), "warning");
  EXPECT_EQ(checks[0]["detail"].String(), "D:\\SQL holds alt.mdf");
}

}  // namespace
}  // namespace kelvo::test

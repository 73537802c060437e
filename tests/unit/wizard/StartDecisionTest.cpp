// How a start goes, decided from what it finds: each row is one start as an operator, a
// deployment tool or a second click makes it.
#include <gtest/gtest.h>

#include "wizard/StartDecision.h"

namespace kelvo::test {
namespace {

constexpr std::uint64_t kNow = 133'000'000'000'000'000ull;

// A quiet run saved on E: that waits for its SQL step.
Text SavedQuietRun() {
  ResumeState state;
  state.medium = u"E:";
  state.savedAt = kNow;
  state.switches.mode = RunMode::Quiet;
  state.switches.dataFolder = u"D:\\Daten";
  state.switches.logFile = u"C:\\Logs\\first.log";
  state.switches.resultFile = u"C:\\Logs\\first.json";
  state.done = {StepKind::ProgramFiles};
  return ResumeStateText(state);
}

// What a start finds: its arguments, the saved run, the settings' state and a running wizard.
struct Found {
  Found(std::vector<Text> arguments_ = {}, std::optional<Text> stored_ = {},
        Text settingsUnreadable_ = {}, Text settingsLogFile_ = {}, Text settingsLogFormat_ = {},
        bool firstWizard_ = true)
      : arguments(std::move(arguments_)),
        stored(std::move(stored_)),
        settingsUnreadable(std::move(settingsUnreadable_)),
        settingsLogFile(std::move(settingsLogFile_)),
        settingsLogFormat(std::move(settingsLogFormat_)),
        firstWizard(firstWizard_) {}
  std::vector<Text> arguments;
  std::optional<Text> stored;
  Text settingsUnreadable, settingsLogFile, settingsLogFormat;
  bool firstWizard;
};

StartDecision Decide(const Found& found) {
  StartFacts facts;
  facts.arguments = found.arguments;
  facts.parsed = ParseSwitches(found.arguments);
  facts.stored = found.stored;
  facts.medium = {u"E:", u""};
  facts.now = kNow;
  facts.settingsUnreadable = found.settingsUnreadable;
  facts.settingsLogFile = found.settingsLogFile;
  facts.settingsLogFormat = found.settingsLogFormat;
  facts.firstWizard = found.firstWizard;
  return DecideStart(facts);
}

TEST(StartDecision, WhatEachStartDoesBeforeAnyWindow) {
  struct Case {
    const char* what;
    Found found;
    StartCourse course;
    StartRefusal refusal;
    int exitCode;
    bool noWindow, removeSaved, runsAlone;
  };
  const Text unreadable = u"line 3: a key given twice";
  const Case cases[] = {
      {"a double click", {}, StartCourse::Pages, StartRefusal::None, 0, false, false, false},
      {"switches for the pages",
       {{u"/sql=x86"}},
       StartCourse::WithSwitches,
       StartRefusal::None,
       0,
       false,
       false,
       false},
      {"quiet", {{u"/quiet"}}, StartCourse::WithSwitches, StartRefusal::None, 0, true, false, true},
      {"another installer's quiet switch",
       {{u"/qn"}},
       StartCourse::WithSwitches,
       StartRefusal::None,
       0,
       true,
       false,
       false},
      {"a second wizard",
       {{u"/quiet"}, {}, u"", u"", u"", false},
       StartCourse::Refuse,
       StartRefusal::AnotherWizard,
       1618,
       true,
       false,
       false},
      {"a second wizard leaves a broken state to the first",
       {{}, Text(u"junk"), u"", u"", u"", false},
       StartCourse::Refuse,
       StartRefusal::AnotherWizard,
       1618,
       false,
       false,
       false},
      {"settings that cannot be used",
       {{}, std::nullopt, unreadable},
       StartCourse::Refuse,
       StartRefusal::SettingsUnreadable,
       1603,
       false,
       false,
       false},
      {"a broken state is removed",
       {{u"/quiet"}, Text(u"junk")},
       StartCourse::WithSwitches,
       StartRefusal::None,
       0,
       true,
       true,
       true},
      {"but not by a plan",
       {{u"/plan"}, Text(u"junk")},
       StartCourse::WithSwitches,
       StartRefusal::None,
       0,
       true,
       false,
       false},
      {"nor by a seal",
       {{u"/seal"}, Text(u"junk")},
       StartCourse::WithSwitches,
       StartRefusal::None,
       0,
       true,
       false,
       false},
      {"unattended resume with nothing saved",
       {{u"/resume", u"/quiet"}},
       StartCourse::Refuse,
       StartRefusal::NothingToResume,
       1603,
       true,
       false,
       false},
      {"resume at the pages with nothing saved starts anew",
       {{u"/resume"}},
       StartCourse::WithSwitches,
       StartRefusal::None,
       0,
       false,
       false,
       false},
      {"the entry's resume",
       {{u"/resume", u"/quiet"}, SavedQuietRun()},
       StartCourse::WithSwitches,
       StartRefusal::None,
       0,
       true,
       false,
       true},
      {"a resume by the operator goes on alone",
       {{u"/resume"}, SavedQuietRun()},
       StartCourse::WithSwitches,
       StartRefusal::None,
       0,
       true,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StartDecision decision = Decide(c.found);
    EXPECT_EQ(decision.course, c.course);
    EXPECT_EQ(decision.refusal, c.refusal);
    EXPECT_EQ(decision.exitCode, c.exitCode);
    EXPECT_EQ(decision.noWindow, c.noWindow);
    EXPECT_EQ(decision.removeSaved, c.removeSaved);
    EXPECT_EQ(decision.runsAlone, c.runsAlone);
  }
}

TEST(StartDecision, TheSavedRunsSwitchesButThisStartsOwnReport) {
  const StartDecision resumed =
      Decide({{u"/resume", u"/quiet", u"/result=C:\\Tool\\r.json", u"/logformat=cmtrace"},
              SavedQuietRun()});
  ASSERT_TRUE(resumed.resume.state);
  EXPECT_EQ(resumed.switches.dataFolder, u"D:\\Daten");
  EXPECT_TRUE(resumed.switches.resume);
  EXPECT_EQ(resumed.switches.resultFile, u"C:\\Tool\\r.json");
  EXPECT_EQ(resumed.logFormat, LogFormat::CmTrace);
  EXPECT_EQ(resumed.logAsked, u"C:\\Logs\\first.log") << "the saved run's log goes on";

  // A deployment tool's same command takes the saved run, but goes by what it gave.
  const StartDecision again =
      Decide({{u"/quiet", u"/datadir=D:\\Daten", u"/log=C:\\Logs\\again.log"}, SavedQuietRun()});
  ASSERT_TRUE(again.resume.state);
  EXPECT_TRUE(again.runsAlone);
  EXPECT_EQ(again.logAsked, u"C:\\Logs\\again.log");
  EXPECT_EQ(again.switches.resultFile, u"");
}

TEST(StartDecision, TheLogsPlaceAndFormat) {
  struct Case {
    const char* what;
    Found found;
    bool openLog;
    Text asked;
    LogFormat format;
    bool note;
  };
  const Case cases[] = {
      {"the default place", {}, true, u"", LogFormat::Plain, false},
      {"the settings' place and format",
       {{}, {}, u"", u"%TEMP%\\k.log", u"cmtrace"},
       true,
       u"%TEMP%\\k.log",
       LogFormat::CmTrace,
       false},
      {"the switch over the settings",
       {{u"/log=C:\\a.log", u"/logformat=plain"}, {}, u"", u"%TEMP%\\k.log", u"cmtrace"},
       true,
       u"C:\\a.log",
       LogFormat::Plain,
       false},
      {"a format the settings misspell",
       {{}, {}, u"", u"", u"cmtrac"},
       true,
       u"",
       LogFormat::Plain,
       true},
      {"a plan makes no log",
       {{u"/plan"}, {}, u"", u"%TEMP%\\k.log"},
       false,
       u"%TEMP%\\k.log",
       LogFormat::Plain,
       false},
      {"unless one is asked for",
       {{u"/plan", u"/log=C:\\p.log"}},
       true,
       u"C:\\p.log",
       LogFormat::Plain,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StartDecision decision = Decide(c.found);
    EXPECT_EQ(decision.openLog, c.openLog);
    EXPECT_EQ(decision.logAsked, c.asked);
    EXPECT_EQ(decision.logFormat, c.format);
    EXPECT_EQ(!decision.logFormatNote.empty(), c.note);
    EXPECT_EQ(decision.echoToStandardError,
              c.found.arguments == std::vector<Text>{u"/plan"} ||
                  (!c.found.arguments.empty() && c.found.arguments[0] == u"/plan"));
  }
}

}  // namespace
}  // namespace kelvo::test

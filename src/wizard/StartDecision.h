#pragma once
// How a start goes, decided from what it finds: its switches, the saved run, the settings and
// whether another wizard runs. The main block only gathers these facts and carries out the
// decision.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Text.h"
#include "wizard/restart/ResumeState.h"
#include "wizard/run/Switches.h"

namespace kelvo {

struct StartFacts {
  std::vector<Text> arguments;
  ParsedSwitches parsed;
  std::optional<Text> stored;  // the saved run as it lies in the registry
  MediumSeen medium;
  std::uint64_t now = 0;  // 100 ns units since 1601, UTC
  // From the settings file: why it cannot be used (empty: it can), the log's place and format.
  Text settingsUnreadable;
  Text settingsLogFile;
  Text settingsLogFormat;
  bool firstWizard = true;  // no other wizard runs
};

enum class StartCourse {
  Refuse,       // ends at once with `exitCode`, for `refusal`
  Pages,        // no arguments: the wizard's pages as they come
  WithSwitches  // the switches are checked over the shown window, then each is carried out
};

// What a start that is refused ends with.
enum class StartRefusal {
  None,
  AnotherWizard,       // 1618; the running wizard is brought to the front where a window may be
  SettingsUnreadable,  // 1603; the operator is told where a window may be
  NothingToResume,     // 1603: /resume without a saved run, and nobody to start anew
};

struct StartDecision {
  Switches switches;  // what the run goes by: the saved run's where it is taken
  ResumeChoice resume;
  bool removeSaved = false;  // the saved state is of no use and this start may change things
  bool noWindow = false;     // nobody may be left to close a box
  bool echoToStandardError = false;  // a plan's messages go to its reader too
  // The log: whether there is one, and the place asked for (before environment variables).
  bool openLog = true;
  Text logAsked;
  LogFormat logFormat = LogFormat::Plain;
  Text logFormatNote;  // a warning for the log; empty when none
  StartCourse course = StartCourse::Pages;
  StartRefusal refusal = StartRefusal::None;
  int exitCode = 0;  // for a refused start
  // With switches: the unattended course (or a resumed run's), else the pages filled from them.
  bool runsAlone = false;
};

StartDecision DecideStart(const StartFacts& facts);

}  // namespace kelvo

#pragma once
// The wizard's window from its making to its end, for a start that was not refused: the run
// time's objects, the window and the wizard on it, and the course the start decided.
#include "platform/FileSystem.h"
#include "platform/MediumFiles.h"
#include "platform/ResumeStore.h"
#include "platform/RunLogFile.h"
#include "platform/SetupSummaries.h"
#include "platform/SystemInfo.h"
#include "wizard/StartDecision.h"
#include "wizard/medium/ReadRecord.h"
#include "wizard/run/LoggedPresenter.h"
#include "wizard/run/RunLog.h"
#include "wizard/run/RunResult.h"

namespace kelvo::win32 {

class Win32DialogPresenter;

// What the start made before the window, which the window's run uses.
struct WizardSessionParts {
  const StartDecision& decision;
  const ParsedSwitches& parsed;
  const Settings& settings;
  const Text& medium;
  const Text& programFile;
  const ReadRecord& reads;
  Win32DialogPresenter& presenter;
  LoggedPresenter& loggedPresenter;
  FileSystem& files;
  SystemInfo& system;
  SetupSummaries& summaries;
  MediumFiles& mediumFiles;
  ResumeStore& resumeStore;
  RunLog& log;
  const Clock& clock;
};

// The box that tells the operator why the settings file cannot be used, before any window.
void TellSettingsUnreadable(DialogPresenter& presenter, const Text& file, const Text& why);

// The exit code; `result` gets what the run came to. A failure outside the run (no window can be
// made) ends with 1603 where nobody would close the box.
int RunWizardSession(const WizardSessionParts& parts, RunResult& result);

}  // namespace kelvo::win32

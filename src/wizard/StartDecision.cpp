#include "wizard/StartDecision.h"

#include "wizard/run/CmTraceFormat.h"
#include "wizard/run/RunOutcome.h"

namespace kelvo {

StartDecision DecideStart(const StartFacts& facts) {
  StartDecision decision;
  const Switches& given = facts.parsed.switches;
  // A run saved for a restart goes on with its own switches (/resume), or with the same ones
  // given again by a deployment tool.
  decision.resume = ChooseResume(given, facts.stored, facts.medium, facts.now);
  decision.switches = given;
  if (decision.resume.state && given.resume) {
    decision.switches = decision.resume.state->switches;
    decision.switches.resume = true;
    // What this start reports to its caller is its own.
    decision.switches.resultFile = given.resultFile;
    decision.switches.logFormat = given.logFormat;
  }
  const Switches& switches = decision.switches;
  // Also for a quiet intent the program does not take.
  decision.noWindow =
      facts.parsed.noWindowAsked || switches.plan || switches.seal || switches.Unattended();
  decision.echoToStandardError = switches.plan;
  // A plan creates nothing, not even a log, unless /log= asks for one. Every other run leaves
  // one, a second start too.
  decision.openLog = !switches.plan || !switches.logFile.empty();
  decision.logAsked = switches.logFile.empty() ? facts.settingsLogFile : switches.logFile;
  decision.logFormat =
      ChosenLogFormat(switches.logFormat, facts.settingsLogFormat, decision.logFormatNote);

  const auto refuse = [&decision](StartRefusal why, int exitCode) {
    decision.course = StartCourse::Refuse;
    decision.refusal = why;
    decision.exitCode = exitCode;
    return decision;
  };
  // A second wizard would run every installer a second time.
  if (!facts.firstWizard)
    return refuse(StartRefusal::AnotherWizard, exit_code::kAnotherInstallation);
  // A plan and a seal change nothing on the machine.
  decision.removeSaved = decision.resume.discard && !switches.plan && !switches.seal;
  // Built-in logins must never stand in for an administrator's own unseen.
  if (!facts.settingsUnreadable.empty()) {
    return refuse(StartRefusal::SettingsUnreadable, exit_code::kFailed);
  }
  if (facts.arguments.empty()) return decision;
  decision.course = StartCourse::WithSwitches;
  // Nothing to go on with: unattended, nothing runs; with a window, the wizard starts anew.
  if (switches.resume && !decision.resume.state && decision.noWindow) {
    return refuse(StartRefusal::NothingToResume, exit_code::kFailed);
  }
  decision.runsAlone = switches.Unattended() || (switches.resume && decision.resume.state);
  return decision;
}

}  // namespace kelvo

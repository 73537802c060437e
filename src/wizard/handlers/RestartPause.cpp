#include <algorithm>

#include "dialogs/ReplaceTokens.h"
#include "wizard/Wizard.h"
#include "wizard/handlers/TaskButtonIds.h"
#include "wizard/restart/MediumIdentity.h"
#include "wizard/run/StepNames.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

bool Wizard::GoOnAfterRestartRequest(const PlanStep& step, RestartHandling handling) {
  services_.log.Write(Concat(
      {u"Check: ", check::kPendingRestart, u": ", step.mediumName, u" asked for a restart"}));
  switch (handling) {
    case RestartHandling::GoOn:
      services_.log.Write(u"Restart: skipped (/skip=pending-restart); the run goes on without one");
      return true;
    case RestartHandling::Exit:
    case RestartHandling::Restart:
      PauseForRestart(handling == RestartHandling::Restart);
      return false;
    case RestartHandling::Ask:
      break;
  }
  services_.view.ProcessMessages();
  // Enter stops: an operator typing along must not restart the machine or skip the restart.
  const int choice = services_.dialogs.ShowTaskChoice(
      services_.strings.Load(res::kRestartOfferInstruction),
      FillArguments(services_.strings.Load(res::kRestartOfferContent), {step.mediumName}), {},
      tiQuestion,
      {{services_.strings.Load(res::kRestartNow), task_button::kRestartNow},
       {services_.strings.Load(res::kGoOnWithoutRestart), task_button::kGoOnWithoutRestart},
       {services_.strings.Load(res::kStopForRestart), task_button::kStopForRestart}},
      task_button::kStopForRestart, task_button::kStopForRestart);
  if (choice == task_button::kGoOnWithoutRestart) {
    services_.log.Write(u"Restart: the operator goes on without one, at the operator's risk");
    return true;
  }
  PauseForRestart(choice == task_button::kRestartNow);
  return false;
}

Switches Wizard::ChoicesAsSwitches() const {
  // An unattended run keeps its switches as given: started again with the same ones by a
  // deployment tool, it must find them equal.
  Switches switches = options_;
  switches.mode = mode_;
  switches.resume = false;
  switches.language = services_.view.LanguageText();
  if (mode_ != RunMode::Interactive) return switches;
  switches.programFiles = services_.view.Checked(CheckBox::chkProgrammdateien);
  switches.sql = !services_.view.Checked(CheckBox::chkSQLServer) ? SqlChoice::None
                 : services_.view.ServerVersion() == 0           ? SqlChoice::X86
                                                                 : SqlChoice::X64;
  switches.dataFolder = services_.view.DatabasePath();
  return switches;
}

bool Wizard::SaveRunForRestart() {
  const ResumeState state{.medium = services_.medium,
                          .mediumIdentity = MediumIdentity(services_.mediumFiles, services_.medium,
                                                           services_.programFile),
                          .savedAt = services_.summaries.Now(),
                          .switches = ChoicesAsSwitches(),
                          .done = done_,
                          .session = services_.resumeStore.Session(),
                          .restartAskedBy = restartAskedBy_,
                          .restarts = restarts_,
                          .restartedFor = restartedFor_};
  // The mode is named too: without a readable state the entry's start still knows it.
  const Text mode = ModeSwitch(mode_);
  Text whyNone;
  const Text program = services_.resumeStore.EntryProgram(whyNone);
  const Text command =
      program.empty() ? Text()
                      : Concat({u"\"", program, u"\" /resume", mode.empty() ? u"" : u" ", mode});
  SystemError error = services_.resumeStore.Save(ResumeStateText(state));
  if (!error && !command.empty()) error = services_.resumeStore.AddRunOnce(command);
  if (error) {
    services_.log.Write(Concat({u"Run not saved for after the restart (", error.Describe(), u")"}),
                        LogSeverity::Error);
    services_.resumeStore.Clear();
    services_.view.ProcessMessages();
    services_.dialogs.ShowMessageDlg(services_.strings.Load(res::kStateNotSaved),
                                     {error.Describe()}, mtError, mbOK, 0);
    return false;
  }
  const Text done = DoneStepNames(done_, services_.strings);
  services_.log.Write(Concat({u"Run saved for after the restart; done: ",
                              done.empty() ? TextView(u"nothing") : TextView(done),
                              command.empty() ? u"; no RunOnce entry (" : u"; RunOnce entry: ",
                              command.empty() ? whyNone + u")" : command}));
  return true;
}

void Wizard::PauseForRestart(bool restartNow) {
  // Counted before the state is saved: after the restart, what is still pending is known to
  // have survived it.
  if (restartNow) {
    ++restarts_;
    for (const Text& reason : pendingRestart_) {
      if (std::find(restartedFor_.begin(), restartedFor_.end(), reason) == restartedFor_.end()) {
        restartedFor_.push_back(reason);
      }
    }
  }
  if (!SaveRunForRestart()) {
    outcome_.StoppedWith(exit_code::kFailed);
    return;
  }
  if (restartNow) {
    const SystemError error = services_.resumeStore.RestartSystem();
    if (!error) {
      services_.log.Write(u"Restart started");
      outcome_.StoppedWith(exit_code::kRestartInitiated);
      return;
    }
    // Nothing goes on by itself: a tool that read 3010 would count the run as installed.
    services_.log.Write(Concat({u"Restart not started (", error.Describe(), u")"}),
                        LogSeverity::Error);
    // Unattended, no logon follows that would take the state; the operator is told to restart.
    if (mode_ != RunMode::Interactive) services_.resumeStore.Clear();
    services_.view.ProcessMessages();
    services_.dialogs.ShowMessageDlg(services_.strings.Load(res::kRestartNotStarted),
                                     {error.Describe()}, mtError, mbOK, 0);
    outcome_.StoppedWith(exit_code::kFailed);
    return;
  } else {
    services_.view.ProcessMessages();
    services_.dialogs.ShowMessageDlg(services_.strings.Load(res::kContinueAfterRestart), {},
                                     mtInformation, mbOK, 0);
  }
  outcome_.StoppedWith(exit_code::kRestartRequired);
}

bool Wizard::MediumStillThere(const RunPlan& plan) {
  if (mode_ != RunMode::Interactive) {
    // Nobody can bring the medium back: the saved run waits for the next start that finds it.
    for (const PlanStep& step : plan.steps) {
      if (Done(step.kind) || services_.files.FileExists(step.program)) continue;
      services_.log.Write(Concat({u"Missing after the restart: ", step.program,
                                  u"; the saved run is kept for the next start"}),
                          LogSeverity::Error);
      outcome_.FailedBeforeRun();
      return false;
    }
    return true;
  }
  for (const PlanStep& step : plan.steps) {
    while (!Done(step.kind) && !services_.files.FileExists(step.program)) {
      services_.log.Write(u"Missing after the restart: " + step.program);
      const int answer = services_.dialogs.ShowTaskDlg(
          services_.strings.Load(res::kMediumGoneInstruction), {},
          FillArguments(services_.strings.Load(res::kMediumGoneContent), {step.program}), {}, {},
          tiWarning, cbRetry | cbCancel, 4);
      if (answer != 4) return false;
    }
  }
  return true;
}

}  // namespace kelvo

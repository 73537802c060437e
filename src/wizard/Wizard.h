#pragma once
// The wizard window's event handlers (TFrmKelvoInstall). They reach the window only through
// WizardView and the system only through the platform interfaces, so every rule runs natively.
#include <optional>

#include "dialogs/MessageDialogs.h"
#include "localizer/LanguageFiles.h"
#include "localizer/LanguageRuntime.h"
#include "platform/FileSystem.h"
#include "platform/MachineFacts.h"
#include "platform/MediumFiles.h"
#include "platform/ResumeStore.h"
#include "platform/SetupSummaries.h"
#include "platform/Shell.h"
#include "platform/StringSource.h"
#include "platform/SystemInfo.h"
#include "platform/WizardView.h"
#include "wizard/checks/CheckRules.h"
#include "wizard/medium/ReadRecord.h"
#include "wizard/restart/ResumeState.h"
#include "wizard/run/ProcessStarter.h"
#include "wizard/run/RunLog.h"
#include "wizard/run/RunOutcome.h"
#include "wizard/run/RunPlan.h"
#include "wizard/run/RunResult.h"
#include "wizard/run/Settings.h"
#include "wizard/run/Switches.h"

namespace kelvo {

struct WizardServices {
  WizardView& view;
  FileSystem& files;
  ProcessLauncher& launcher;
  Shell& shell;
  MessageDialogs& dialogs;
  const StringSource& strings;
  LanguageRuntime& language;
  SystemInfo& system;
  SetupSummaries& summaries;
  RunLog& log;
  MediumFiles& mediumFiles;
  const ReadRecord& reads;  // what was read from the medium before the run
  MachineFacts& machine;
  ResumeStore& resumeStore;
  Settings settings;
  Text medium;       // the program's folder: the installers and their folders lie there
  Text programFile;  // the program itself, as a restart starts it again
};

class Wizard {
 public:
  explicit Wizard(WizardServices services)
      : services_(std::move(services)), LMDStarter1(services_.launcher) {}

  // Window creation and showing, the language box (Wizard.cpp, LanguageHandlers.cpp).
  void AdvMetroFormCreate();
  void AdvMetroFormShow();
  void cboLanguagesClick();

  // Page navigation and cancelling (Navigation.cpp).
  void btnCloseClick();
  void btnWelcomeWeiterClick();
  void btnZurueckProgrammdateienClick();
  void btnWeiterProgrammdateienClick();
  void btnZurueckSQLServerClick();
  void btnWeiterSQLServerClick();
  void btnZurueckStartClick();

  // The installation run (InstallRun.cpp).
  void btnStartClick();

  // Finishing, the download link and the finished page's log link (Finishing.cpp).
  void btnFertigBeendenClick();
  void hlabHinweisDownloadManagementStudioClick();
  void runLogLinkClick();
  Text GetProgramPath();

  // The resource strings in the interface language.
  const StringSource& Strings() const { return services_.strings; }

  // True while a handler runs that must not be entered again (the installation run).
  bool Busy() const { return busy_; }
  // The operator's clicks and keys, and closing the window: none is taken while the wizard is
  // busy, so nothing starts during the installation run and the run is never cut off.
  bool AcceptsOperatorInput() const { return !busy_; }

  // Unattended use (Unattended.cpp). Puts the language of /lang= into the language box, to be
  // applied when the window is shown; false when there is no such language.
  bool TakeLanguage(const Switches& switches, const LanguageFiles& languages);
  // False, after telling why, when the switches cannot be followed; `windows64` is false on
  // 32-bit Windows.
  bool SwitchesUsable(const ParsedSwitches& parsed, bool languageTaken, bool windows64);
  // The switches in a message box.
  void ShowSwitches();
  // Makes the pages' choices from the switches and shows the start page.
  void ShowUnattendedChoices(const Switches& switches);
  // InteractiveSwitches.cpp: an interactive start's switches as the pages' first choices.
  void TakeSwitchesIntoPages(const Switches& switches);
  // The switch of an interactive start that no page can show; none when all can be.
  std::optional<Text> SwitchNotShowable(const Switches& switches) const;
  // The switches that shape any run: checks to skip, whether it may restart the machine.
  void TakeRunOptions(const Switches& switches);
  // Goes on with a run saved for a restart: its done steps are not run again.
  void ResumeFrom(const ResumeState& state);
  // After a restart: the saved run on the shown start page, from its next step.
  void ContinueResumedRun(const Switches& switches);
  // Runs the installation to its end and closes; nothing runs after a failure nobody saw.
  void RunUnattended(const Switches& switches);
  // What the run with these switches would do, in the interface language; runs nothing.
  Text DescribePlan(const Switches& switches);
  // Writes the medium's seal beside the program (/seal); false, logged, when it cannot.
  bool SealMedium();
  // Entries of the settings file that are not used, in a warning.
  void WarnAboutSettings();

  // The process's exit code for what has happened so far.
  int ExitCode() const { return outcome_.ExitCode(); }
  // What the last run came to, for the run's record and result file.
  const RunResult& Result() const { return result_; }

 private:
  class RunClosing;

  // Navigation.cpp
  int ShowNavigationDialog(int instructionId, int contentId, int expandedId, std::uint8_t icon,
                           std::uint8_t buttons);
  void SetStartPageBoxes(bool installServer);
  bool DatabaseDirectoryReady();
  bool DatabaseFolderTaken();  // the folder checked and, when missing, created on request
  void OfferServerVersions();
  Text OnMedium(TextView relative) const;

  bool ServerPageShown() const;

  // A step's place in the plan, counted from 1.
  struct StepNumber {
    std::size_t position;
    std::size_t count;
  };

  // How a run came to its end.
  enum class RunEnd {
    Completed,
    StoppedEarly,     // an installer is missing or cannot be started, a folder it needs cannot
                      // be made, or one ended with a code that stops the run
    NothingRan,       // no step started: the checks stopped the run, the operator went back
                      // from them, or a resumed run's medium is missing
    SavedForRestart,  // it goes on after the restart
  };

  // InstallRun.cpp: the run as the start page's controls describe it.
  RunPlan PlanInView() const;
  RunEnd RunSteps(const RunPlan& plan);
  // How the run ended, in the log and to the operator.
  void EndRun(RunEnd end);
  // MediumCheck.cpp: false, after telling why, when a file the run needs is missing or changed.
  bool CheckMediumSeal(const RunPlan& plan);
  bool RunStep(const PlanStep& step, StepNumber number);
  bool CreateRequiredFolders(const PlanStep& step);
  bool StopRun(const PlanStep& step, const Text& logLine, const Text& reason, int textId,
               const std::vector<Text>& args);
  bool StopRunNotStarted(const PlanStep& step, const Text& logLine, const Text& reason,
                         const Text& message);
  // Logged and counted as failed, with its reason for the finished page.
  void FailStep(const PlanStep& step, const Text& logLine, const Text& reason);
  bool SkipServerForExistingInstance();
  // Programs the step started that outlived it, or could not be waited for.
  void LogStepChildren(const PlanStep& step, const LaunchResult& result);
  // False when the code stops the run; `started` is the moment the step's program was started.
  bool ReportStepEnd(const PlanStep& step, std::uint32_t code, std::uint64_t started);
  void LogChoices();
  // The restart notice; a run that stopped early is not called complete.
  void TellRestart(bool completed);

  // RunChecks.cpp: what the machine's facts say of the database server's step; false when the
  // run must not start.
  // None when the run may start.
  // `serverSkipped`: the operator chose not to install the server over its registered instance.
  std::optional<RunEnd> CheckBeforeRun(const RunPlan& plan, bool serverSkipped);
  CheckFacts GatherCheckFacts(const RunPlan& plan);
  // Every finding logged; those the administrator skipped are left out.
  std::vector<Finding> FindingsNotSkipped(std::vector<Finding> findings);
  enum class FindingsAnswer { Back, GoOn, Restart };
  // `restartOffered` is false when a restart would not help: what is pending survived the
  // wizard's own restart.
  FindingsAnswer AskAboutFindings(const std::vector<Finding>& findings, bool restartOffered);
  bool Done(StepKind kind) const;
  // The plan's database server step is still to run.
  bool ServerStepAhead(const RunPlan& plan) const;
  // The wait panel's time line, and after a restart the steps done before it.
  Text ElapsedPattern() const;

  // RestartPause.cpp: a step asked for a restart and steps remain. False when the run pauses
  // for it (saved, and the machine restarting or the operator told).
  bool GoOnAfterRestartRequest(const PlanStep& step, RestartHandling handling);
  // Saves the run for after the restart and, when asked, starts the restart.
  void PauseForRestart(bool restartNow);
  // The state and the RunOnce entry; false, logged and told, when they cannot be written.
  bool SaveRunForRestart();
  // The choices as switches, for the run after the restart.
  Switches ChoicesAsSwitches() const;
  // After a restart, the programs still to run must be reachable; the operator is asked to
  // bring the medium back. False when the operator gives up, or, unattended, when one is
  // missing (a failure that keeps the saved run).
  bool MediumStillThere(const RunPlan& plan);

  // RunReport.cpp: the SQL installer's own reason for its failure, from the summary it wrote
  // since `started`, logged and added to the failure; the finished page, which tells the
  // run's failures.
  void TakeSetupSummary(FailedStep& failure, std::uint64_t started);
  void ShowFinishedPage();

  // Finishing.cpp: true when the configuration program was found and its start asked for;
  // otherwise the operator is told to start it from the Start menu.
  bool StartConfiguration();
  // After a failed run: whether the operator still wants the configuration program.
  bool ConfigurationWantedAfterFailure();

  // LanguageHandlers.cpp: the run time's extension for a text of the language box.
  static Text ExtensionFor(const Text& boxText);

  WizardServices services_;
  RunMode mode_ = RunMode::Interactive;
  // The switches beyond the pages' choices: /skip, /forcerestart, /config, /log.
  Switches options_;
  bool resumed_ = false;  // the run goes on after a restart
  // Its steps that ran before the restart, which the wait panel names as done.
  std::vector<StepKind> doneBeforeRestart_;
  // The programs of the run, held open from the medium's check until the run ends.
  std::vector<std::unique_ptr<HeldFile>> heldPrograms_;
  // The step of this run that asked for a restart, until the run has dealt with it.
  Text restartAskedBy_;
  // The steps that have run, in this run or before its restart.
  std::vector<StepKind> done_;
  // Taken in the session it was saved in: the restart it waits for, as a pending-restart
  // record; empty when the restart has happened.
  Text restartOwed_;
  // The restarts the wizard started for this run, and the records it started them for.
  std::uint32_t restarts_ = 0;
  std::vector<Text> restartedFor_;
  // The pending-restart records of this run's checks, which a restart now is started for.
  std::vector<Text> pendingRestart_;
  bool busy_ = false;
  RunOutcome outcome_;
  RunResult result_;

 public:
  ProcessStarter LMDStarter1;
};

}  // namespace kelvo

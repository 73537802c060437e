#include <algorithm>
#include <exception>
#include <vector>

#include "dialogs/ReplaceTokens.h"
#include "wizard/Wizard.h"
#include "wizard/finish/FailureReasons.h"
#include "wizard/medium/Seal.h"
#include "wizard/pages/DirectoryCreation.h"
#include "wizard/run/CommandLine.h"
#include "wizard/run/StepNames.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

namespace {

constexpr unsigned kQuestionSound = 0x20;

// The texts that report on a step.
struct StepTexts {
  int progressId;  // the wait panel's line while it runs
  int notFoundId;
  int startFailedId;  // follows "Fehler " and the code
};

StepTexts TextsOf(StepKind kind) {
  if (kind == StepKind::SqlServer) {
    return {res::kProgressSqlServer, res::kSqlSetupNotFound, res::kSqlStartFailed};
  }
  return {res::kProgressProgramFiles, res::kSetupNotFound, res::kSetupStartFailed};
}

// The program as the failure texts name it, and what closes them after the resource string.
Text MessageName(const PlanStep& step) {
  return step.kind == StepKind::SqlServer ? Concat({u"\"", step.mediumName, u"\""})
                                          : step.mediumName;
}
Text MessageTail(const PlanStep& step) {
  return step.kind == StepKind::SqlServer ? step.mediumName + u"\"!" : Text();
}

Text ExitCodeMeaning(ExitReading reading) {
  switch (reading) {
    case ExitReading::Success:
      return u"success";
    case ExitReading::RestartRequired:
      return u"success, restart required";
    case ExitReading::RestartInitiated:
      return u"success, restart started; nothing more is started";
    case ExitReading::AnotherInstallation:
      return u"another installation is in progress; the run stops";
    case ExitReading::Cancelled:
      return u"cancelled; the run stops";
    case ExitReading::Failure:
      break;
  }
  return u"failure";
}

Text YesNo(bool value) {
  return value ? u"yes" : u"no";
}

}  // namespace

// The closing actions of the run, on every way out of it.
class Wizard::RunClosing {
 public:
  explicit RunClosing(Wizard& wizard) : wizard_(wizard) {
    wizard_.busy_ = true;
    wizard_.services_.view.SetRunControlsEnabled(false);
  }
  RunClosing(const RunClosing&) = delete;
  RunClosing& operator=(const RunClosing&) = delete;
  ~RunClosing() {
    wizard_.heldPrograms_.clear();
    wizard_.busy_ = false;
    wizard_.services_.view.SetRunControlsEnabled(true);
    wizard_.services_.view.SetScreenCursor(ScreenCursor::Default);
    wizard_.services_.view.SetWaitPanelVisible(false);
  }

 private:
  Wizard& wizard_;
};

RunPlan Wizard::PlanInView() const {
  RunPlan plan = MakeRunPlan({.programFiles = services_.view.Checked(CheckBox::chkProgrammdateien),
                              .sqlServer = services_.view.Checked(CheckBox::chkSQLServer),
                              .serverVersion = services_.view.ServerVersion(),
                              .databasePath = services_.view.DatabasePath()},
                             services_.settings, mode_, services_.medium, options_);
  plan.mediumSealed = services_.files.FileExists(OnMedium(kSealFileName));
  for (PlanStep& step : plan.steps) step.doneBeforeRestart = Done(step.kind);
  if (mode_ == RunMode::Interactive || options_.startConfiguration) {
    plan.configuration = ConfigurationOf(services_.settings, services_.shell.ProgramFilesFolder());
  }
  plan.language = services_.view.LanguageText();
  if (services_.language.FailureReported()) plan.languageRefused = options_.language;
  return plan;
}

void Wizard::btnStartClick() {
  // A click that reaches us during the run's own waits must not start a second run.
  if (busy_) return;
  services_.view.SetScreenCursor(ScreenCursor::HourGlass);
  outcome_.BeginRun();
  result_ = {};
  // Pressed again after a run, all runs anew; only a run saved for a restart keeps its steps.
  if (!resumed_) done_.clear();
  LogChoices();
  RunEnd end = RunEnd::NothingRan;
  {
    const RunClosing closing(*this);
    services_.view.SetWaitPanelVisible(true);
    end = RunSteps(PlanInView());
  }
  EndRun(end);
}

void Wizard::EndRun(RunEnd end) {
  // A saved run that did not start again still waits for its restart.
  result_.paused = end == RunEnd::SavedForRestart || (end == RunEnd::NothingRan && resumed_);
  result_.completed = end == RunEnd::Completed;
  if (end == RunEnd::NothingRan) {
    services_.log.Write(u"Run not started");
    return;
  }
  if (end == RunEnd::SavedForRestart) {
    services_.log.Write(u"Run paused for a restart");
    // The window has nothing more to do: the run goes on after the restart.
    if (mode_ == RunMode::Interactive) services_.view.Close();
    return;
  }
  // The run is over: nothing is left for a restart to go on with.
  services_.resumeStore.Clear();
  resumed_ = false;
  doneBeforeRestart_.clear();
  const bool completed = end == RunEnd::Completed;
  const Text failed = outcome_.FailedStepList();
  services_.log.Write(
      Concat({completed ? u"Run ended" : u"Run stopped early", failed.empty() ? u"" : u"; failed: ",
              failed, outcome_.RestartNeeded() ? u"; restart needed" : u""}));
  // Told once, also after a run that stopped early.
  TellRestart(completed);
  if (completed) ShowFinishedPage();
}

void Wizard::LogChoices() {
  const bool server = services_.view.Checked(CheckBox::chkSQLServer);
  Text serverChoice = u"no";
  if (server) serverChoice = services_.view.ServerVersion() == 0 ? u"32-bit" : u"64-bit";
  services_.log.Write(
      Concat({u"Run: program files=", YesNo(services_.view.Checked(CheckBox::chkProgrammdateien)),
              u", database server=", serverChoice, server ? u", database folder=" : u"",
              server ? services_.view.DatabasePath() : Text()}));
}

void Wizard::TellRestart(bool completed) {
  if (!outcome_.RestartNeeded()) return;
  services_.dialogs.ShowMessage(services_.strings.Load(
      outcome_.Failed() || !completed ? res::kRestartAfterFailure : res::kRestartRequired));
}

Wizard::RunEnd Wizard::RunSteps(const RunPlan& plan) {
  if (resumed_ && !MediumStillThere(plan)) return RunEnd::NothingRan;
  if (!CheckMediumSeal(plan)) return RunEnd::StoppedEarly;
  // Asked before the checks: a server that will not be installed is not checked.
  const bool serverSkipped = ServerStepAhead(plan) && SkipServerForExistingInstance();
  if (const auto end = CheckBeforeRun(plan, serverSkipped)) return *end;
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    const PlanStep& step = plan.steps[i];
    const StepNumber number{i + 1, plan.steps.size()};
    if (step.doneBeforeRestart) {
      services_.log.Write(Concat({u"Step ", DecimalText(static_cast<std::int64_t>(number.position)),
                                  u" of ", DecimalText(static_cast<std::int64_t>(number.count)),
                                  u" done before the restart: ", step.program}));
      continue;
    }
    if (step.kind == StepKind::SqlServer && serverSkipped) continue;
    restartAskedBy_.clear();
    const bool goOn = RunStep(step, number);
    const bool stepsRemain =
        std::any_of(plan.steps.begin() + static_cast<std::ptrdiff_t>(i) + 1, plan.steps.end(),
                    [this](const PlanStep& later) { return !Done(later.kind); });
    if (!goOn) {
      // The program has started the restart itself: the rest runs after it.
      if (!restartAskedBy_.empty() && stepsRemain) {
        if (!SaveRunForRestart()) {
          // The restart comes, but nothing goes on after it: a failure, not 1641.
          outcome_.StoppedWith(exit_code::kFailed);
          return RunEnd::StoppedEarly;
        }
        if (mode_ == RunMode::Interactive) {
          services_.view.ProcessMessages();
          services_.dialogs.ShowMessageDlg(services_.strings.Load(res::kContinueAfterRestart), {},
                                           mtInformation, mbOK, 0);
        }
        return RunEnd::SavedForRestart;
      }
      return RunEnd::StoppedEarly;
    }
    if (!restartAskedBy_.empty() && stepsRemain && !GoOnAfterRestartRequest(step, plan.restart)) {
      return RunEnd::SavedForRestart;
    }
  }
  return RunEnd::Completed;
}

Text Wizard::ElapsedPattern() const {
  Text pattern = services_.strings.Load(res::kElapsed);
  const Text done = DoneStepNames(doneBeforeRestart_, services_.strings);
  if (!done.empty())
    pattern += u" \u2013 " + FillArguments(services_.strings.Load(res::kDoneBeforeRestart), {done});
  return pattern;
}

bool Wizard::Done(StepKind kind) const {
  return std::find(done_.begin(), done_.end(), kind) != done_.end();
}

bool Wizard::ServerStepAhead(const RunPlan& plan) const {
  return std::any_of(plan.steps.begin(), plan.steps.end(), [this](const PlanStep& step) {
    return step.kind == StepKind::SqlServer && !Done(step.kind);
  });
}

// An instance of that name makes the installer fail after minutes: the operator may skip it.
// Skipping is the operator's choice, not a failure of the run. Enter never skips; a run without
// an operator skips, as it always has.
bool Wizard::SkipServerForExistingInstance() {
  if (!services_.system.SqlServerInstanceRegistered(Text(kSqlInstance))) return false;
  const int defaultAnswer = mode_ == RunMode::Interactive ? kResultNo : kResultYes;
  services_.view.ProcessMessages();
  const bool skip = services_.dialogs.ShowTaskDlg(
                        services_.strings.Load(res::kSqlInstanceInstruction), {Text(kSqlInstance)},
                        services_.strings.Load(res::kSqlInstanceContent), {}, {}, tiQuestion,
                        cbYes | cbNo, defaultAnswer) == kResultYes;
  services_.log.Write(Concat({u"SQL Server instance ", kSqlInstance, u" already registered: ",
                              skip ? u"database server skipped" : u"installing anyway"}));
  return skip;
}

// A step that cannot run ends the run: logged, counted as failed and told.
bool Wizard::StopRun(const PlanStep& step, const Text& logLine, const Text& reason, int textId,
                     const std::vector<Text>& args) {
  FailStep(step, logLine, reason);
  services_.shell.Beep(kQuestionSound);
  const Text text = services_.strings.Load(textId);
  services_.view.ProcessMessages();
  services_.dialogs.ShowMessageDlg(text, args, mtError, mbOK, 0);
  return false;
}

// A program that cannot be started stops the run as a missing one does; its message is the
// plain one of a failed start.
bool Wizard::StopRunNotStarted(const PlanStep& step, const Text& logLine, const Text& reason,
                               const Text& message) {
  FailStep(step, logLine, reason);
  services_.view.ProcessMessages();
  services_.dialogs.ShowMessage(message);
  return false;
}

void Wizard::FailStep(const PlanStep& step, const Text& logLine, const Text& reason) {
  services_.log.Write(logLine, LogSeverity::Error);
  result_.steps.push_back({.kind = step.kind,
                           .program = step.program,
                           .exitCode = {},
                           .outcome = kNotRun,
                           .reason = logLine});
  outcome_.StepFailed(
      {.name = StepName(step.kind, services_.strings), .reason = reason, .step = step.kind});
}

bool Wizard::CreateRequiredFolders(const PlanStep& step) {
  for (const Text& folder : step.requiredFolders) {
    if (services_.files.DirectoryExists(folder)) continue;
    DirectoryFailure failure;
    if (CreateDirectoryWithParents(services_.files, folder, &failure)) {
      services_.log.Write(u"Folder created: " + folder);
      continue;
    }
    FailStep(
        step,
        Concat({u"Folder not created: ", failure.folder, u" (", failure.error.Describe(), u")"}),
        FillArguments(services_.strings.Load(res::kReasonFolderNotCreated),
                      {failure.folder, ErrorReason(failure.error, services_.strings)}));
    ShowNavigationDialog(res::kErrorInstruction, res::kCreateDirFailedContent,
                         res::kCreateDirFailedExpanded, tiError, cbOK);
    return false;
  }
  return true;
}

bool Wizard::RunStep(const PlanStep& step, StepNumber number) {
  const StepTexts texts = TextsOf(step.kind);
  if (!services_.files.FileExists(step.program)) {
    return StopRun(step, u"Missing: " + step.program, MissingReason(step, services_.strings),
                   texts.notFoundId,
                   step.kind == StepKind::SqlServer ? std::vector<Text>{step.mediumName}
                                                    : std::vector<Text>{});
  }
  // The system would cut a longer line and the installer would miss its last switches.
  const std::size_t length = CommandLineLength(step.program, step.parameters);
  if (length > kMaxCommandLineLength) {
    const Text lengthText = DecimalText(static_cast<std::int64_t>(length));
    const Text limitText = DecimalText(static_cast<std::int64_t>(kMaxCommandLineLength));
    return StopRun(
        step,
        Concat(
            {u"Not started: ", step.program, u" (command line of ", lengthText, u" characters)"}),
        NotStartedReason(FillArguments(services_.strings.Load(res::kReasonCommandLineTooLong),
                                       {lengthText, limitText}),
                         services_.strings),
        res::kCommandLineTooLong, {MessageName(step), lengthText, limitText});
  }
  if (!CreateRequiredFolders(step)) return false;
  if (step.kind == StepKind::ProgramFiles && mode_ != RunMode::Interactive &&
      step.parameters.empty()) {
    services_.log.Write(
        u"Setup program: [Setup] in KelvoInstall.ini names no arguments for this mode; it is "
        u"started without any and may show its window");
  }
  try {
    services_.view.ShowRunStep(
        FillArguments(services_.strings.Load(res::kStepOfSteps),
                      {DecimalText(static_cast<std::int64_t>(number.position)),
                       DecimalText(static_cast<std::int64_t>(number.count)),
                       services_.strings.Load(texts.progressId)}),
        ElapsedPattern());
    services_.view.ProcessMessages();
    services_.log.Write(Concat({u"Start: ", step.program, u"\nWorking directory: ", step.folder,
                                u"\nParameters: ", step.maskedParameters}));
    // An installer's own summary of this step is one written from now on.
    const std::uint64_t started = services_.summaries.Now();
    result_.stepStarted = true;
    const LaunchResult result = LMDStarter1.Execute({.file = step.program,
                                                     .parameters = step.parameters,
                                                     .directory = step.folder,
                                                     .wait = true,
                                                     .unattended = mode_ != RunMode::Interactive});
    if (result.pathTooLong) {
      return StopRun(
          step, Concat({u"Not started: ", step.program, u" (path too long to start)"}),
          NotStartedReason(services_.strings.Load(res::kReasonPathTooLong), services_.strings),
          res::kMediumPathTooLong, {MessageName(step)});
    }
    if (result.error) {
      const Text message =
          Concat({services_.strings.Load(res::kErrorPrefix), DecimalText(result.error.code),
                  services_.strings.Load(texts.startFailedId), MessageTail(step),
                  result.error.message.empty() ? u"" : u"\r\n", result.error.message});
      return StopRunNotStarted(
          step, Concat({u"Not started: ", step.program, u" (", result.error.Describe(), u")"}),
          NotStartedReason(ErrorReason(result.error, services_.strings), services_.strings),
          message);
    }
    LogStepChildren(step, result);
    const bool goOn = ReportStepEnd(step, result.exitCode.value_or(0), started);
    services_.view.ProcessMessages();
    return goOn;
  } catch (const std::exception& error) {
    const int textId = step.kind == StepKind::SqlServer ? res::kSqlException : res::kSetupException;
    const Text what = Utf8ToText(error.what());
    return StopRunNotStarted(step, Concat({u"Not started: ", step.program, u" (", what, u")"}),
                             NotStartedReason(what, services_.strings),
                             services_.strings.Load(textId) + MessageTail(step));
  }
}

void Wizard::LogStepChildren(const PlanStep& step, const LaunchResult& result) {
  if (result.childrenUnwatched) {
    services_.log.Write(Concat({u"Programs started by ", step.program, u" are not waited for (",
                                result.childrenUnwatched.Describe(), u")"}),
                        LogSeverity::Warning);
  }
  if (result.childrenOutlivedMs) {
    services_.log.Write(Concat({u"Programs started by ", step.program, u" ran on for ",
                                DecimalText(static_cast<std::int64_t>(*result.childrenOutlivedMs)),
                                u" ms after it ended; the step ended with the last of them"}));
  }
}

bool Wizard::ReportStepEnd(const PlanStep& step, std::uint32_t code, std::uint64_t started) {
  const ExitReading reading = ReadExitCode(code, step.exitCodes);
  // It has run: after a restart it is not run again.
  done_.push_back(step.kind);
  const bool success = reading == ExitReading::Success || reading == ExitReading::RestartRequired ||
                       reading == ExitReading::RestartInitiated;
  services_.log.Write(Concat({u"End: ", step.program, u", exit code ", ExitCodeText(code), u" (",
                              ExitCodeMeaning(reading), u")"}),
                      success ? LogSeverity::Info : LogSeverity::Error);
  result_.steps.push_back({.kind = step.kind,
                           .program = step.program,
                           .exitCode = code,
                           .outcome = OutcomeName(reading),
                           .reason = ExitCodeMeaning(reading)});
  switch (reading) {
    case ExitReading::Success:
      return true;
    case ExitReading::RestartRequired:
      outcome_.RestartAsked();
      restartAskedBy_ = step.mediumName;
      return true;
    case ExitReading::RestartInitiated:
      // The machine is going down: nothing more may start.
      outcome_.RestartAsked();
      restartAskedBy_ = step.mediumName;
      outcome_.StoppedWith(exit_code::kRestartInitiated);
      return false;
    case ExitReading::AnotherInstallation:
    case ExitReading::Cancelled:
    case ExitReading::Failure:
      break;
  }
  // An installer that ran but failed must not end on "Installation wurde durchgeführt" unseen.
  FailedStep failure{.name = StepName(step.kind, services_.strings),
                     .reason = ExitReason(code, step.exitCodes, services_.strings),
                     .step = step.kind,
                     .ran = true};
  if (step.kind == StepKind::SqlServer) TakeSetupSummary(failure, started);
  outcome_.StepFailed(std::move(failure));
  const Text text = FillArguments(services_.strings.Load(res::kProgramFailed),
                                  {MessageName(step), ExitCodeText(code)});
  services_.view.ProcessMessages();
  services_.dialogs.ShowMessage(text);
  if (reading == ExitReading::Failure) return true;
  outcome_.StoppedWith(static_cast<int>(code));
  return false;
}

}  // namespace kelvo

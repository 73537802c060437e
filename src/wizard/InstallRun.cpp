#include <vector>

#include "dialogs/ReplaceTokens.h"
#include "wizard/CommandLine.h"
#include "wizard/ResourceStrings.h"
#include "wizard/Wizard.h"

namespace kelvo {

// One installer of the run and the texts that report on it.
struct InstallerStep {
  Text folder;  // the working directory, relative to the medium
  Text file;
  Text parameters;
  Text loggedParameters;  // the parameters with every password masked
  int nameId;             // the step as the finished page names it
  int progressId;         // the wait panel's line while it runs
  int notFoundId;
  std::vector<Text> notFoundArgs;
  int startFailedId;  // follows "Fehler " and the code
  int exceptionId;
  Text messageTail;  // closes the failure texts after the resource string
  Text messageName;  // the program as the failure texts name it
};

namespace {

constexpr unsigned kQuestionSound = 0x20;
constexpr int kYes = 6;

// Where the SQL installer puts its server; a second install under this name fails.
constexpr TextView kSqlInstance = u"SQLEXPRESS";

// Small codes read best in decimal; NTSTATUS-like codes are only recognisable in hex.
Text ExitCodeText(std::uint32_t code) {
  if (code < 0x10000) return DecimalText(code);
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  Text text = u"0x";
  for (int shift = 28; shift >= 0; shift -= 4) text.push_back(kDigits[(code >> shift) & 0xFu]);
  return text;
}

Text ExitCodeMeaning(std::uint32_t code) {
  if (code == 0) return u"success";
  if (code == kInstallerRestartRequired) return u"success, restart required";
  if (code == kInstallerRestartInitiated) return u"success, restart started";
  return u"failure";
}

Text FillArguments(Text text, const std::vector<Text>& args) {
  for (const Text& arg : args) text = ReplaceTokens(text, u"[s]", arg, 1, false);
  return text;
}

Text YesNo(bool value) {
  return value ? u"yes" : u"no";
}

}  // namespace

// The closing actions of the run, on every way out of it.
class Wizard::RunClosing {
 public:
  explicit RunClosing(Wizard& wizard) : wizard_(wizard) { wizard_.busy_ = true; }
  RunClosing(const RunClosing&) = delete;
  RunClosing& operator=(const RunClosing&) = delete;
  ~RunClosing() {
    wizard_.busy_ = false;
    wizard_.s_.view.SetScreenCursor(ScreenCursor::Default);
    wizard_.s_.view.SetWaitPanelVisible(false);
  }

 private:
  Wizard& wizard_;
};

void Wizard::btnStartClick() {
  // A click that reaches us during the run's own waits must not start a second run.
  if (busy_) return;
  s_.view.SetScreenCursor(ScreenCursor::HourGlass);
  outcome_.BeginRun();
  LogChoices();
  bool completed = false;
  {
    const RunClosing closing(*this);
    s_.view.SetWaitPanelVisible(true);
    completed = RunInstallers();
  }
  const Text failed = outcome_.FailedStepList();
  s_.log.Write(Text(completed ? u"Run ended" : u"Run stopped early") +
               (failed.empty() ? Text() : u"; failed: " + failed) +
               (outcome_.RestartNeeded() ? u"; restart needed" : u""));
  // Told once, also after a run that stopped early.
  TellRestart();
  if (completed) ShowFinishedPage();
}

void Wizard::LogChoices() {
  const bool server = s_.view.Checked(CheckBox::chkSQLServer);
  Text serverChoice = u"no";
  if (server) serverChoice = s_.view.ServerVersion() == 0 ? u"32-bit" : u"64-bit";
  s_.log.Write(u"Run: program files=" + YesNo(s_.view.Checked(CheckBox::chkProgrammdateien)) +
               u", database server=" + serverChoice +
               (server ? u", database folder=" + s_.view.DatabasePath() : Text()));
}

void Wizard::TellRestart() {
  if (!outcome_.RestartNeeded()) return;
  s_.dialogs.ShowMessage(
      s_.strings.Load(outcome_.Failed() ? res::kRestartAfterFailure : res::kRestartRequired));
}

void Wizard::ShowFinishedPage() {
  Text note;
  if (outcome_.Failed()) {
    const Text steps = outcome_.FailedStepList();
    note = s_.log.Path().empty()
               ? FillArguments(s_.strings.Load(res::kRunFailedNoteNoLog), {steps})
               : FillArguments(s_.strings.Load(res::kRunFailedNote), {steps, s_.log.Path()});
  }
  s_.view.SetFinishedNote(note);
  outcome_.Finished();
  s_.view.ShowPage(Page::tsFertig);
}

bool Wizard::RunInstallers() {
  if (s_.view.Checked(CheckBox::chkProgrammdateien)) {
    // Nothing else sets the parameters first, so a SQL command line of an earlier run must not
    // reach the setup program.
    const InstallerStep setup{.folder = u"Setup",
                              .file = u"Setup.exe",
                              .parameters = {},
                              .loggedParameters = {},
                              .nameId = res::kStepProgramFiles,
                              .progressId = res::kProgressProgramFiles,
                              .notFoundId = res::kSetupNotFound,
                              .notFoundArgs = {},
                              .startFailedId = res::kSetupStartFailed,
                              .exceptionId = res::kSetupException,
                              .messageTail = {},
                              .messageName = u"Setup\\Setup.exe"};
    if (!RunInstaller(setup)) return false;
  }
  if (s_.view.Checked(CheckBox::chkSQLServer) && !SkipServerForExistingInstance()) {
    const bool x86 = s_.view.ServerVersion() == 0;
    const Text folder = x86 ? u"SqlExpress" : u"SqlExpressX64";
    const Text file = x86 ? u"SQLEXPR_x86_DEU.exe" : u"SQLEXPR_x64_DEU.exe";
    const Text path = folder + u"\\" + file;
    const Text databasePath = s_.view.DatabasePath();
    const InstallerStep sql{
        .folder = folder,
        .file = file,
        .parameters = SqlServerCommandLine(databasePath, s_.settings.saPassword),
        .loggedParameters = SqlServerCommandLine(databasePath, Text(kMaskedSecret)),
        .nameId = res::kStepSqlServer,
        .progressId = res::kProgressSqlServer,
        .notFoundId = res::kSqlSetupNotFound,
        .notFoundArgs = {path},
        .startFailedId = res::kSqlStartFailed,
        .exceptionId = res::kSqlException,
        .messageTail = path + u"\"!",
        .messageName = u"\"" + path + u"\""};
    if (!RunInstaller(sql)) return false;
  }
  return true;
}

// An instance of that name makes the installer fail after minutes: the operator may skip it.
// Skipping is the operator's choice, not a failure of the run.
bool Wizard::SkipServerForExistingInstance() {
  if (!s_.system.SqlServerInstanceRegistered(Text(kSqlInstance))) return false;
  const bool skip =
      s_.dialogs.ShowTaskDlg(s_.strings.Load(res::kSqlInstanceInstruction), {Text(kSqlInstance)},
                             s_.strings.Load(res::kSqlInstanceContent), {}, {}, tiQuestion,
                             cbYes | cbNo, kYes) == kYes;
  s_.log.Write(u"SQL Server instance " + Text(kSqlInstance) + u" already registered: " +
               (skip ? u"database server skipped" : u"installing anyway"));
  return skip;
}

// A step that cannot run from this medium ends the run: logged, counted as failed and told.
bool Wizard::StopRun(const InstallerStep& step, const Text& logLine, int textId,
                     const std::vector<Text>& args) {
  s_.log.Write(logLine);
  outcome_.StepFailed(s_.strings.Load(step.nameId));
  s_.shell.Beep(kQuestionSound);
  const Text text = s_.strings.Load(textId);
  s_.view.ProcessMessages();
  s_.dialogs.ShowMessageDlg(text, args, mtError, mbOK, 0);
  return false;
}

bool Wizard::RunInstaller(const InstallerStep& step) {
  // Started by its full path, so that it finds itself through argv[0] whatever the directory.
  const Text folder = OnMedium(step.folder);
  const Text program = folder + u"\\" + step.file;
  if (!s_.files.FileExists(program)) {
    return StopRun(step, u"Missing: " + program, step.notFoundId, step.notFoundArgs);
  }
  // The system would cut a longer line and the installer would miss its last switches.
  const std::size_t length = CommandLineLength(program, step.parameters);
  if (length > kMaxCommandLineLength) {
    const Text lengthText = DecimalText(static_cast<std::int64_t>(length));
    return StopRun(
        step, u"Not started: " + program + u" (command line of " + lengthText + u" characters)",
        res::kCommandLineTooLong,
        {step.messageName, lengthText,
         DecimalText(static_cast<std::int64_t>(kMaxCommandLineLength))});
  }
  try {
    s_.view.ShowRunStep(s_.strings.Load(step.progressId), s_.strings.Load(res::kElapsed));
    s_.view.ProcessMessages();
    s_.log.Write(u"Start: " + program + u"\nWorking directory: " + folder + u"\nParameters: " +
                 step.loggedParameters);
    const LaunchResult result = LMDStarter1.Execute(
        {.file = program, .parameters = step.parameters, .directory = folder, .wait = true});
    if (result.pathTooLong) {
      return StopRun(step, u"Not started: " + program + u" (path too long to start)",
                     res::kMediumPathTooLong, {step.messageName});
    }
    ReportInstallerEnd(step, program, result);
    s_.view.ProcessMessages();
  } catch (...) {
    // Whatever went wrong in the start, the operator hears of it and the run goes on.
    s_.log.Write(u"Not started: " + program + u" (exception)");
    outcome_.StepFailed(s_.strings.Load(step.nameId));
    s_.dialogs.ShowMessage(s_.strings.Load(step.exceptionId) + step.messageTail);
  }
  return true;
}

void Wizard::ReportInstallerEnd(const InstallerStep& step, const Text& program,
                                const LaunchResult& result) {
  if (result.shellError > 0) {
    s_.log.Write(u"Not started: " + program + u" (error " + DecimalText(result.shellError) + u")");
    outcome_.StepFailed(s_.strings.Load(step.nameId));
    const Text text = s_.strings.Load(res::kErrorPrefix) + DecimalText(result.shellError) +
                      s_.strings.Load(step.startFailedId) + step.messageTail;
    s_.view.ProcessMessages();
    s_.dialogs.ShowMessage(text);
    return;
  }
  // An installer that ran but failed must not end on "Installation wurde durchgeführt" unseen.
  const std::uint32_t code = result.exitCode.value_or(0);
  s_.log.Write(u"End: " + program + u", exit code " + ExitCodeText(code) + u" (" +
               ExitCodeMeaning(code) + u")");
  if (code == 0) return;
  if (code == kInstallerRestartRequired || code == kInstallerRestartInitiated) {
    outcome_.RestartAsked();
    return;
  }
  outcome_.StepFailed(s_.strings.Load(step.nameId));
  const Text text =
      FillArguments(s_.strings.Load(res::kProgramFailed), {step.messageName, ExitCodeText(code)});
  s_.view.ProcessMessages();
  s_.dialogs.ShowMessage(text);
}

}  // namespace kelvo

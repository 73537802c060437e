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

// Windows Installer's "restart required" and "restart started" codes.
constexpr std::uint32_t kRestartRequired = 3010;
constexpr std::uint32_t kRestartInitiated = 1641;

// Small codes read best in decimal; NTSTATUS-like codes are only recognisable in hex.
Text ExitCodeText(std::uint32_t code) {
  if (code < 0x10000) return DecimalText(code);
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  Text text = u"0x";
  for (int shift = 28; shift >= 0; shift -= 4) text.push_back(kDigits[(code >> shift) & 0xFu]);
  return text;
}

Text FillArguments(Text text, const std::vector<Text>& args) {
  for (const Text& arg : args) text = ReplaceTokens(text, u"[s]", arg, 1, false);
  return text;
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
  bool restartNeeded = false;
  {
    const RunClosing closing(*this);
    s_.view.SetWaitPanelVisible(true);
    if (!RunInstallers(restartNeeded)) return;
  }
  if (restartNeeded) s_.dialogs.ShowMessage(s_.strings.Load(res::kRestartRequired));
  s_.view.ShowPage(Page::tsFertig);
}

bool Wizard::RunInstallers(bool& restartNeeded) {
  if (s_.view.Checked(CheckBox::chkProgrammdateien)) {
    // Nothing else sets the parameters first, so a SQL command line of an earlier run must not
    // reach the setup program.
    const InstallerStep setup{.folder = u"Setup",
                              .file = u"Setup.exe",
                              .parameters = {},
                              .notFoundId = res::kSetupNotFound,
                              .notFoundArgs = {},
                              .startFailedId = res::kSetupStartFailed,
                              .exceptionId = res::kSetupException,
                              .messageTail = {},
                              .messageName = u"Setup\\Setup.exe"};
    if (!RunInstaller(setup, restartNeeded)) return false;
  }
  if (s_.view.Checked(CheckBox::chkSQLServer) && !SkipServerForExistingInstance()) {
    const bool x86 = s_.view.ServerVersion() == 0;
    const Text folder = x86 ? u"SqlExpress" : u"SqlExpressX64";
    const Text file = x86 ? u"SQLEXPR_x86_DEU.exe" : u"SQLEXPR_x64_DEU.exe";
    const Text path = folder + u"\\" + file;
    const InstallerStep sql{
        .folder = folder,
        .file = file,
        .parameters = SqlServerCommandLine(s_.view.DatabasePath(), s_.settings.saPassword),
        .notFoundId = res::kSqlSetupNotFound,
        .notFoundArgs = {path},
        .startFailedId = res::kSqlStartFailed,
        .exceptionId = res::kSqlException,
        .messageTail = path + u"\"!",
        .messageName = u"\"" + path + u"\""};
    if (!RunInstaller(sql, restartNeeded)) return false;
  }
  return true;
}

// An instance of that name makes the installer fail after minutes: the operator may skip it.
bool Wizard::SkipServerForExistingInstance() {
  if (!s_.system.SqlServerInstanceRegistered(Text(kSqlInstance))) return false;
  return s_.dialogs.ShowTaskDlg(s_.strings.Load(res::kSqlInstanceInstruction), {Text(kSqlInstance)},
                                s_.strings.Load(res::kSqlInstanceContent), {}, {}, tiQuestion,
                                cbYes | cbNo, kYes) == kYes;
}

bool Wizard::StopRun(int textId, const std::vector<Text>& args) {
  s_.shell.Beep(kQuestionSound);
  const Text text = s_.strings.Load(textId);
  s_.view.ProcessMessages();
  s_.dialogs.ShowMessageDlg(text, args, mtError, mbOK, 0);
  return false;
}

bool Wizard::RunInstaller(const InstallerStep& step, bool& restartNeeded) {
  // Started by its full path, so that it finds itself through argv[0] whatever the directory.
  const Text folder = OnMedium(step.folder);
  const Text program = folder + u"\\" + step.file;
  if (!s_.files.FileExists(program)) return StopRun(step.notFoundId, step.notFoundArgs);
  // The system would cut a longer line and the installer would miss its last switches.
  const std::size_t length = CommandLineLength(program, step.parameters);
  if (length > kMaxCommandLineLength) {
    return StopRun(res::kCommandLineTooLong,
                   {step.messageName, DecimalText(static_cast<std::int64_t>(length)),
                    DecimalText(static_cast<std::int64_t>(kMaxCommandLineLength))});
  }
  try {
    s_.view.ProcessMessages();
    LMDStarter1.Command = program;
    LMDStarter1.DefaultDir = folder;
    LMDStarter1.Wait = true;
    LMDStarter1.Parameters = step.parameters;
    LMDStarter1.Execute();
    if (LMDStarter1.PathTooLong) return StopRun(res::kMediumPathTooLong, {step.messageName});
    ReportInstallerEnd(step, restartNeeded);
    s_.view.ProcessMessages();
  } catch (...) {
    // Whatever went wrong in the start, the operator hears of it and the run goes on.
    s_.dialogs.ShowMessage(s_.strings.Load(step.exceptionId) + step.messageTail);
  }
  return true;
}

void Wizard::ReportInstallerEnd(const InstallerStep& step, bool& restartNeeded) {
  if (LMDStarter1.LastError > 0) {
    const Text text = s_.strings.Load(res::kErrorPrefix) + DecimalText(LMDStarter1.LastError) +
                      s_.strings.Load(step.startFailedId) + step.messageTail;
    s_.view.ProcessMessages();
    s_.dialogs.ShowMessage(text);
    return;
  }
  // An installer that ran but failed must not end on "Installation wurde durchgeführt" unseen.
  const std::uint32_t code = LMDStarter1.ExitCode.value_or(0);
  if (code == 0) return;
  if (code == kRestartRequired || code == kRestartInitiated) {
    restartNeeded = true;
    return;
  }
  const Text text =
      FillArguments(s_.strings.Load(res::kProgramFailed), {step.messageName, ExitCodeText(code)});
  s_.view.ProcessMessages();
  s_.dialogs.ShowMessage(text);
}

}  // namespace kelvo

// The program's main block: the start sequence, nothing else.
#include <windows.h>

#include "icons/IconHolderForm.h"
#include "localizer/Localizer.h"
#include "platform/ApplicationTitle.h"
#include "win32/WindowProcedure.h"
#include "win32/dialogs/Win32DialogPresenter.h"
#include "win32/localizer/ModuleStringSource.h"
#include "win32/localizer/SystemLocalizerPlatform.h"
#include "win32/platform/CachedWizard.h"
#include "win32/platform/PlanOutput.h"
#include "win32/platform/ResultFileOutput.h"
#include "win32/platform/RunRecordStore.h"
#include "win32/platform/SingleInstance.h"
#include "win32/platform/SystemAccount.h"
#include "win32/platform/SystemFunction.h"
#include "win32/platform/Win32FileSystem.h"
#include "win32/platform/Win32MachineFacts.h"
#include "win32/platform/Win32MediumFiles.h"
#include "win32/platform/Win32ProcessLauncher.h"
#include "win32/platform/Win32ResumeStore.h"
#include "win32/platform/Win32RunLog.h"
#include "win32/platform/Win32SetupSummaries.h"
#include "win32/platform/Win32Shell.h"
#include "win32/platform/Win32SystemInfo.h"
#include "win32/window/Application.h"
#include "win32/window/IconHolderWindow.h"
#include "win32/window/MainWindow.h"
#include "wizard/FormModel.h"
#include "wizard/LoggedPresenter.h"
#include "wizard/OutputTarget.h"
#include "wizard/ResourceStrings.h"
#include "wizard/Wizard.h"
#include "wizard/resume/MediumIdentity.h"
#include "wizard/resume/ResumeScope.h"

namespace {

// Setup programs run from download folders and media, the classic place for planted DLLs:
// before anything else, libraries come from the system folder only.
void RestrictLibrarySearch() {
  const auto setDefault = kelvo::win32::SystemFunction<decltype(::SetDefaultDllDirectories)>(
      L"kernel32.dll", "SetDefaultDllDirectories");
  if (setDefault != nullptr) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
  ::SetDllDirectoryW(L"");
}

// The exit code of a start that failed (as an installer's fatal error, next to 1618 for a
// second start).
constexpr int kStartFailed = 1603;

kelvo::Text SecretOrigin(const kelvo::Settings& settings, const kelvo::Text kelvo::Settings::*key) {
  return settings.FromFile(key) ? u"from KelvoInstall.ini" : u"built-in";
}

// A plan nobody can read is no plan: why it was not written goes to standard error and the log.
int DeliverPlan(kelvo::Wizard& wizard, const kelvo::Switches& switches,
                const kelvo::FileSystem& files, const kelvo::Text& medium, kelvo::RunLog& log) {
  using namespace kelvo;
  const auto tell = [&log](const Text& why) {
    log.Write(u"Plan: " + why);
    win32::WriteErrorLine(u"KelvoInstall /plan: " + why);
  };
  if (!switches.planFile.empty()) {
    const Text refusal = OutputTargetRefusal(switches.planFile, medium, files);
    if (!refusal.empty()) {
      tell(refusal + u"; nothing written");
      return exit_code::kBadSwitch;
    }
  }
  const SystemError error = win32::WritePlan(wizard.DescribePlan(switches), switches.planFile);
  if (!error) return exit_code::kSuccess;
  tell(Concat({switches.planFile.empty() ? TextView(u"standard output") : switches.planFile,
               u" cannot be written (", error.Describe(), u")"}));
  return kStartFailed;
}

int RunWizard() {
  using namespace kelvo;
  const std::vector<Text> arguments = win32::CommandLineArguments();
  const ParsedSwitches parsed = ParseSwitches(arguments);

  win32::Win32FileSystem files;
  win32::Win32SystemInfo system;
  // A run saved for a restart goes on with its own switches (/resume), or with the same ones
  // given again by a deployment tool.
  win32::Win32ResumeStore resumeStore(
      ResumeScopeFor(win32::RunsAsSystem(), win32::RunsElevated(), parsed.switches.Unattended()));
  const std::optional<Text> stored = resumeStore.Load();
  // The medium is the program's folder, whatever the working directory; for the wizard's copy
  // that an administrator's logon starts, the saved run's medium.
  win32::Win32MediumFiles mediumFiles;
  const MediumOfStart start = win32::MediumOfThisStart(stored, mediumFiles);
  const Text& medium = start.medium;
  win32::SystemLocalizerPlatform localizerPlatform(start.programFile);
  win32::Win32SetupSummaries summaries;
  // Only a saved run needs to know the medium beyond its path.
  const Text identity = stored ? MediumIdentity(mediumFiles, medium, start.programFile) : Text();
  const ResumeChoice resume =
      ChooseResume(parsed.switches, stored, {medium, identity}, summaries.Now());
  Switches switches = parsed.switches;
  if (resume.state && switches.resume) {
    switches = resume.state->switches;
    switches.resume = true;
    // What this start reports to its caller is its own.
    switches.resultFile = parsed.switches.resultFile;
    switches.logFormat = parsed.switches.logFormat;
  }
  // Nobody may be left to close a box: also for a quiet intent the program does not take.
  const bool noWindow =
      parsed.noWindowAsked || switches.plan || switches.seal || switches.Unattended();

  // The run log, and every message through it.
  win32::Win32LogFile logFile;
  win32::Win32Clock clock;
  RunLog log(logFile, clock);
  win32::Win32DialogPresenter presenter;
  LoggedPresenter loggedPresenter(presenter, log);
  loggedPresenter.SetUnattended(noWindow);
  if (switches.plan) loggedPresenter.SetEcho(win32::WriteErrorLine);

  // The settings and language files are read once and checked as read against the seal.
  const ReadRecord reads(localizerPlatform, mediumFiles);
  const Text settingsFile = Concat({medium, u"\\", kSettingsFileName});
  const Settings settings =
      Settings::Load(reads.ReadWholeFile(settingsFile, kMaxSettingsFileBytes), system);

  // A plan creates nothing, not even a log, unless /log= asks for one. Every other run leaves
  // one, a second start too.
  Text formatNote;
  log.SetFormat(ChosenLogFormat(switches.logFormat, settings.logFormat, formatNote),
                ::GetCurrentThreadId());
  if (!switches.plan || !switches.logFile.empty()) {
    const Text asked = switches.logFile.empty() ? settings.logFile : switches.logFile;
    log.Open({system.ExpandEnvironmentVariables(asked), win32::TempFolder(), medium}, files);
  }
  WriteLogHeader(log, {win32::ProgramVersion(), win32::WindowsDescription(), medium,
                       win32::CurrentDirectory(), arguments, settings.notes});
  if (!formatNote.empty()) log.Write(formatNote, LogSeverity::Warning);
  if (!start.note.empty()) log.Write(start.note);
  if (!resume.note.empty()) log.Write(resume.note);
  // What the run came to, for the result file; nothing for an end before the run.
  RunResult runResult;
  const Text resultFile = system.ExpandEnvironmentVariables(switches.resultFile);
  const auto finish = [&](int exitCode) {
    win32::WriteResultFile(resultFile, runResult, exitCode, medium, files, log);
    log.Write(u"Exit code: " + DecimalText(exitCode));
    return exitCode;
  };

  // A second wizard would run every installer a second time.
  const win32::SingleInstance instance;
  if (!instance.First()) {
    log.Write(u"Another Kelvo-Installation is running");
    if (!noWindow) win32::BringRunningWizardToFront(win32::kMainWindowClass);
    return finish(win32::kAnotherWizardRunning);
  }
  // A plan and a seal change nothing on the machine.
  if (resume.discard && !switches.plan && !switches.seal) resumeStore.Clear();

  // Built-in logins must never stand in for an administrator's own unseen.
  if (!settings.unreadable.empty()) {
    log.Write(Concat({u"Settings file: ", settingsFile, u" cannot be read (", settings.unreadable,
                      u"); nothing is run"}));
    if (!noWindow) {
      win32::ModuleStringSource strings;
      MessageDialogs(loggedPresenter, strings)
          .ShowMessageDlg(strings.Load(res::kSettingsUnreadable),
                          {settingsFile, settings.unreadable}, mtError, mbOK, 0);
    }
    return finish(kStartFailed);
  }
  log.Write(u"SA password: " + SecretOrigin(settings, &Settings::saPassword));
  log.Write(u"Configuration password: " + SecretOrigin(settings, &Settings::configPassword));

  bool failedOutside = false;
  if (noWindow) {
    win32::SetFailureSink([&log, &failedOutside](const Text& what) {
      log.Write(u"Failure: " + what, LogSeverity::Error);
      failedOutside = true;
      ::PostQuitMessage(kStartFailed);
    });
  }
  try {
    // The run time's global objects.
    win32::ModuleStringSource nativeStrings;
    Localizer localizer(reads, loggedPresenter, nativeStrings);
    MessageDialogs dialogs(loggedPresenter, localizer);
    win32::Win32ProcessLauncher launcher;
    win32::Win32Shell shell;
    win32::Win32MachineFacts machine;

    localizer.InitReg(u"", u"");

    win32::Application application;
    application.Initialize();
    application.SetTitle(Text(kApplicationTitle));
    shell.SetOwner(application.Handle());

    FormModel form(FrmKelvoInstallDefinition());
    win32::MainWindow window(application, form);
    Wizard wizard({window, files, launcher, shell, dialogs, localizer, localizer, system, summaries,
                   log, mediumFiles, reads, machine, resumeStore, settings, medium,
                   start.programFile});
    wizard.TakeRunOptions(switches);
    if (resume.state) wizard.ResumeFrom(*resume.state);
    localizer.AddForm(form);
    window.SetSaPassword(settings.saPassword);
    window.Create(wizard);
    presenter.SetOwner(window.hwnd());
    launcher.SetOwner(window.hwnd());

    IconHolderForm iconForm;
    localizer.AddForm(iconForm);
    win32::IconHolderWindow icons(iconForm);
    icons.Create();
    window.ResolveGlyphs(icons);

    // The run's end: its record for detection rules, then its exit code.
    const auto outcome = [&] {
      const int exitCode = failedOutside ? kStartFailed : wizard.ExitCode();
      runResult = wizard.Result();
      win32::RecordRun(runResult, exitCode, clock.Now(), log);
      return exitCode;
    };
    if (arguments.empty()) {
      application.Run(
          window.hwnd(), [&wizard] { wizard.AdvMetroFormShow(); },
          [&wizard] { wizard.WarnAboutSettings(); });
      return finish(outcome());
    }
    // The language is in force before any box of the switches is shown.
    const bool languageTaken =
        wizard.TakeLanguage(switches, LanguageFilesFor(start.programFile, u""));
    wizard.AdvMetroFormShow();
    // Nothing to go on with: unattended, nothing runs; with a window, the wizard starts anew.
    if (switches.resume && !resume.state && noWindow) return finish(kStartFailed);
    if (!wizard.SwitchesUsable({switches, parsed.badArgument, parsed.noWindowAsked}, languageTaken,
                               system.Is64BitWindows())) {
      return finish(exit_code::kBadSwitch);
    }
    if (switches.plan) return finish(DeliverPlan(wizard, switches, files, medium, log));
    if (switches.seal) {
      return finish(wizard.SealMedium() ? exit_code::kSuccess : kStartFailed);
    }
    if (switches.help) {
      wizard.ShowSwitches();
      return finish(exit_code::kSuccess);
    }
    // The settings' warning comes over the shown window, before an unattended run starts.
    std::function<void()> choices = [&] { wizard.TakeSwitchesIntoPages(switches); };
    std::function<void()> afterShow = [&wizard] { wizard.WarnAboutSettings(); };
    if (switches.Unattended() || (switches.resume && resume.state)) {
      choices = [&] { wizard.ShowUnattendedChoices(switches); };
      afterShow = [&] {
        wizard.WarnAboutSettings();
        wizard.ContinueResumedRun(switches);
      };
    }
    application.Run(window.hwnd(), choices, afterShow,
                    switches.mode == RunMode::Quiet ? win32::Application::Showing::Hidden
                                                    : win32::Application::Showing::Shown);
    return finish(outcome());
  } catch (const std::exception& error) {
    // Unattended, nobody would close the box: the log and the exit code say it.
    if (!noWindow) throw;
    log.Write(u"Failure: " + Utf8ToText(error.what()), LogSeverity::Error);
    return finish(kStartFailed);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RestrictLibrarySearch();
  // A medium taken out or a drive without a disk must not bring up the system's own box, which
  // no unattended run would close: the calls fail and the wizard says why.
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // A failure to start (no usable display, no window) ends in an error box, not in a crash.
  return kelvo::win32::Guarded(nullptr, RunWizard).value_or(kStartFailed);
}

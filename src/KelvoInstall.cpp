// The program's main block: the start sequence, nothing else.
#include <windows.h>

#include "icons/IconHolderForm.h"
#include "localizer/Localizer.h"
#include "platform/ApplicationTitle.h"
#include "win32/WindowProcedure.h"
#include "win32/dialogs/Win32DialogPresenter.h"
#include "win32/localizer/ModuleStringSource.h"
#include "win32/localizer/SystemLocalizerPlatform.h"
#include "win32/platform/ProgramFolder.h"
#include "win32/platform/SingleInstance.h"
#include "win32/platform/SystemFunction.h"
#include "win32/platform/Win32FileSystem.h"
#include "win32/platform/Win32ProcessLauncher.h"
#include "win32/platform/Win32RunLog.h"
#include "win32/platform/Win32Shell.h"
#include "win32/platform/Win32SystemInfo.h"
#include "win32/window/Application.h"
#include "win32/window/IconHolderWindow.h"
#include "win32/window/MainWindow.h"
#include "wizard/FormModel.h"
#include "wizard/LoggedPresenter.h"
#include "wizard/Wizard.h"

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

int RunWizard() {
  using namespace kelvo;
  const std::vector<Text> arguments = win32::CommandLineArguments();
  const ParsedSwitches parsed = ParseSwitches(arguments);
  const Switches& switches = parsed.switches;

  // The run log, and every message through it.
  win32::Win32LogFile logFile;
  win32::Win32Clock clock;
  RunLog log(logFile, clock);
  win32::Win32DialogPresenter presenter;
  LoggedPresenter loggedPresenter(presenter, log);
  // Only a quiet run keeps even the switches' own complaint off the screen.
  loggedPresenter.SetUnattended(switches.mode == RunMode::Quiet);

  // A second wizard would run every installer a second time.
  const win32::SingleInstance instance;
  if (!instance.First()) {
    // A quiet run has no operator to show anything to: it only says so in its exit code.
    if (switches.mode != RunMode::Quiet) win32::BringRunningWizardToFront(win32::kMainWindowClass);
    return win32::kAnotherWizardRunning;
  }

  // The run time's global objects.
  win32::ModuleStringSource nativeStrings;
  win32::SystemLocalizerPlatform localizerPlatform;
  Localizer localizer(localizerPlatform, loggedPresenter, nativeStrings);
  MessageDialogs dialogs(loggedPresenter, localizer);
  win32::Win32FileSystem files;
  win32::Win32ProcessLauncher launcher;
  win32::Win32Shell shell;
  win32::Win32SystemInfo system;
  // The medium is the program's folder, whatever the working directory.
  const Text medium = win32::ProgramFolder();
  const Settings settings = Settings::Load(
      localizerPlatform.ReadWholeFile(medium + u"\\KelvoInstall.ini", kMaxSettingsFileBytes),
      system);

  log.AddSecret(settings.saPassword);
  log.AddSecret(settings.configPassword);
  log.Open(ChooseLogPath(switches.logFile, settings.logFile, win32::TempFolder(), clock.Now()));
  WriteLogHeader(log, {win32::ProgramVersion(), win32::WindowsDescription(), medium,
                       win32::CurrentDirectory(), arguments, settings.notes});

  localizer.InitReg(u"", u"");

  win32::Application application;
  application.Initialize();
  application.SetTitle(Text(kApplicationTitle));
  shell.SetOwner(application.Handle());

  FormModel form(FrmKelvoInstallDefinition());
  win32::MainWindow window(application, form);
  Wizard wizard({window, files, launcher, shell, dialogs, localizer, localizer, system, log,
                 settings, medium});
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

  const auto finish = [&log](int exitCode) {
    log.Write(u"Exit code: " + DecimalText(exitCode));
    return exitCode;
  };
  if (arguments.empty()) {
    application.Run(window.hwnd(), [&wizard] { wizard.AdvMetroFormShow(); });
    return finish(wizard.ExitCode());
  }
  // The language is in force before any box of the switches is shown.
  const bool languageTaken =
      wizard.TakeLanguage(switches, LanguageFilesFor(win32::ProgramFile(), u""));
  wizard.AdvMetroFormShow();
  if (!wizard.SwitchesUsable(parsed, languageTaken, system.Is64BitWindows())) {
    return finish(exit_code::kBadSwitch);
  }
  if (switches.help) {
    wizard.ShowSwitches();
    return finish(exit_code::kSuccess);
  }
  loggedPresenter.SetUnattended(switches.Unattended());
  std::function<void()> choices;
  std::function<void()> unattended;
  if (switches.Unattended()) {
    choices = [&] { wizard.ShowUnattendedChoices(switches); };
    unattended = [&] { wizard.RunUnattended(switches); };
  }
  application.Run(window.hwnd(), choices, unattended,
                  switches.mode == RunMode::Quiet ? win32::Application::Showing::Hidden
                                                  : win32::Application::Showing::Shown);
  return finish(wizard.ExitCode());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RestrictLibrarySearch();
  // A failure to start (no usable display, no window) ends in an error box, not in a crash.
  return kelvo::win32::Guarded(nullptr, RunWizard).value_or(kStartFailed);
}

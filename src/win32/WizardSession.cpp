#include "win32/WizardSession.h"

#include <windows.h>

#include <functional>

#include "icons/IconHolderForm.h"
#include "localizer/Localizer.h"
#include "platform/ApplicationTitle.h"
#include "win32/WindowProcedure.h"
#include "win32/dialogs/Win32DialogPresenter.h"
#include "win32/localizer/ModuleStringSource.h"
#include "win32/platform/PlanOutput.h"
#include "win32/platform/RunRecordStore.h"
#include "win32/platform/Win32MachineFacts.h"
#include "win32/platform/Win32ProcessLauncher.h"
#include "win32/platform/Win32Shell.h"
#include "win32/window/Application.h"
#include "win32/window/IconHolderWindow.h"
#include "win32/window/MainWindow.h"
#include "wizard/Wizard.h"
#include "wizard/pages/FormModel.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::win32 {

namespace {

constexpr int kStartFailed = exit_code::kFailed;

// After the switches were found usable: what they ask for, carried out over the shown window.
int FollowSwitches(const WizardSessionParts& parts, Wizard& wizard, Application& application,
                   HWND window, const std::function<int()>& outcome) {
  const Switches& switches = parts.decision.switches;
  if (switches.plan) {
    return DeliverPlan(wizard.DescribePlan(switches), switches.planFile, parts.medium, parts.files,
                       parts.log);
  }
  if (switches.seal) return wizard.SealMedium() ? exit_code::kSuccess : kStartFailed;
  if (switches.help) {
    wizard.ShowSwitches();
    return exit_code::kSuccess;
  }
  // The settings' warning comes over the shown window, before an unattended run starts.
  std::function<void()> choices = [&] { wizard.TakeSwitchesIntoPages(switches); };
  std::function<void()> afterShow = [&wizard] { wizard.WarnAboutSettings(); };
  if (parts.decision.runsAlone) {
    choices = [&] { wizard.ShowUnattendedChoices(switches); };
    afterShow = [&] {
      wizard.WarnAboutSettings();
      wizard.ContinueResumedRun(switches);
    };
  }
  application.Run(
      window, choices, afterShow,
      switches.mode == RunMode::Quiet ? Application::Showing::Hidden : Application::Showing::Shown);
  return outcome();
}

}  // namespace

void TellSettingsUnreadable(DialogPresenter& presenter, const Text& file, const Text& why) {
  ModuleStringSource strings;
  MessageDialogs(presenter, strings)
      .ShowMessageDlg(strings.Load(res::kSettingsUnreadable), {file, why}, mtError, mbOK, 0);
}

int RunWizardSession(const WizardSessionParts& parts, RunResult& result) {
  bool failedOutside = false;
  RunLog& log = parts.log;
  if (parts.decision.noWindow) {
    SetFailureSink([&log, &failedOutside](const Text& what) {
      log.Write(u"Failure: " + what, LogSeverity::Error);
      failedOutside = true;
      ::PostQuitMessage(kStartFailed);
    });
  }
  try {
    // The run time's global objects.
    ModuleStringSource nativeStrings;
    Localizer localizer(parts.reads, parts.loggedPresenter, nativeStrings);
    MessageDialogs dialogs(parts.loggedPresenter, localizer);
    Win32ProcessLauncher launcher;
    Win32Shell shell;
    Win32MachineFacts machine;
    localizer.InitReg(u"", u"");

    Application application;
    application.Initialize();
    application.SetTitle(Text(kApplicationTitle));
    shell.SetOwner(application.Handle());

    FormModel form(FrmKelvoInstallDefinition());
    MainWindow window(application, form);
    Wizard wizard({window, parts.files, launcher, shell, dialogs, localizer, localizer,
                   parts.system, parts.summaries, log, parts.mediumFiles, parts.reads, machine,
                   parts.resumeStore, parts.settings, parts.medium, parts.programFile});
    const Switches& switches = parts.decision.switches;
    wizard.TakeRunOptions(switches);
    if (parts.decision.resume.state) wizard.ResumeFrom(*parts.decision.resume.state);
    localizer.AddForm(form);
    window.SetSaPassword(parts.settings.saPassword);
    window.Create(wizard);
    parts.presenter.SetOwner(window.hwnd());
    launcher.SetOwner(window.hwnd());

    IconHolderForm iconForm;
    localizer.AddForm(iconForm);
    IconHolderWindow icons(iconForm);
    icons.Create();
    window.ResolveGlyphs(icons);

    // The run's end: its record for detection rules, then its exit code.
    const auto outcome = [&] {
      const int exitCode = failedOutside ? kStartFailed : wizard.ExitCode();
      result = wizard.Result();
      RecordRun(result, exitCode, parts.clock.Now(), log);
      return exitCode;
    };
    if (parts.decision.course == StartCourse::Pages) {
      application.Run(
          window.hwnd(), [&wizard] { wizard.AdvMetroFormShow(); },
          [&wizard] { wizard.WarnAboutSettings(); });
      return outcome();
    }
    // The language is in force before any box of the switches is shown.
    const bool languageTaken =
        wizard.TakeLanguage(switches, LanguageFilesFor(parts.programFile, u""));
    wizard.AdvMetroFormShow();
    if (!wizard.SwitchesUsable({switches, parts.parsed.badArgument, parts.parsed.noWindowAsked},
                               languageTaken, parts.system.Is64BitWindows())) {
      return exit_code::kBadSwitch;
    }
    return FollowSwitches(parts, wizard, application, window.hwnd(), outcome);
  } catch (const std::exception& error) {
    // Unattended, nobody would close the box: the log and the exit code say it.
    if (!parts.decision.noWindow) throw;
    log.Write(u"Failure: " + Utf8ToText(error.what()), LogSeverity::Error);
    return kStartFailed;
  }
}

}  // namespace kelvo::win32

// The program's main block: it gathers what the start finds, has the start decided, and carries
// the decision out.
#include <windows.h>

#include "win32/WindowProcedure.h"
#include "win32/WizardSession.h"
#include "win32/dialogs/Win32DialogPresenter.h"
#include "win32/localizer/SystemLocalizerPlatform.h"
#include "win32/platform/CachedWizard.h"
#include "win32/platform/PlanOutput.h"
#include "win32/platform/ResultFileOutput.h"
#include "win32/platform/SingleInstance.h"
#include "win32/platform/SystemAccount.h"
#include "win32/platform/SystemFunction.h"
#include "win32/platform/Win32FileSystem.h"
#include "win32/platform/Win32MediumFiles.h"
#include "win32/platform/Win32ResumeStore.h"
#include "win32/platform/Win32RunLog.h"
#include "win32/platform/Win32SetupSummaries.h"
#include "win32/platform/Win32SystemInfo.h"
#include "win32/window/MainWindow.h"
#include "win32/window/StartTrace.h"
#include "wizard/restart/MediumIdentity.h"
#include "wizard/restart/ResumeScope.h"

namespace {

int RunWizard() {
  using namespace kelvo;
  StartFacts facts;
  facts.arguments = win32::CommandLineArguments();
  facts.parsed = ParseSwitches(facts.arguments);
  win32::Win32FileSystem files;
  win32::Win32SystemInfo system;
  win32::Win32SetupSummaries summaries;
  win32::Win32MediumFiles mediumFiles;
  win32::Win32ResumeStore resumeStore(ResumeScopeFor(win32::RunsAsSystem(), win32::RunsElevated(),
                                                     facts.parsed.switches.Unattended()));
  facts.stored = resumeStore.Load();
  const MediumOfStart start = win32::MediumOfThisStart(facts.stored, mediumFiles);
  // Only a saved run needs to know the medium beyond its path.
  const Text identity =
      facts.stored ? MediumIdentity(mediumFiles, start.medium, start.programFile) : Text();
  facts.medium = {start.medium, identity};
  facts.now = summaries.Now();
  // The settings and language files are read once and checked as read against the seal.
  win32::SystemLocalizerPlatform localizerPlatform(start.programFile);
  const ReadRecord reads(localizerPlatform, mediumFiles);
  const Text settingsFile = Concat({start.medium, u"\\", kSettingsFileName});
  const Settings settings =
      Settings::Load(reads.ReadWholeFile(settingsFile, kMaxSettingsFileBytes), system);
  facts.settingsUnreadable = settings.unreadable;
  facts.settingsLogFile = settings.logFile;
  facts.settingsLogFormat = settings.logFormat;
  const win32::SingleInstance instance;
  facts.firstWizard = instance.First();
  const StartDecision decision = DecideStart(facts);

  // The run log, and every message through it.
  win32::Win32LogFile logFile;
  win32::Win32Clock clock;
  RunLog log(logFile, clock);
  win32::Win32DialogPresenter presenter;
  LoggedPresenter loggedPresenter(presenter, log);
  loggedPresenter.SetUnattended(decision.noWindow);
  if (decision.echoToStandardError) loggedPresenter.SetEcho(win32::WriteErrorLine);
  log.SetFormat(decision.logFormat, ::GetCurrentThreadId());
  if (decision.openLog) {
    log.Open(
        {system.ExpandEnvironmentVariables(decision.logAsked), win32::TempFolder(), start.medium},
        files);
  }
  WriteLogHeader(log, {win32::ProgramVersion(), win32::WindowsDescription(), start.medium,
                       win32::CurrentDirectory(), facts.arguments, settings.notes});
  if (!decision.logFormatNote.empty()) log.Write(decision.logFormatNote, LogSeverity::Warning);
  for (const Text& note : {start.note, decision.resume.note}) {
    if (!note.empty()) log.Write(note);
  }
  // What the run came to, for the result file; nothing for an end before the run.
  RunResult runResult;
  const auto finish = [&](int exitCode) {
    win32::WriteResultFile(system.ExpandEnvironmentVariables(decision.switches.resultFile),
                           runResult, exitCode, start.medium, files, log);
    log.Write(u"Exit code: " + DecimalText(exitCode));
    return exitCode;
  };
  if (decision.refusal == StartRefusal::AnotherWizard) {
    log.Write(u"Another Kelvo-Installation is running");
    if (!decision.noWindow) win32::BringRunningWizardToFront(win32::kMainWindowClass);
    return finish(decision.exitCode);
  }
  if (decision.removeSaved) resumeStore.Clear();
  if (decision.refusal == StartRefusal::SettingsUnreadable) {
    log.Write(Concat({u"Settings file: ", settingsFile, u" cannot be read (", settings.unreadable,
                      u"); nothing is run"}));
    if (!decision.noWindow)
      win32::TellSettingsUnreadable(loggedPresenter, settingsFile, settings.unreadable);
    return finish(decision.exitCode);
  }
  log.Write(u"SA password: " + settings.Origin(&Settings::saPassword));
  log.Write(u"Configuration password: " + settings.Origin(&Settings::configPassword));
  if (decision.refusal == StartRefusal::NothingToResume) return finish(decision.exitCode);
  return finish(win32::RunWizardSession(
      {decision, facts.parsed, settings, start.medium, start.programFile, reads, presenter,
       loggedPresenter, files, system, summaries, mediumFiles, resumeStore, log, clock},
      runResult));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  kelvo::win32::MarkStart(kelvo::win32::StartStep::Main);
  // Setup programs run from download folders and media, the classic place for planted DLLs.
  kelvo::win32::RestrictLibrarySearch();
  // A medium taken out or a drive without a disk must not bring up the system's own box, which
  // no unattended run would close: the calls fail and the wizard says why.
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // A failure to start (no usable display, no window) ends in an error box, not in a crash.
  return kelvo::win32::Guarded(nullptr, RunWizard).value_or(kelvo::exit_code::kFailed);
}

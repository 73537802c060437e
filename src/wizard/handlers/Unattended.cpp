#include "wizard/Wizard.h"
#include "wizard/pages/DatabaseFolder.h"
#include "wizard/restart/RestartRule.h"
#include "wizard/run/PlanText.h"
#include "wizard/run/StepNames.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

bool Wizard::TakeLanguage(const Switches& switches, const LanguageFiles& languages) {
  if (switches.language.empty()) return true;
  if (ExtensionFor(switches.language) != u"NTV" &&
      !services_.files.FileExists(languages.PathFor(switches.language))) {
    return false;
  }
  services_.view.SetLanguageText(switches.language);
  return true;
}

void Wizard::ShowSwitches() {
  services_.dialogs.ShowMessageDlg(services_.strings.Load(res::kSwitchesHelp), {}, mtInformation,
                                   mbOK, 0);
}

bool Wizard::SwitchesUsable(const ParsedSwitches& parsed, bool languageTaken, bool windows64) {
  const Switches& switches = parsed.switches;
  Text bad = parsed.badArgument;
  if (bad.empty() && !languageTaken) bad = u"/lang=" + switches.language;
  if (bad.empty()) bad = SwitchNotShowable(switches).value_or(Text());
  if (bad.empty() && switches.sqlGiven && switches.sql == SqlChoice::X64 && !windows64) {
    bad = u"/sql=x64";
  }
  // The folder must pass the page's own rule: absolute once trimmed and expanded.
  if (bad.empty() && !switches.dataFolder.empty()) {
    const auto folder = DatabaseFolderFrom(switches.dataFolder, services_.system, services_.files);
    if (!folder || folder->empty()) bad = u"/datadir=" + switches.dataFolder;
  }
  if (!bad.empty()) {
    services_.dialogs.ShowMessageDlg(services_.strings.Load(res::kBadSwitch), {bad}, mtError, mbOK,
                                     0);
    return false;
  }
  if ((switches.Unattended() || switches.plan) && switches.dataFolder.empty() &&
      switches.sql != SqlChoice::None && ServerPageShown()) {
    services_.dialogs.ShowMessageDlg(services_.strings.Load(res::kDataFolderMissing), {}, mtError,
                                     mbOK, 0);
    return false;
  }
  return true;
}

void Wizard::ShowUnattendedChoices(const Switches& switches) {
  // The choices the pages would have made, on the start page of a passive run's window.
  mode_ = switches.mode;
  services_.view.SetChecked(CheckBox::chkProgrammdateienNicht, !switches.programFiles);
  const bool server = switches.sql != SqlChoice::None && ServerPageShown();
  services_.view.SetChecked(CheckBox::chkSQLServerNicht, !server);
  if (server) {
    services_.view.SetServerVersion(switches.sql == SqlChoice::X86 ? 0 : 1);
    // 32-bit Windows: the default 64-bit choice becomes 32-bit, as the page offers it.
    OfferServerVersions();
    services_.view.SetDatabasePath(
        DatabaseFolderFrom(switches.dataFolder, services_.system, services_.files)
            .value_or(Text()));
  }
  SetStartPageBoxes(server);
  services_.view.ShowPage(Page::tsStart);
}

void Wizard::TakeRunOptions(const Switches& switches) {
  options_ = switches;
  for (const Text& check : switches.skip) {
    services_.log.Write(Concat({u"Check ", check, u": findings do not stop the run (/skip)"}));
  }
}

void Wizard::ResumeFrom(const ResumeState& state) {
  resumed_ = true;
  done_ = state.done;
  doneBeforeRestart_ = state.done;
  const Text done = DoneStepNames(state.done, services_.strings);
  services_.log.Write(Concat({u"Resume: going on with the run saved before the restart; done: ",
                              done.empty() ? TextView(u"nothing") : TextView(done)}));
  restarts_ = state.restarts;
  restartedFor_ = state.restartedFor;
  restartOwed_ = OwedRestart(state, services_.resumeStore.Session());
  if (!restartOwed_.empty()) {
    services_.log.Write(
        u"Resume: saved in this Windows session; the restart it waits for is still owed");
  }
}

void Wizard::ContinueResumedRun(const Switches& switches) {
  if (switches.Unattended()) return RunUnattended(switches);
  // The operator sees the choices on the start page while the rest of the run goes on.
  btnStartClick();
}

void Wizard::RunUnattended(const Switches& switches) {
  // As the interactive wizard after its message: the texts are those in force, German unless a
  // later switch succeeded; the run's steps do not depend on them.
  if (services_.language.FailureReported()) {
    services_.log.Write(
        u"Language: the language data could not be used (the message above says why); the run "
        u"goes on in German");
  }
  btnStartClick();
  if (outcome_.ReachedEnd() && switches.startConfiguration) {
    StartConfiguration();
  } else {
    services_.log.Write(u"Configuration program: not started");
  }
  services_.view.Close();
}

Text Wizard::DescribePlan(const Switches& switches) {
  ShowUnattendedChoices(switches);
  return PlanText(PlanInView(), services_.strings, services_.files);
}

void Wizard::WarnAboutSettings() {
  if (services_.settings.notes.empty()) return;
  Text notes;
  for (const Text& note : services_.settings.notes) notes += (notes.empty() ? u"" : u"\n") + note;
  services_.dialogs.ShowMessageDlg(services_.strings.Load(res::kSettingsNotes), {notes}, mtWarning,
                                   mbOK, 0);
}

}  // namespace kelvo

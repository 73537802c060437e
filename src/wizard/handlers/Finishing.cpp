#include "wizard/Wizard.h"
#include "wizard/finish/FailureReasons.h"
#include "wizard/run/CommandLine.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

Text Wizard::GetProgramPath() {
  return services_.shell.ProgramFilesFolder();
}

bool Wizard::StartConfiguration() {
  const Text folder = GetProgramPath();
  const ConfigurationStep step = ConfigurationOf(services_.settings, folder);
  for (const Text& program : step.candidates) {
    if (!services_.files.FileExists(program)) continue;
    services_.log.Write(Concat({u"Configuration program: ", program, u" ", step.maskedParameters}));
    const LaunchResult result =
        LMDStarter1.Execute({.file = program,
                             .parameters = step.parameters,
                             .directory = program.substr(0, program.find_last_of(u'\\'))});
    if (result.error) {
      services_.log.Write(u"Configuration program not started: " + result.error.Describe());
    }
    return true;
  }
  services_.log.Write(Concat({u"Configuration program not found below ", folder, u"\\Brenholt"}));
  services_.dialogs.ShowMessageDlg(
      Text(u"KelvoConfig.exe") + services_.strings.Load(res::kConfigNotFound), {}, mtError, mbOK,
      0);
  return false;
}

// The configuration program of a product whose installation failed may not work: after a
// failure it starts only when the operator says so; "No" ends the wizard without it.
bool Wizard::ConfigurationWantedAfterFailure() {
  const bool wanted =
      services_.dialogs.ShowTaskDlg(services_.strings.Load(res::kConfigAfterFailureInstruction), {},
                                    services_.strings.Load(res::kConfigAfterFailureContent), {}, {},
                                    tiWarning, cbYes | cbNo, kResultNo) == kResultYes;
  services_.log.Write(Concat({u"Configuration program after the failed run: the operator chose ",
                              wanted ? u"to start it" : u"not to start it"}));
  return wanted;
}

void Wizard::btnFertigBeendenClick() {
  if (outcome_.Failed() && !ConfigurationWantedAfterFailure()) {
    services_.view.Close();
    return;
  }
  if (StartConfiguration()) services_.view.Close();
}

void Wizard::hlabHinweisDownloadManagementStudioClick() {
  services_.shell.OpenAddress(u"https://www.microsoft.com/de-de/download/details.aspx?id=7593");
}

// A link that does nothing when clicked would leave the operator guessing: the log opens with
// the program registered for it, else (none registered, or one that cannot open it; Wine says
// "sharing violation" where Windows says "no association") with Notepad, which reads any log,
// else the operator is told where it is and why it did not open.
void Wizard::runLogLinkClick() {
  const Text& log = services_.log.Path();
  LaunchResult opened = LMDStarter1.Execute({.file = log, .parameters = {}, .directory = {}});
  if (opened.error) {
    services_.log.Write(Concat({u"Run log: not opened by the program registered for it (",
                                opened.error.Describe(), u"); it is opened with Notepad"}));
    opened = LMDStarter1.Execute({.file = services_.shell.SystemFolder() + u"\\notepad.exe",
                                  .parameters = QuoteArgument(log),
                                  .directory = {}});
  }
  if (!opened.error) return;
  services_.log.Write(Concat({u"Run log not opened (", opened.error.Describe(), u")"}));
  services_.view.ProcessMessages();
  services_.dialogs.ShowMessageDlg(services_.strings.Load(res::kLogNotOpened),
                                   {log, ErrorReason(opened.error, services_.strings)}, mtError,
                                   mbOK, 0);
}

}  // namespace kelvo

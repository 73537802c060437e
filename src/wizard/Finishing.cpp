#include "wizard/CommandLine.h"
#include "wizard/FailureReasons.h"
#include "wizard/ResourceStrings.h"
#include "wizard/Wizard.h"

namespace kelvo {

Text Wizard::GetProgramPath() {
  return s_.shell.ProgramFilesFolder();
}

bool Wizard::StartConfiguration() {
  const Text folder = GetProgramPath();
  const ConfigurationStep step = ConfigurationOf(s_.settings, folder);
  for (const Text& program : step.candidates) {
    if (!s_.files.FileExists(program)) continue;
    s_.log.Write(Concat({u"Configuration program: ", program, u" ", step.maskedParameters}));
    const LaunchResult result =
        LMDStarter1.Execute({.file = program,
                             .parameters = step.parameters,
                             .directory = program.substr(0, program.find_last_of(u'\\'))});
    if (result.error) {
      s_.log.Write(u"Configuration program not started: " + result.error.Describe());
    }
    return true;
  }
  s_.log.Write(Concat({u"Configuration program not found below ", folder, u"\\Brenholt"}));
  s_.dialogs.ShowMessageDlg(Text(u"KelvoConfig.exe") + s_.strings.Load(res::kConfigNotFound), {},
                            mtError, mbOK, 0);
  return false;
}

// The configuration program of a product whose installation failed may not work: after a
// failure it starts only when the operator says so; "No" ends the wizard without it.
bool Wizard::ConfigurationWantedAfterFailure() {
  const bool wanted =
      s_.dialogs.ShowTaskDlg(s_.strings.Load(res::kConfigAfterFailureInstruction), {},
                             s_.strings.Load(res::kConfigAfterFailureContent), {}, {}, tiWarning,
                             cbYes | cbNo, kResultNo) == kResultYes;
  s_.log.Write(Concat({u"Configuration program after the failed run: the operator chose ",
                       wanted ? u"to start it" : u"not to start it"}));
  return wanted;
}

void Wizard::btnFertigBeendenClick() {
  if (outcome_.Failed() && !ConfigurationWantedAfterFailure()) {
    s_.view.Close();
    return;
  }
  if (StartConfiguration()) s_.view.Close();
}

void Wizard::hlabHinweisDownloadManagementStudioClick() {
  s_.shell.OpenAddress(u"https://www.microsoft.com/de-de/download/details.aspx?id=7593");
}

// A link that does nothing when clicked would leave the operator guessing: the log opens with
// the program registered for it, else (none registered, or one that cannot open it; Wine says
// "sharing violation" where Windows says "no association") with Notepad, which reads any log,
// else the operator is told where it is and why it did not open.
void Wizard::runLogLinkClick() {
  const Text& log = s_.log.Path();
  LaunchResult opened = LMDStarter1.Execute({.file = log, .parameters = {}, .directory = {}});
  if (opened.error) {
    s_.log.Write(Concat({u"Run log: not opened by the program registered for it (",
                         opened.error.Describe(), u"); it is opened with Notepad"}));
    opened = LMDStarter1.Execute({.file = s_.shell.SystemFolder() + u"\\notepad.exe",
                                  .parameters = QuoteArgument(log),
                                  .directory = {}});
  }
  if (!opened.error) return;
  s_.log.Write(Concat({u"Run log not opened (", opened.error.Describe(), u")"}));
  s_.view.ProcessMessages();
  s_.dialogs.ShowMessageDlg(s_.strings.Load(res::kLogNotOpened),
                            {log, ErrorReason(opened.error, s_.strings)}, mtError, mbOK, 0);
}

}  // namespace kelvo

#include "wizard/CommandLine.h"
#include "wizard/ResourceStrings.h"
#include "wizard/Wizard.h"

namespace kelvo {

Text Wizard::GetProgramPath() {
  return s_.shell.ProgramFilesFolder();
}

bool Wizard::StartConfiguration() {
  const Text command = u"KelvoConfig.exe";
  const Text folder = GetProgramPath();
  for (const TextView subFolder :
       {u"\\Brenholt\\Kelvo", u"\\Brenholt\\Tarvok", u"\\Brenholt\\Quendo"}) {
    const Text directory = folder + Text(subFolder);
    const Text program = directory + u"\\" + command;
    if (!s_.files.FileExists(program)) continue;
    s_.log.Write(u"Configuration program: " + program + u" " +
                 ConfigurationCommandLine(s_.settings.configUser, Text(kMaskedSecret)));
    const LaunchResult result = LMDStarter1.Execute(
        {.file = program,
         .parameters = ConfigurationCommandLine(s_.settings.configUser, s_.settings.configPassword),
         .directory = directory});
    if (result.error) {
      s_.log.Write(u"Configuration program not started: " + result.error.Describe());
    }
    return true;
  }
  s_.log.Write(u"Configuration program not found below " + folder + u"\\Brenholt");
  s_.dialogs.ShowMessageDlg(command + s_.strings.Load(res::kConfigNotFound), {}, mtError, mbOK, 0);
  return false;
}

void Wizard::btnFertigBeendenClick() {
  if (StartConfiguration()) s_.view.Close();
}

void Wizard::hlabHinweisDownloadManagementStudioClick() {
  s_.shell.OpenAddress(u"https://www.microsoft.com/de-de/download/details.aspx?id=7593");
}

}  // namespace kelvo

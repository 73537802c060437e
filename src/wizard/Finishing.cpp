#include "wizard/CommandLine.h"
#include "wizard/ResourceStrings.h"
#include "wizard/Wizard.h"

namespace kelvo {

Text Wizard::GetProgramPath() {
  return s_.shell.ProgramFilesFolder();
}

bool Wizard::StartConfiguration() {
  LMDStarter1.Command = u"KelvoConfig.exe";
  const Text folder = GetProgramPath();
  for (const TextView subFolder :
       {u"\\Brenholt\\Kelvo", u"\\Brenholt\\Tarvok", u"\\Brenholt\\Quendo"}) {
    const Text directory = folder + Text(subFolder);
    if (!s_.files.FileExists(directory + u"\\" + LMDStarter1.Command)) continue;
    LMDStarter1.DefaultDir = directory;
    LMDStarter1.Wait = false;
    LMDStarter1.Parameters =
        ConfigurationCommandLine(s_.settings.configUser, s_.settings.configPassword);
    s_.log.Write(u"Configuration program: " + directory + u"\\" + LMDStarter1.Command + u" " +
                 ConfigurationCommandLine(s_.settings.configUser, Text(kMaskedSecret)));
    LMDStarter1.Execute();
    if (LMDStarter1.LastError > 0) {
      s_.log.Write(u"Configuration program not started: error " +
                   DecimalText(LMDStarter1.LastError));
    }
    return true;
  }
  s_.log.Write(u"Configuration program not found below " + folder + u"\\Brenholt");
  s_.dialogs.ShowMessageDlg(LMDStarter1.Command + s_.strings.Load(res::kConfigNotFound), {},
                            mtError, mbOK, 0);
  return false;
}

void Wizard::btnFertigBeendenClick() {
  if (StartConfiguration()) s_.view.Close();
}

void Wizard::hlabHinweisDownloadManagementStudioClick() {
  s_.shell.OpenAddress(u"https://www.microsoft.com/de-de/download/details.aspx?id=7593");
}

}  // namespace kelvo

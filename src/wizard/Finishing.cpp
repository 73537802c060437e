#include "wizard/CommandLine.h"
#include "wizard/ResourceStrings.h"
#include "wizard/Wizard.h"

namespace kelvo {

Text Wizard::GetProgramPath() {
  return s_.shell.ProgramFilesFolder();
}

void Wizard::btnFertigBeendenClick() {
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
    LMDStarter1.Execute();
    s_.view.Close();
    return;
  }
  s_.dialogs.ShowMessageDlg(LMDStarter1.Command + s_.strings.Load(res::kConfigNotFound), {},
                            mtError, mbOK, 0);
}

void Wizard::hlabHinweisDownloadManagementStudioClick() {
  s_.shell.OpenAddress(u"https://www.microsoft.com/de-de/download/details.aspx?id=7593");
}

}  // namespace kelvo

#include "wizard/Wizard.h"
#include "wizard/pages/DatabaseFolder.h"
#include "wizard/pages/DirectoryCreation.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

namespace {

constexpr int kDefaultButtonFirst = 1;  // OK when offered, Yes otherwise

}  // namespace

int Wizard::ShowNavigationDialog(int instructionId, int contentId, int expandedId,
                                 std::uint8_t icon, std::uint8_t buttons) {
  // Looked up now, so the texts follow the interface language.
  return services_.dialogs.ShowTaskDlg(
      services_.strings.Load(instructionId), {}, services_.strings.Load(contentId),
      expandedId == 0 ? Text{} : services_.strings.Load(expandedId), Text{}, icon, buttons,
      kDefaultButtonFirst);
}

// The start page shows the inverse of the program files' opt-out and whether the server runs.
void Wizard::SetStartPageBoxes(bool installServer) {
  services_.view.SetChecked(CheckBox::chkProgrammdateien,
                            !services_.view.Checked(CheckBox::chkProgrammdateienNicht));
  services_.view.SetChecked(CheckBox::chkSQLServer, installServer);
}

void Wizard::btnCloseClick() {
  if (busy_) return;
  if (ShowNavigationDialog(res::kCancelInstruction, res::kCancelContent, 0, tiQuestion,
                           cbYes | cbNo) == kResultYes) {
    services_.view.Close();
  }
}

void Wizard::btnWelcomeWeiterClick() {
  services_.view.ShowPage(Page::tsProgrammdateien);
}

void Wizard::btnZurueckProgrammdateienClick() {
  services_.view.ShowPage(Page::tsWelcome);
}

bool Wizard::ServerPageShown() const {
  return services_.files.DirectoryExists(OnMedium(u"SqlExpress")) ||
         services_.files.DirectoryExists(OnMedium(u"SqlExpressX64"));
}

void Wizard::btnWeiterProgrammdateienClick() {
  // Asked afresh on every press: the medium may change while the wizard runs.
  if (ServerPageShown()) {
    OfferServerVersions();
    services_.view.ShowPage(Page::tsSQLServer);
    return;
  }
  SetStartPageBoxes(false);
  services_.view.ShowPage(Page::tsStart);
}

void Wizard::btnZurueckSQLServerClick() {
  services_.view.ShowPage(Page::tsProgrammdateien);
}

void Wizard::btnWeiterSQLServerClick() {
  if (!services_.view.Checked(CheckBox::chkSQLServerNicht) && !DatabaseDirectoryReady()) return;
  SetStartPageBoxes(!services_.view.Checked(CheckBox::chkSQLServerNicht));
  services_.view.ShowPage(Page::tsStart);
}

Text Wizard::OnMedium(TextView relative) const {
  return Concat({services_.medium, u"\\", relative});
}

// The 64-bit server cannot be installed on 32-bit Windows.
void Wizard::OfferServerVersions() {
  if (services_.system.Is64BitWindows()) return;
  services_.view.SetServerVersion(0);
  services_.view.EnableServerVersion(1, false);
}

bool Wizard::DatabaseDirectoryReady() {
  if (DatabaseFolderTaken()) return true;
  // What is wrong is in the field: the keyboard goes there to mend it.
  services_.view.FocusDatabasePath();
  return false;
}

bool Wizard::DatabaseFolderTaken() {
  const auto folder =
      DatabaseFolderFrom(services_.view.DatabasePath(), services_.system, services_.files);
  if (!folder) {
    ShowNavigationDialog(res::kErrorInstruction, res::kPathNotAbsoluteContent, 0, tiError, cbOK);
    return false;
  }
  if (folder->empty()) {
    ShowNavigationDialog(res::kErrorInstruction, res::kEmptyPathContent, 0, tiError, cbOK);
    return false;
  }
  // From here on the field shows the folder that is tested, created and handed on.
  const Text& path = *folder;
  services_.view.SetDatabasePath(path);
  if (services_.files.DirectoryExists(path)) return true;
  if (ShowNavigationDialog(res::kMissingDirInstruction, res::kMissingDirContent, 0, tiQuestion,
                           cbYes | cbNo) != kResultYes) {
    return false;
  }
  if (CreateDirectoryWithParents(services_.files, path)) return true;
  ShowNavigationDialog(res::kErrorInstruction, res::kCreateDirFailedContent,
                       res::kCreateDirFailedExpanded, tiError, cbOK);
  return false;
}

void Wizard::btnZurueckStartClick() {
  if (busy_) return;
  services_.view.ShowPage(services_.view.Checked(CheckBox::chkSQLServer) ? Page::tsSQLServer
                                                                         : Page::tsProgrammdateien);
}

}  // namespace kelvo

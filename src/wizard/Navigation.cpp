#include "wizard/DatabaseFolder.h"
#include "wizard/DirectoryCreation.h"
#include "wizard/ResourceStrings.h"
#include "wizard/Wizard.h"

namespace kelvo {

namespace {

constexpr int kDefaultButtonFirst = 1;  // OK when offered, Yes otherwise

}  // namespace

int Wizard::ShowNavigationDialog(int instructionId, int contentId, int expandedId,
                                 std::uint8_t icon, std::uint8_t buttons) {
  // Looked up now, so the texts follow the interface language.
  return s_.dialogs.ShowTaskDlg(s_.strings.Load(instructionId), {}, s_.strings.Load(contentId),
                                expandedId == 0 ? Text{} : s_.strings.Load(expandedId), Text{},
                                icon, buttons, kDefaultButtonFirst);
}

// The start page shows the inverse of the program files' opt-out and whether the server runs.
void Wizard::SetStartPageBoxes(bool installServer) {
  s_.view.SetChecked(CheckBox::chkProgrammdateien,
                     !s_.view.Checked(CheckBox::chkProgrammdateienNicht));
  s_.view.SetChecked(CheckBox::chkSQLServer, installServer);
}

void Wizard::btnCloseClick() {
  if (busy_) return;
  if (ShowNavigationDialog(res::kCancelInstruction, res::kCancelContent, 0, tiQuestion,
                           cbYes | cbNo) == kResultYes) {
    s_.view.Close();
  }
}

void Wizard::btnWelcomeWeiterClick() {
  s_.view.ShowPage(Page::tsProgrammdateien);
}

void Wizard::btnZurueckProgrammdateienClick() {
  s_.view.ShowPage(Page::tsWelcome);
}

bool Wizard::ServerPageShown() const {
  return s_.files.DirectoryExists(OnMedium(u"SqlExpress")) ||
         s_.files.DirectoryExists(OnMedium(u"SqlExpressX64"));
}

void Wizard::btnWeiterProgrammdateienClick() {
  // Asked afresh on every press: the medium may change while the wizard runs.
  if (ServerPageShown()) {
    OfferServerVersions();
    s_.view.ShowPage(Page::tsSQLServer);
    return;
  }
  SetStartPageBoxes(false);
  s_.view.ShowPage(Page::tsStart);
}

void Wizard::btnZurueckSQLServerClick() {
  s_.view.ShowPage(Page::tsProgrammdateien);
}

void Wizard::btnWeiterSQLServerClick() {
  if (!s_.view.Checked(CheckBox::chkSQLServerNicht) && !DatabaseDirectoryReady()) return;
  SetStartPageBoxes(!s_.view.Checked(CheckBox::chkSQLServerNicht));
  s_.view.ShowPage(Page::tsStart);
}

Text Wizard::OnMedium(TextView relative) const {
  return Concat({s_.medium, u"\\", relative});
}

// The 64-bit server cannot be installed on 32-bit Windows.
void Wizard::OfferServerVersions() {
  if (s_.system.Is64BitWindows()) return;
  s_.view.SetServerVersion(0);
  s_.view.EnableServerVersion(1, false);
}

bool Wizard::DatabaseDirectoryReady() {
  if (DatabaseFolderTaken()) return true;
  // What is wrong is in the field: the keyboard goes there to mend it.
  s_.view.FocusDatabasePath();
  return false;
}

bool Wizard::DatabaseFolderTaken() {
  const auto folder = DatabaseFolderFrom(s_.view.DatabasePath(), s_.system, s_.files);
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
  s_.view.SetDatabasePath(path);
  if (s_.files.DirectoryExists(path)) return true;
  if (ShowNavigationDialog(res::kMissingDirInstruction, res::kMissingDirContent, 0, tiQuestion,
                           cbYes | cbNo) != kResultYes) {
    return false;
  }
  if (CreateDirectoryWithParents(s_.files, path)) return true;
  ShowNavigationDialog(res::kErrorInstruction, res::kCreateDirFailedContent,
                       res::kCreateDirFailedExpanded, tiError, cbOK);
  return false;
}

void Wizard::btnZurueckStartClick() {
  if (busy_) return;
  s_.view.ShowPage(s_.view.Checked(CheckBox::chkSQLServer) ? Page::tsSQLServer
                                                           : Page::tsProgrammdateien);
}

}  // namespace kelvo

#pragma once
// The wizard window's event handlers (TFrmKelvoInstall). They reach the window only through
// WizardView and the system only through the platform interfaces, so every rule runs natively.
#include "dialogs/MessageDialogs.h"
#include "localizer/LanguageRuntime.h"
#include "platform/FileSystem.h"
#include "platform/Shell.h"
#include "platform/StringSource.h"
#include "platform/SystemInfo.h"
#include "platform/WizardView.h"
#include "wizard/ProcessStarter.h"
#include "wizard/Settings.h"

namespace kelvo {

struct InstallerStep;

struct WizardServices {
  WizardView& view;
  FileSystem& files;
  ProcessLauncher& launcher;
  Shell& shell;
  MessageDialogs& dialogs;
  const StringSource& strings;
  LanguageRuntime& language;
  SystemInfo& system;
  Settings settings;
  Text medium;  // the program's folder: the installers and their folders lie there
};

class Wizard {
 public:
  explicit Wizard(WizardServices services)
      : s_(std::move(services)), LMDStarter1(s_.launcher) {}

  // Window creation and showing, the language box (Wizard.cpp, LanguageHandlers.cpp).
  void AdvMetroFormCreate();
  void AdvMetroFormShow();
  void cboLanguagesClick();

  // Page navigation and cancelling (Navigation.cpp).
  void btnCloseClick();
  void btnWelcomeWeiterClick();
  void btnZurueckProgrammdateienClick();
  void btnWeiterProgrammdateienClick();
  void btnZurueckSQLServerClick();
  void btnWeiterSQLServerClick();
  void btnZurueckStartClick();

  // The installation run (InstallRun.cpp).
  void btnStartClick();

  // Finishing and the download link (Finishing.cpp).
  void btnFertigBeendenClick();
  void hlabHinweisDownloadManagementStudioClick();
  Text GetProgramPath();

  // The resource strings in the interface language.
  const StringSource& Strings() const { return s_.strings; }

  // True while a handler runs that must not be entered again (the installation run).
  bool Busy() const { return busy_; }

 private:
  class RunClosing;

  // Navigation.cpp
  int ShowNavigationDialog(int instructionId, int contentId, int expandedId, std::uint8_t icon,
                           std::uint8_t buttons);
  void SetStartPageBoxes(bool installServer);
  bool DatabaseDirectoryReady();
  void OfferServerVersions();
  Text OnMedium(TextView relative) const;

  // InstallRun.cpp: false when the run ends early because an installer is missing or cannot
  // be started from this medium.
  bool RunInstallers(bool& restartNeeded);
  bool RunInstaller(const InstallerStep& step, bool& restartNeeded);
  bool StopRun(int textId, const std::vector<Text>& args);
  bool SkipServerForExistingInstance();
  void ReportInstallerEnd(const InstallerStep& step, bool& restartNeeded);

  WizardServices s_;
  bool busy_ = false;

 public:
  ProcessStarter LMDStarter1;
};

}  // namespace kelvo

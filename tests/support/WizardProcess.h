#pragma once
// Drives the real program from this separate process, like a person: it finds the wizard's
// windows, reads their texts and clicks their controls.
#include <windows.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "support/Medium.h"
#include "win32/Handles.h"
#include "win32/controls/WaitProgress.h"
#include "win32/window/MainWindow.h"

namespace kelvo::test {

// Control ids of the wizard window, taken from its form definition by name, so that the tests
// can never point at a control the program numbers differently.
namespace id {
int Of(std::string_view controlName);
// The page with this index (0: tsWelcome).
int OfPage(int pageIndex);
inline const int kPageControl = Of("LMDPageControl1");
inline const int kWelcome = Of("tsWelcome");
inline const int kLabel1 = Of("LMDHTMLLabel1");
inline const int kLabel2 = Of("LMDHTMLLabel2");
inline const int kLanguageLabel = Of("Label1");
inline const int kLanguages = Of("cboLanguages");
inline const int kBar1 = Of("LMDPanelFill1");
inline const int kClose = Of("btnClose");
inline const int kWelcomeNext = Of("btnWelcomeWeiter");
inline const int kLabel3 = Of("LMDHTMLLabel3");
inline const int kLabel7 = Of("LMDHTMLLabel7");
inline const int kNoProgramFiles = Of("chkProgrammdateienNicht");
inline const int kCancel2 = Of("AdvMetroButton3");
inline const int kBack2 = Of("btnZurueckProgrammdateien");
inline const int kNext2 = Of("btnWeiterProgrammdateien");
inline const int kLabel4 = Of("LMDHTMLLabel4");
inline const int kVersionGroup = Of("rgrpSQLServerVersion");
// The group's items and the path field's button are numbered after their control.
inline const int kVersion32 = kVersionGroup + 1;
inline const int kVersion64 = kVersionGroup + 2;
inline const int kDownloadHint = Of("hlabHinweisDownloadManagementStudio");
inline const int kLabel10 = Of("LMDHTMLLabel10");
inline const int kDatabasePath = Of("editDatabasePath");
inline const int kBrowse = kDatabasePath + 1;
inline const int kLabel8 = Of("LMDHTMLLabel8");
inline const int kNoSqlServer = Of("chkSQLServerNicht");
inline const int kCancel3 = Of("AdvMetroButton4");
inline const int kBack3 = Of("btnZurueckSQLServer");
inline const int kNext3 = Of("btnWeiterSQLServer");
inline const int kLabel5 = Of("LMDHTMLLabel5");
inline const int kProgramFiles = Of("chkProgrammdateien");
inline const int kSqlServer = Of("chkSQLServer");
inline const int kLabel9 = Of("LMDHTMLLabel9");
inline const int kWaitPanel = Of("panBitteWarten");
inline const int kCancel4 = Of("AdvMetroButton1");
inline const int kBack4 = Of("btnZurueckStart");
inline const int kInstall = Of("btnStart");
inline const int kLabel6 = Of("LMDHTMLLabel6");
inline const int kFinish = Of("btnFertigBeenden");
// Made by the window itself: the finished page's report and log link, the wait panel's progress.
inline const int kFinishedNote = FrmKelvoInstallDefinition().finishedNote.id;
inline const int kRunLogLink = FrmKelvoInstallDefinition().runLogLink.id;
inline constexpr int kRunStep = win32::kRunStepId;
inline constexpr int kRunBar = win32::kRunBarId;
inline constexpr int kRunElapsed = win32::kRunElapsedId;
}  // namespace id

// The caption strip's buttons, drawn by the wizard window: children of its accessible object.
namespace part {
inline constexpr LONG kStripMinimize = win32::kMinimizeButton + 1;
inline constexpr LONG kStripMaximize = win32::kMaximizeButton + 1;
inline constexpr LONG kStripClose = win32::kCloseButton + 1;
}  // namespace part

// A part the wizard draws without a window of its own (a label, a bar's button): the window of
// the control it lies on and its child id in that window's accessible object.
struct DrawnPart {
  HWND host = nullptr;
  LONG child = 0;
};

enum class WizardPage { Welcome, ProgramFiles, SqlServer, Start, Finished, None };

using Environment = std::vector<std::pair<Text, Text>>;

// The build a test's environment needs: one that answers for the system (a KELVO_TEST_
// variable) runs the test build, which alone reads it.
ProgramBuild BuildFor(const Environment& environment);

// The stand-in installers record their runs into `stubLog`; `environment` adds their settings.
Environment WithStubLog(const Text& stubLog, const Environment& environment);

class WizardProcess {
 public:
  // Starts <medium>\KelvoInstall.exe with the medium as its current directory; `arguments`
  // follow the program's quoted name on its command line.
  explicit WizardProcess(const Medium& medium, const Environment& environment = {},
                         const Text& arguments = {});
  WizardProcess(const Text& program, const Text& directory, const Environment& environment,
                const Text& arguments = {});
  ~WizardProcess();
  WizardProcess(const WizardProcess&) = delete;
  WizardProcess& operator=(const WizardProcess&) = delete;

  DWORD ProcessId() const { return processId_; }
  // The wizard window once it is shown; nullptr when it did not appear in time.
  HWND Window();
  // A control with a window of its own; throws for a drawn part.
  HWND Control(int controlId);
  // The drawn part with that id, found as a screen reader finds it; nothing for a window.
  std::optional<DrawnPart> Part(int controlId);
  // True once the control's window is made, or for a drawn part the window it lies on: a
  // page's controls are made when the page is first shown.
  bool Exists(int controlId);
  // Window or drawn part alike: its text (a part's accessible name), whether it is shown, its
  // place on the screen.
  Text TextOf(int controlId);
  bool Visible(int controlId);
  RECT ScreenRect(int controlId);
  bool Checked(int controlId);
  WizardPage Page();

  // Clicks the control (a part: runs its default action) and returns when its handler has
  // ended or has opened a dialog.
  void Click(int controlId);
  void SetText(int controlId, const Text& text);
  // Picks an entry of the language box as a person does, so its click handler runs.
  void PickLanguage(const Text& entry);

  // A shown dialog (class #32770) of this process with that title.
  HWND WaitForDialog(const Text& title, DWORD timeoutMs = 15000);
  // True when no top-level dialog of this process is shown.
  bool NoDialog();
  bool WaitForExit(DWORD timeoutMs = 15000);
  DWORD ExitCode() const;

 private:
  win32::UniqueKernelHandle process_;
  DWORD processId_ = 0;
  HWND window_ = nullptr;
};

// Polls `condition` until it holds or the time is up.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs = 15000) {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  while (!condition()) {
    if (::GetTickCount64() > end) return false;
    ::Sleep(20);
  }
  return true;
}

// Lookups that work on windows of any process.
Text TextOfWindow(HWND window);
HWND FindDescendant(HWND parent, int controlId);
std::vector<HWND> TopLevelWindowsOf(DWORD processId);
// The process's first top-level window of that class, shown or not; nullptr when there is none.
HWND TopLevelWindowOfClass(DWORD processId, std::wstring_view className);

}  // namespace kelvo::test

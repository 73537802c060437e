#pragma once
// Drives the real program from this separate process, like a person: it finds the wizard's
// windows, reads their texts and clicks their controls.
#include <windows.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "support/Medium.h"
#include "win32/Handles.h"

namespace kelvo::test {

// Control ids of the wizard window (stable, from its form definition).
namespace id {
inline constexpr int kPageControl = 1001;
inline constexpr int kWelcome = 1002;  // the five pages follow in order
inline constexpr int kLabel1 = 1010;
inline constexpr int kLabel2 = 1011;
inline constexpr int kLanguageLabel = 1012;
inline constexpr int kLanguages = 1013;
inline constexpr int kBar1 = 1014;
inline constexpr int kClose = 1015;
inline constexpr int kWelcomeNext = 1016;
inline constexpr int kLabel3 = 1020;
inline constexpr int kLabel7 = 1021;
inline constexpr int kNoProgramFiles = 1022;
inline constexpr int kCancel2 = 1024;
inline constexpr int kBack2 = 1025;
inline constexpr int kNext2 = 1026;
inline constexpr int kLabel4 = 1030;
inline constexpr int kVersionGroup = 1031;
inline constexpr int kVersion32 = 1032;
inline constexpr int kVersion64 = 1033;
inline constexpr int kDownloadHint = 1034;
inline constexpr int kLabel10 = 1035;
inline constexpr int kDatabasePath = 1036;
inline constexpr int kBrowse = 1037;
inline constexpr int kLabel8 = 1038;
inline constexpr int kNoSqlServer = 1039;
inline constexpr int kCancel3 = 1041;
inline constexpr int kBack3 = 1042;
inline constexpr int kNext3 = 1043;
inline constexpr int kLabel5 = 1050;
inline constexpr int kProgramFiles = 1051;
inline constexpr int kSqlServer = 1052;
inline constexpr int kLabel9 = 1053;
inline constexpr int kWaitPanel = 1054;
inline constexpr int kCancel4 = 1056;
inline constexpr int kBack4 = 1057;
inline constexpr int kInstall = 1058;
inline constexpr int kLabel6 = 1060;
inline constexpr int kFinish = 1062;
inline constexpr int kFinishedNote = 1063;
inline constexpr int kRunStep = 1070;  // the wait panel's progress
inline constexpr int kRunBar = 1071;
inline constexpr int kRunElapsed = 1072;
inline constexpr int kStripMinimize = 901;
inline constexpr int kStripMaximize = 902;
inline constexpr int kStripClose = 903;
}  // namespace id

enum class WizardPage { Welcome, ProgramFiles, SqlServer, Start, Finished, None };

using Environment = std::vector<std::pair<Text, Text>>;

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
  HWND Control(int controlId);
  Text TextOf(int controlId);
  bool Checked(int controlId);
  bool Visible(int controlId);
  WizardPage Page();

  // Clicks the control and returns when its handler has ended or has opened a dialog.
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

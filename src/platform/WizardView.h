#pragma once
// What the wizard's handlers read and write in their window: its state lives in the controls.
#include "platform/Text.h"

namespace kelvo {

enum class Page { tsWelcome, tsProgrammdateien, tsSQLServer, tsStart, tsFertig };

enum class CheckBox {
  chkProgrammdateienNicht,  // operator's opt-out of the program files
  chkSQLServerNicht,        // operator's opt-out of the database server
  chkProgrammdateien,       // start page, read-only: install the program files
  chkSQLServer,             // start page, read-only: install the database server
};

enum class ScreenCursor { Default, HourGlass };

// What the finished page says in place of its own text after a run in which steps failed.
struct FinishedReport {
  Text html;     // the headline, each failed step with its reason, what "Beenden" does now
  Text logLink;  // HTML of the link below it that opens the run log; empty: none
};

class WizardView {
 public:
  virtual ~WizardView() = default;

  virtual void ShowPage(Page page) = 0;

  virtual bool Checked(CheckBox box) const = 0;
  virtual void SetChecked(CheckBox box, bool checked) = 0;  // also on the read-only boxes

  virtual int ServerVersion() const = 0;  // item index of rgrpSQLServerVersion: 0, 1 or -1
  virtual void SetServerVersion(int index) = 0;
  virtual void EnableServerVersion(int index, bool enabled) = 0;
  virtual Text DatabasePath() const = 0;  // the full text, untrimmed
  virtual void SetDatabasePath(const Text& path) = 0;
  // The path field takes the keyboard with its text selected, to be typed over.
  virtual void FocusDatabasePath() = 0;

  virtual Text LanguageText() const = 0;
  virtual void SetLanguageText(const Text& text) = 0;

  // The run's time counts from the panel's showing.
  virtual void SetWaitPanelVisible(bool visible) = 0;
  virtual void SetScreenCursor(ScreenCursor cursor) = 0;
  // The controls that do nothing while the installation run waits are shown disabled; true
  // shows them live again.
  virtual void SetRunControlsEnabled(bool enabled) = 0;
  // The wait panel names the running step and shows, every second, the time since this call
  // and since the panel was shown in place of the pattern's first and second "[s]".
  virtual void ShowRunStep(const Text& step, const Text& elapsedPattern) = 0;
  // An empty report shows the page's own text, as after a good run.
  virtual void ShowFinishedReport(const FinishedReport& report) = 0;

  // Handles pending window events; input to the wizard is dropped while it is busy.
  virtual void ProcessMessages() = 0;
  virtual void Close() = 0;
};

}  // namespace kelvo

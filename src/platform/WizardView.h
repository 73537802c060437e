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

  virtual Text LanguageText() const = 0;
  virtual void SetLanguageText(const Text& text) = 0;

  virtual void SetWaitPanelVisible(bool visible) = 0;
  virtual void SetScreenCursor(ScreenCursor cursor) = 0;
  // The wait panel names the running step and counts the time since this call every second,
  // shown in place of the pattern's "[s]".
  virtual void ShowRunStep(const Text& step, const Text& elapsedPattern) = 0;
  // A line of its own on the finished page; empty: none.
  virtual void SetFinishedNote(const Text& note) = 0;

  // Handles pending window events; input to the wizard is dropped while it is busy.
  virtual void ProcessMessages() = 0;
  virtual void Close() = 0;
};

}  // namespace kelvo

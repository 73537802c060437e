#pragma once
// Every message the operator is shown also goes into the run log. In an unattended run nothing
// is shown: a question takes its default answer and a message only goes into the log.
#include "dialogs/DialogPresenter.h"
#include "wizard/RunLog.h"

namespace kelvo {

class LoggedPresenter final : public DialogPresenter {
 public:
  LoggedPresenter(DialogPresenter& shown, RunLog& log) : shown_(shown), log_(log) {}

  void SetUnattended(bool unattended) { unattended_ = unattended; }

  int ShowMessageBox(const MessageBoxSpec& box) override;
  int ShowTaskDialog(const TaskDialogSpec& dialog) override;

 private:
  DialogPresenter& shown_;
  RunLog& log_;
  bool unattended_ = false;
};

}  // namespace kelvo

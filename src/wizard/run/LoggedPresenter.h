#pragma once
// Every message the operator is shown also goes into the run log. In an unattended run nothing
// is shown: a question takes its default answer and a message only goes into the log.
#include <functional>

#include "dialogs/DialogPresenter.h"
#include "wizard/run/RunLog.h"

namespace kelvo {

class LoggedPresenter final : public DialogPresenter {
 public:
  LoggedPresenter(DialogPresenter& shown, RunLog& log) : shown_(shown), log_(log) {}

  void SetUnattended(bool unattended) { unattended_ = unattended; }
  // Where an unattended run's messages are also told (a plan's standard error): its caller
  // reads no log it did not ask for.
  void SetEcho(std::function<void(const Text&)> echo) { echo_ = std::move(echo); }

  int ShowMessageBox(const MessageBoxSpec& box) override;
  int ShowTaskDialog(const TaskDialogSpec& dialog) override;

 private:
  DialogPresenter& shown_;
  RunLog& log_;
  bool unattended_ = false;
  std::function<void(const Text&)> echo_;

  void Tell(const Text& entry);
};

}  // namespace kelvo

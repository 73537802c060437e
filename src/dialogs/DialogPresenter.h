#pragma once
// Shows a fully resolved dialog; the Windows side implements it with native dialogs.
#include <vector>

#include "platform/Text.h"

namespace kelvo {

enum class DialogIcon { None, Warning, Error, Information, Question, Shield };

struct DialogButton {
  Text caption;  // with "&" before the access key
  int id;        // the result code the button returns
};

// The message box's Help button: opens the help for the context and leaves the box open.
inline constexpr int kHelpButtonId = 12;

struct MessageBoxSpec {
  Text caption;
  Text text;
  DialogIcon icon = DialogIcon::None;
  std::vector<DialogButton> buttons;  // left to right
  int defaultId = 0;                  // the Enter button; 0: none
  int escapeId = 0;                   // the button Escape presses; 0: none
  int helpContext = 0;
};

struct TaskDialogSpec {
  Text title;
  Text instruction;
  Text content;
  Text expandedText;  // empty: no expand control; starts collapsed
  Text footer;        // empty: no footer
  Text showDetails;   // the expand control's caption while the detail text is hidden
  Text hideDetails;   // and while it is shown
  DialogIcon icon = DialogIcon::None;
  std::vector<DialogButton> buttons;  // left to right
  int defaultId = 0;                  // 0: no default button
  bool cancellable = false;           // close box and Escape, both giving 2
};

class DialogPresenter {
 public:
  virtual ~DialogPresenter() = default;
  virtual int ShowMessageBox(const MessageBoxSpec& shown) = 0;
  virtual int ShowTaskDialog(const TaskDialogSpec& shown) = 0;
};

}  // namespace kelvo

#pragma once
// The message box and the task dialog of the wizard, with "[LF]" and "[s]" tokens expanded.
#include <cstdint>
#include <vector>

#include "dialogs/DialogPresenter.h"
#include "platform/StringSource.h"

namespace kelvo {

// Message box types (DlgType).
enum MsgDlgType : std::uint8_t {
  mtWarning = 0,
  mtError = 1,
  mtInformation = 2,
  mtConfirmation = 3,
  mtCustom = 4,
};

// Message box buttons (Buttons): bit n set = button n present.
enum MsgDlgButton : std::uint16_t {
  mbYes = 1 << 0,
  mbNo = 1 << 1,
  mbOK = 1 << 2,
  mbCancel = 1 << 3,
  mbAbort = 1 << 4,
  mbRetry = 1 << 5,
  mbIgnore = 1 << 6,
  mbAll = 1 << 7,
  mbNoToAll = 1 << 8,
  mbYesToAll = 1 << 9,
  mbHelp = 1 << 10,
  mbClose = 1 << 11,
};

// Task dialog icons (TTaskDialogIcon).
enum TaskDialogIcon : std::uint8_t {
  tiBlank = 0,
  tiWarning = 1,
  tiQuestion = 2,
  tiError = 3,
  tiInformation = 4,
  tiNotUsed = 5,
  tiShield = 6,
};

// Task dialog common buttons (TCommonButtons): bit n set = button n present.
enum CommonButton : std::uint8_t {
  cbOK = 1 << 0,
  cbYes = 1 << 1,
  cbNo = 1 << 2,
  cbCancel = 1 << 3,
  cbRetry = 1 << 4,
  cbClose = 1 << 5,
};

// What the dialogs return for their Yes and No buttons.
inline constexpr int kResultYes = 6;
inline constexpr int kResultNo = 7;

class MessageDialogs {
 public:
  MessageDialogs(DialogPresenter& presenter, const StringSource& strings)
      : presenter_(presenter), strings_(strings) {}

  std::int32_t ShowMessageDlg(Text Msg, const std::vector<Text>& Args, std::uint8_t DlgType,
                              std::uint16_t Buttons, std::int32_t HelpContext);

  std::uint16_t ShowTaskDlg(Text Instruction, const std::vector<Text>& Args, Text Content,
                            Text ExpandedText, Text Footer, std::uint8_t Icon,
                            std::uint8_t CommonButtons, std::int32_t DefaultButton);

  // A task dialog with the caller's own buttons (ids other than 2); closing it gives `closeId`.
  int ShowTaskChoice(Text Instruction, Text Content, Text ExpandedText, std::uint8_t Icon,
                     std::vector<DialogButton> Buttons, int DefaultId, int CloseId);

  // The platform's plain message box: the text as it is, the application title, no icon, "OK".
  void ShowMessage(const Text& text);

 private:
  DialogPresenter& presenter_;
  const StringSource& strings_;
};

}  // namespace kelvo

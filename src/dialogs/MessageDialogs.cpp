#include "dialogs/MessageDialogs.h"

#include <initializer_list>
#include <span>
#include <tuple>
#include <utility>

#include "dialogs/DialogStrings.h"
#include "dialogs/ReplaceTokens.h"
#include "platform/ApplicationTitle.h"

namespace kelvo {

namespace {

constexpr TextView kLineBreakToken = u"[LF]";
constexpr TextView kCrLf = u"\r\n";
constexpr TextView kCr = u"\r";

struct ButtonRow {
  std::uint16_t bit;
  int captionId;
  int resultCode;
};

// In bit order, which is the order left to right.
constexpr ButtonRow kMessageButtons[] = {
    {mbYes, res::kButtonYes, 6},
    {mbNo, res::kButtonNo, 7},
    {mbOK, res::kButtonOK, 1},
    {mbCancel, res::kButtonCancel, 2},
    {mbAbort, res::kButtonAbort, 3},
    {mbRetry, res::kButtonRetry, 4},
    {mbIgnore, res::kButtonIgnore, 5},
    {mbAll, res::kButtonAll, 8},
    {mbNoToAll, res::kButtonNoToAll, 9},
    {mbYesToAll, res::kButtonYesToAll, 10},
    {mbHelp, res::kButtonHelp, kHelpButtonId},
    {mbClose, res::kButtonClose, 11},
};

constexpr ButtonRow kTaskButtons[] = {
    {cbOK, res::kButtonOK, 1},       {cbYes, res::kButtonYes, 6},
    {cbNo, res::kButtonNo, 7},       {cbCancel, res::kButtonCancel, 2},
    {cbRetry, res::kButtonRetry, 4}, {cbClose, res::kButtonAbort, 3},
};

std::vector<DialogButton> ButtonsOf(std::span<const ButtonRow> rows, unsigned set,
                                    const StringSource& strings) {
  std::vector<DialogButton> buttons;
  for (const auto& row : rows) {
    if ((set & row.bit) != 0) buttons.push_back({strings.Load(row.captionId), row.resultCode});
  }
  return buttons;
}

// The first of the candidates that the set holds, as its result code; 0 when none.
int FirstPresent(unsigned set, std::initializer_list<std::pair<unsigned, int>> candidates) {
  for (const auto& [bit, code] : candidates) {
    if ((set & bit) != 0) return code;
  }
  return 0;
}

Text ExpandLineBreaks(Text text, TextView lineBreak) {
  return ReplaceTokens(std::move(text), Text(kLineBreakToken), Text(lineBreak), 0, false);
}

MessageBoxSpec BoxSpec(Text text, std::uint8_t type, std::uint16_t buttons,
                       std::int32_t helpContext, const StringSource& strings) {
  MessageBoxSpec shown;
  shown.text = std::move(text);
  switch (type) {
    case mtWarning:
      shown.caption = strings.Load(res::kCaptionWarning);
      shown.icon = DialogIcon::Warning;
      break;
    case mtError:
      shown.caption = strings.Load(res::kCaptionError);
      shown.icon = DialogIcon::Error;
      break;
    case mtInformation:
      shown.caption = strings.Load(res::kCaptionInformation);
      shown.icon = DialogIcon::Information;
      break;
    case mtConfirmation:
      shown.caption = strings.Load(res::kCaptionConfirmation);
      shown.icon = DialogIcon::Question;
      break;
    default:  // mtCustom; a value past the known types is shown the same way
      shown.caption = Text(kApplicationTitle);
      shown.icon = DialogIcon::None;
      break;
  }
  shown.buttons = ButtonsOf(kMessageButtons, buttons, strings);
  shown.defaultId = FirstPresent(buttons, {{mbOK, 1}, {mbYes, 6}, {mbRetry, 4}});
  shown.escapeId = FirstPresent(buttons, {{mbCancel, 2}, {mbNo, 7}, {mbOK, 1}});
  shown.helpContext = helpContext;
  return shown;
}

// DefaultButton is a Windows button identifier; the row it names becomes the default only if
// the set holds that button.
int TaskDefault(std::int32_t defaultButton, unsigned set) {
  switch (defaultButton) {
    case -1:
      return 0;
    case 0:
      return FirstPresent(set, {{cbOK, 1}, {cbYes, 6}, {cbRetry, 4}});
    case 1:
      return FirstPresent(set, {{cbOK, 1}, {cbYes, 6}});
    case 2:
      return FirstPresent(set, {{cbCancel, 2}, {cbNo, 7}});
    case 6:
      return FirstPresent(set, {{cbYes, 6}, {cbOK, 1}});
    case 7:
      return FirstPresent(set, {{cbNo, 7}, {cbOK, 1}});
    case 8:
      return FirstPresent(set, {{cbClose, 3}, {cbOK, 1}});
    default:
      return FirstPresent(set, {{cbOK, 1}});
  }
}

// The titles are fixed German texts: they do not follow the interface language.
std::pair<Text, DialogIcon> TaskTitleAndIcon(std::uint8_t icon) {
  switch (icon) {
    case tiWarning:
      return {u"Warnung", DialogIcon::Warning};
    case tiQuestion:
      return {u"Auswahl", DialogIcon::Question};
    case tiError:
      return {u"Fehler", DialogIcon::Error};
    case tiInformation:
      return {u"Information", DialogIcon::Information};
    case tiShield:
      return {u"Auswahl", DialogIcon::Shield};
    default:  // tiBlank, tiNotUsed
      return {u"Auswahl", DialogIcon::None};
  }
}

}  // namespace

std::int32_t MessageDialogs::ShowMessageDlg(Text Msg, const std::vector<Text>& Args,
                                            std::uint8_t DlgType, std::uint16_t Buttons,
                                            std::int32_t HelpContext) {
  // Line breaks are expanded first, so a "[LF]" inside an argument stays as it is.
  Text text = FillArguments(ExpandLineBreaks(std::move(Msg), kCrLf), Args);
  return presenter_.ShowMessageBox(
      BoxSpec(std::move(text), DlgType, Buttons, HelpContext, strings_));
}

std::uint16_t MessageDialogs::ShowTaskDlg(Text Instruction, const std::vector<Text>& Args,
                                          Text Content, Text ExpandedText, Text Footer,
                                          std::uint8_t Icon, std::uint8_t CommonButtons,
                                          std::int32_t DefaultButton) {
  TaskDialogSpec shown;
  shown.instruction = FillArguments(ExpandLineBreaks(std::move(Instruction), kCrLf), Args);
  shown.content = ExpandLineBreaks(std::move(Content), kCr);
  shown.expandedText = ExpandLineBreaks(std::move(ExpandedText), kCr);
  shown.footer = std::move(Footer);
  shown.showDetails = strings_.Load(res::kShowDetails);
  shown.hideDetails = strings_.Load(res::kHideDetails);
  std::tie(shown.title, shown.icon) = TaskTitleAndIcon(Icon);
  shown.buttons = ButtonsOf(kTaskButtons, CommonButtons, strings_);
  shown.defaultId = TaskDefault(DefaultButton, CommonButtons);
  shown.cancellable = (CommonButtons & cbCancel) != 0;
  return static_cast<std::uint16_t>(presenter_.ShowTaskDialog(shown));
}

int MessageDialogs::ShowTaskChoice(Text Instruction, Text Content, Text ExpandedText,
                                   std::uint8_t Icon, std::vector<DialogButton> Buttons,
                                   int DefaultId, int CloseId) {
  TaskDialogSpec shown;
  shown.instruction = std::move(Instruction);
  shown.content = std::move(Content);
  shown.expandedText = std::move(ExpandedText);
  shown.showDetails = strings_.Load(res::kShowDetails);
  shown.hideDetails = strings_.Load(res::kHideDetails);
  std::tie(shown.title, shown.icon) = TaskTitleAndIcon(Icon);
  shown.buttons = std::move(Buttons);
  shown.defaultId = DefaultId;
  shown.cancellable = true;
  const int chosen = presenter_.ShowTaskDialog(shown);
  return chosen == 2 ? CloseId : chosen;
}

void MessageDialogs::ShowMessage(const Text& text) {
  presenter_.ShowMessageBox(BoxSpec(text, mtCustom, mbOK, 0, strings_));
}

}  // namespace kelvo
